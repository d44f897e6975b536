#include "vedic/shodasavarga.h"

#include <algorithm>
#include <cmath>

#include "vedic/vargas.h"

namespace orvik {

namespace {

// The saptavarga's column of a division it shares, or -1.
int SaptavargaColumn(int division) {
    for (int v = 1; v <= kVargaCount; ++v)
        if (VargaDivisions(v) == division) return v - 1;
    return -1;
}

int Wrapped(int signIndex) { return ((signIndex % 12) + 12) % 12 + 1; }

// The sign index 0..11 a part of a sign counts from.
int CountsFrom(int division, int sign) {
    const bool odd = sign % 2 == 0;  // Aries (0) is odd
    const int quality = sign % 3;    // 0 movable, 1 fixed, 2 dual
    const int element = sign % 4;    // 0 fire, 1 earth, 2 air, 3 water
    switch (division) {
        case 4:
        case 60:
            return sign;
        case 20:
            return quality == 0 ? 0 : quality == 1 ? 8 : 4;
        case 24:
            return odd ? 4 : 3;
        case 27:
            return element * 3;
        case 40:
            return odd ? 0 : 6;
        case 45:
            return quality == 0 ? 0 : quality == 1 ? 4 : 8;
        default:
            return sign;
    }
}

int Trimsamsa(int sign, double degrees) {
    // Sign indices of Aries, Aquarius, Sagittarius, Gemini, Libra and their
    // ends in degrees, for odd signs; even signs take them the other way.
    static constexpr int kOddSigns[] = {0, 10, 8, 2, 6};
    static constexpr double kOddEnds[] = {5, 10, 18, 25, 30};
    static constexpr int kEvenSigns[] = {1, 5, 11, 9, 7};
    static constexpr double kEvenEnds[] = {5, 12, 20, 25, 30};
    const bool odd = sign % 2 == 0;
    for (int i = 0; i < 5; ++i)
        if (degrees < (odd ? kOddEnds[i] : kEvenEnds[i])) return (odd ? kOddSigns[i] : kEvenSigns[i]) + 1;
    return (odd ? kOddSigns[4] : kEvenSigns[4]) + 1;
}

}  // namespace

const char* ShodasavargaName(int index) {
    static constexpr const char* kNames[kShodasavargaCount] = {
        "Rasi",      "Hora",       "Drekkana",     "Chaturthamsa", "Saptamsa",       "Navamsa",
        "Dasamsa",   "Dwadasamsa", "Shodasamsa",   "Vimsamsa",     "Chaturvimsamsa", "Saptavimsamsa",
        "Trimsamsa", "Khavedamsa", "Akshavedamsa", "Shashtiamsa"};
    return index >= 0 && index < kShodasavargaCount ? kNames[index] : "";
}

int DivisionalSign(double longitude, int division) {
    if (std::find(kShodasavargaDivisions.begin(), kShodasavargaDivisions.end(), division) ==
        kShodasavargaDivisions.end())
        return 0;
    if (!std::isfinite(longitude)) longitude = 0.0;
    // The seven the saptavarga holds are its signs, so the two tables agree.
    if (const int column = SaptavargaColumn(division); column >= 0)
        return vargaSigns(longitude)[static_cast<std::size_t>(column)];
    double l = std::fmod(longitude, 360.0);
    if (l < 0.0) l += 360.0;
    const int sign = std::clamp(static_cast<int>(std::floor(l / 30.0)), 0, 11);
    // Degrees into the sign, times the parts, before the division by 30: a
    // longitude on a boundary lands exactly on the part that starts there.
    const double degrees = std::clamp(l - 30.0 * sign, 0.0, 30.0);
    if (division == 30) return Trimsamsa(sign, degrees);
    const int part = std::min(static_cast<int>(std::floor(degrees * division / 30.0)), division - 1);
    if (division == 2) {
        const bool sunFirst = sign % 2 == 0;     // odd sign: the Sun's half first
        return (part == 0) == sunFirst ? 5 : 4;  // Leo, Cancer
    }
    if (division == 4) return Wrapped(sign + 3 * part);
    return Wrapped(CountsFrom(division, sign) + part);
}

bool ShodasavargaTable::Vargottama(int point) const {
    if (point < 0 || point >= kShodasavargaPoints) return false;
    const auto p = static_cast<std::size_t>(point);
    return signs[0][p] != 0 && signs[0][p] == signs[5][p];  // D1 and D9
}

ShodasavargaTable BuildShodasavarga(const CurrentChart& chart) {
    ShodasavargaTable table;
    for (int d = 0; d < kShodasavargaCount; ++d) {
        const int division = kShodasavargaDivisions[static_cast<std::size_t>(d)];
        auto& row = table.signs[static_cast<std::size_t>(d)];
        for (int p = 1; p <= 9; ++p)
            row[static_cast<std::size_t>(p - 1)] =
                DivisionalSign(chart.lon[static_cast<std::size_t>(p)], division);
        row[kShodasavargaAscendant] = DivisionalSign(chart.cusp[1], division);
    }
    return table;
}

RowSigns ShodasavargaRowSigns(const ShodasavargaTable& table, int divisionIndex) {
    RowSigns signs{};
    if (divisionIndex < 0 || divisionIndex >= kShodasavargaCount) return signs;
    const auto& row = table.signs[static_cast<std::size_t>(divisionIndex)];
    for (int p = 0; p < kShodasavargaAscendant; ++p)
        signs[static_cast<std::size_t>(p)] = row[static_cast<std::size_t>(p)];
    signs[kLagnaRow - 1] = row[kShodasavargaAscendant];
    return signs;
}

}  // namespace orvik
