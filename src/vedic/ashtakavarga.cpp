#include "vedic/ashtakavarga.h"

#include "vedic/vargas.h"
#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

using PlanetTable = std::array<HouseMask, kAshtakaReferences>;

// For each planet, one line per reference point: 1 under each house, counted
// from the reference point's sign, in which the planet gets a point.
// clang-format off
constexpr std::array<PlanetTable, kAshtakaPlanets> kContributing = {{
    // Sun                  houses 1  2  3  4  5  6  7  8  9 10 11 12
    {{/* from Sun     */          {1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0},
      /* from Moon    */          {0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0},
      /* from Mars    */          {1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0},
      /* from Mercury */          {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1},
      /* from Jupiter */          {0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0},
      /* from Venus   */          {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1},
      /* from Saturn  */          {1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0},
      /* from Lagna   */          {0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1}}},
    // Moon                 houses 1  2  3  4  5  6  7  8  9 10 11 12
    {{/* from Sun     */          {0, 0, 1, 0, 0, 1, 1, 1, 0, 1, 1, 0},
      /* from Moon    */          {1, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0},
      /* from Mars    */          {0, 1, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0},
      /* from Mercury */          {1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0},
      /* from Jupiter */          {1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1},
      /* from Venus   */          {0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0},
      /* from Saturn  */          {0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0},
      /* from Lagna   */          {0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0}}},
    // Mars                 houses 1  2  3  4  5  6  7  8  9 10 11 12
    {{/* from Sun     */          {0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0},
      /* from Moon    */          {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0},
      /* from Mars    */          {1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0},
      /* from Mercury */          {0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0},
      /* from Jupiter */          {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1},
      /* from Venus   */          {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1},
      /* from Saturn  */          {1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0},
      /* from Lagna   */          {1, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0}}},
    // Mercury              houses 1  2  3  4  5  6  7  8  9 10 11 12
    {{/* from Sun     */          {0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 1},
      /* from Moon    */          {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0},
      /* from Mars    */          {1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0},
      /* from Mercury */          {1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1},
      /* from Jupiter */          {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1},
      /* from Venus   */          {1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0},
      /* from Saturn  */          {1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0},
      /* from Lagna   */          {1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0}}},
    // Jupiter              houses 1  2  3  4  5  6  7  8  9 10 11 12
    {{/* from Sun     */          {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0},
      /* from Moon    */          {0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0},
      /* from Mars    */          {1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0},
      /* from Mercury */          {1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0},
      /* from Jupiter */          {1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 0},
      /* from Venus   */          {0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0},
      /* from Saturn  */          {0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 1},
      /* from Lagna   */          {1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0}}},
    // Venus                houses 1  2  3  4  5  6  7  8  9 10 11 12
    {{/* from Sun     */          {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1},
      /* from Moon    */          {1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1},
      /* from Mars    */          {0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 1},
      /* from Mercury */          {0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0},
      /* from Jupiter */          {0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0},
      /* from Venus   */          {1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0},
      /* from Saturn  */          {0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0},
      /* from Lagna   */          {1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0}}},
    // Saturn               houses 1  2  3  4  5  6  7  8  9 10 11 12
    {{/* from Sun     */          {1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0},
      /* from Moon    */          {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0},
      /* from Mars    */          {0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1},
      /* from Mercury */          {0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1},
      /* from Jupiter */          {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1},
      /* from Venus   */          {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1},
      /* from Saturn  */          {0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0},
      /* from Lagna   */          {1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0}}},
}};
// clang-format on

}  // namespace

const HouseMask& ContributingHouses(int planet, int reference) {
    static const HouseMask kNone{};
    if (planet < 1 || planet > kAshtakaPlanets || reference < 1 || reference > kAshtakaReferences)
        return kNone;
    return kContributing[static_cast<std::size_t>(planet - 1)][static_cast<std::size_t>(reference - 1)];
}

int AshtakavargaRowTotal(int planet) {
    int total = 0;
    for (int r = 1; r <= kAshtakaReferences; ++r)
        for (const int bit : ContributingHouses(planet, r)) total += bit;
    return total;
}

int AshtakavargaPoints::At(int planet, int sign) const {
    if (planet < 1 || planet > kAshtakaPlanets || sign < 1 || sign > 12) return 0;
    return rows[static_cast<std::size_t>(planet - 1)][static_cast<std::size_t>(sign - 1)];
}

AshtakavargaPoints ashtakavargaPoints(const ReferenceSigns& signs) {
    AshtakavargaPoints points;
    for (int p = 1; p <= kAshtakaPlanets; ++p) {
        auto& row = points.rows[static_cast<std::size_t>(p - 1)];
        for (int r = 1; r <= kAshtakaReferences; ++r) {
            const int from = SignFromCount(signs[static_cast<std::size_t>(r - 1)]);
            const HouseMask& houses = ContributingHouses(p, r);
            for (int h = 1; h <= 12; ++h) {
                if (houses[static_cast<std::size_t>(h - 1)] == 0) continue;
                const int sign = SignFromCount(from + h - 1);
                ++row[static_cast<std::size_t>(sign - 1)];
            }
        }
        for (std::size_t s = 0; s < 12; ++s) points.totals[s] += row[s];
    }
    return points;
}

ReferenceSigns AshtakavargaReferenceSigns(const CurrentChart& chart) {
    ReferenceSigns signs{};
    for (int p = 1; p <= kAshtakaPlanets; ++p)
        signs[static_cast<std::size_t>(p - 1)] = SignIndexOf(chart.lon[static_cast<std::size_t>(p)]);
    signs[kAshtakaLagna - 1] = SignIndexOf(chart.cusp[1]);
    return signs;
}

int houseOfSign(int ascendantSign, int sign) {
    return SignFromCount(SignFromCount(sign) - SignFromCount(ascendantSign) + 1);
}

std::array<std::string, 12> AshtakavargaHouseRow(int ascendantSign, const NameTables& names) {
    std::array<std::string, 12> row;
    for (int sign = 1; sign <= 12; ++sign) {
        const int house = houseOfSign(ascendantSign, sign);
        row[static_cast<std::size_t>(sign - 1)] = house == 1 ? LagnaLabel(names) : std::to_string(house);
    }
    return row;
}

}  // namespace orvik
