#include "vedic/mangal_dosha.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvik {

namespace {

int SignOf(double longitude) {
    if (!std::isfinite(longitude)) return 1;
    double l = std::fmod(longitude, 360.0);
    if (l < 0.0) l += 360.0;
    return std::clamp(static_cast<int>(std::floor(l / 30.0)), 0, 11) + 1;
}

// The house of `sign` counted from `from`, the sign of the reference being 1.
int HouseFrom(int sign, int from) { return (sign - from + 12) % 12 + 1; }

bool DoshaHouse(int house) {
    return house == 1 || house == 2 || house == 4 || house == 7 || house == 8 || house == 12;
}

constexpr const char* kSignNames[] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                      "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

}  // namespace

MangalDosha MangalDoshaOf(double mars, double ascendant, double moon, double venus) {
    MangalDosha d;
    d.marsSign = SignOf(mars);
    d.fromAscendant = HouseFrom(d.marsSign, SignOf(ascendant));
    d.fromMoon = HouseFrom(d.marsSign, SignOf(moon));
    d.fromVenus = HouseFrom(d.marsSign, SignOf(venus));
    d.byAscendant = DoshaHouse(d.fromAscendant);
    d.byMoon = DoshaHouse(d.fromMoon);
    d.byVenus = DoshaHouse(d.fromVenus);
    d.ownOrExalted = d.marsSign == 1 || d.marsSign == 8 || d.marsSign == 10;
    return d;
}

bool MangalDoshaCancelled(const MangalDosha& own, const MangalDosha& other) {
    return own.Present() && (own.ownOrExalted || other.Standing());
}

std::string MangalDoshaText(const MangalDosha& own, const MangalDosha& other) {
    if (!own.Present()) return "No Mangal dosha";
    std::vector<std::string> from;
    const auto reference = [&from](const char* what, int house) {
        std::string item = what;
        item += " (house ";
        item += std::to_string(house);
        item += ')';
        from.push_back(std::move(item));
    };
    if (own.byAscendant) reference("the ascendant", own.fromAscendant);
    if (own.byMoon) reference("the Moon", own.fromMoon);
    if (own.byVenus) reference("Venus", own.fromVenus);
    std::string text = "Mangal dosha from ";
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (i > 0) text += i + 1 == from.size() ? " and " : ", ";
        text += from[i];
    }
    if (own.ownOrExalted) {
        text += "; cancelled: Mars is in ";
        text += own.marsSign == 10 ? "its exaltation, " : "its own sign, ";
        text += kSignNames[own.marsSign - 1];
        return text;
    }
    if (other.Standing()) text += "; cancelled: the other person has it too";
    return text;
}

}  // namespace orvik
