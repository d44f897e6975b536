/*
 * Maps longitudes to 1-based sign and star numbers, translates between those numbers and the names
 * in a NameTables, and gives sign lords, the signs a planet rules, and exaltation and debilitation
 * signs. Every longitude passes through WrapLongitude before it is divided, and every number is
 * clamped or range-checked before it indexes a table. kSignLord is the single source for both lord
 * lookups and for SignsRuledBy.
 */
#include "zodiac/lookups.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/time_angles.h"

namespace orvik {
namespace {

// PlanetId of each sign's lord, by SignId; entry 0 holds 0 so the table can be indexed directly
// with 1..12.
constexpr int kSignLord[13] = {0,
                               planet::Mars,
                               planet::Venus,
                               planet::Mercury,
                               planet::Moon,
                               planet::Sun,
                               planet::Mercury,
                               planet::Venus,
                               planet::Mars,
                               planet::Jupiter,
                               planet::Saturn,
                               planet::Saturn,
                               planet::Jupiter};

// The cast to unsigned char keeps std::toupper defined for bytes above 127.
std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

double WrapLongitude(double lon) { return std::isfinite(lon) ? NormalizeDegrees(lon) : 0.0; }

int SignIndexOf(double lon) {
    const double x = WrapLongitude(lon);
    const int n = int(std::floor(x / 30.0)) + 1;
    return std::clamp(n, 1, 12);
}

int StarIndexOf(double lon) {
    const double x = WrapLongitude(lon);
    // Example: 40.0 / 13.333333333 is just over 3, so 40 degrees gives star 4, not 3; the clamp
    // pulls a quotient just past 27 back to 27.
    const int n = int(std::floor(x / 13.333333333)) + 1;
    return std::clamp(n, 1, 27);
}

std::string SignNameOf(const NameTables& tables, double lon) { return tables.signNames[SignIndexOf(lon)]; }

std::string StarNameOf(NameTables& tables, double lon) {
    LoadStarNames(tables);
    return tables.starNames[StarIndexOf(lon)];
}

int SignNumberOf(const NameTables& tables, const std::string& name) {
    for (int i = 1; i <= 12; ++i)
        if (tables.signNames[i] == name) return i;
    return 0;
}

int StarNumberOf(const NameTables& tables, const std::string& name) {
    for (int i = 1; i <= 27; ++i)
        if (tables.starNames[i] == name) return i;
    return 0;
}

int SignLordId(int signId) { return signId >= 1 && signId <= 12 ? kSignLord[signId] : 0; }

std::string SignLordOf(const NameTables& tables, const std::string& sign) {
    const int n = SignNumberOf(tables, sign);
    return n ? tables.planetNames[kSignLord[n]] : std::string();
}

// The first sign, in order, whose lord's name matches gives the first result, and a later sign
// with the same lord gives the second. For example, "mar" matches Aries (1) and then Scorpio (8),
// while the Sun matches only Leo and keeps "norasi" as its second.
std::pair<std::string, std::string> SignsRuledBy(const NameTables& tables, const std::string& planet) {
    const std::string key = Upper(planet);
    std::pair<std::string, std::string> result{kNoSign, kNoSign};
    for (int i = 1; i <= 12; ++i) {
        if (key != Upper(tables.planetNames[kSignLord[i]])) {
            result = {kNoSign, kNoSign};
            continue;
        }
        result.first = tables.signNames[i];
        for (int j = i + 1; j <= 12; ++j) {
            if (key == Upper(tables.planetNames[kSignLord[j]])) {
                result.second = tables.signNames[j];
                break;
            }
        }
        break;
    }
    return result;
}

int ExaltationSign(int planetId) {
    // Sun Aries, Moon Taurus, Mars Capricorn, Mercury Virgo, Jupiter Cancer,
    // Venus Pisces, Saturn Libra, Rahu Gemini, Ketu Sagittarius.
    static constexpr int kExalted[10] = {0, 1, 2, 10, 6, 4, 12, 7, 3, 9};
    return planetId >= planet::Sun && planetId <= planet::Ketu ? kExalted[planetId] : 0;
}

int DebilitationSign(int planetId) {
    const int exalted = ExaltationSign(planetId);
    // The seventh sign from exaltation: for Mars, 10 + 6 = 16, which wraps to 4.
    return exalted == 0 ? 0 : Wrap12(exalted + 6);
}

int Wrap12(int n) {
    const int r = n % 12;
    return r == 0 ? 12 : r;
}

// -1 % 12 is -1, which gives 11 (Aquarius); 0 gives 12.
int SignFromCount(int count) {
    const int r = count % 12;
    return r <= 0 ? r + 12 : r;
}

}  // namespace orvik
