/*
 * Finds Mangal dosha from four sidereal longitudes and words it for one person of a match.
 * MangalDoshaOf reduces each longitude to a whole sign, counts Mars's house from the ascendant,
 * Moon and Venus, and flags houses 1, 2, 4, 7, 8 and 12 plus Mars in sign 1, 8 or 10.
 * MangalDoshaCancelled and MangalDoshaText then take both persons' results, so the other person's
 * dosha can cancel one's own. The text tables are chosen per call, and the result holds no shared
 * state.
 */
#include "vedic/mangal_dosha.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace orvik {

namespace {

// A non-finite longitude counts as Aries. For -10 degrees, fmod gives -10, adding 360 gives 350,
// and floor(350 / 30) = 11 yields sign 12. A tiny negative remainder plus 360 can round to exactly
// 360.0, and the clamp keeps that in Pisces.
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

// The words of the dosha's line in each language.
struct Words {
    const char* none;
    const char* from;
    const char* ascendant;
    const char* moon;
    const char* venus;
    const char* house;  // before the house number, after the point
    const char* and_;
    const char* cancelledBySign;
    const char* exaltation;
    const char* ownSign;
    const char* signEnd;
    const char* cancelledByOther;
    std::array<const char*, 12> signs;
};

// The initializers are positional, so their order must follow the fields of Words exactly.
constexpr Words kEnglishWords = {"No Mangal dosha",
                                 "Mangal dosha from ",
                                 "the ascendant",
                                 "the Moon",
                                 "Venus",
                                 " (house ",
                                 " and ",
                                 "; cancelled: Mars is in ",
                                 "its exaltation, ",
                                 "its own sign, ",
                                 "",
                                 "; cancelled: the other person has it too",
                                 {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
                                  "Sagittarius", "Capricorn", "Aquarius", "Pisces"}};

constexpr Words kHindiWords = {
    "मंगल दोष नहीं",
    "मंगल दोष: ",
    "लग्न से",
    "चन्द्र से",
    "शुक्र से",
    " (भाव ",
    " और ",
    "; निरस्त: मंगल ",
    "अपनी उच्च राशि ",
    "अपनी स्वराशि ",
    " में है",
    "; निरस्त: दूसरे व्यक्ति को भी यह दोष है",
    {"मेष", "वृषभ", "मिथुन", "कर्क", "सिंह", "कन्या", "तुला", "वृश्चिक", "धनु", "मकर", "कुम्भ", "मीन"}};

}  // namespace

MangalDosha MangalDoshaOf(double mars, double ascendant, double moon, double venus) {
    MangalDosha d;
    d.marsSign = SignOf(mars);
    // Example: Mars in sign 3 with the ascendant in sign 12 gives (3 - 12 + 12) % 12 + 1 = 4, a
    // dosha house.
    d.fromAscendant = HouseFrom(d.marsSign, SignOf(ascendant));
    d.fromMoon = HouseFrom(d.marsSign, SignOf(moon));
    d.fromVenus = HouseFrom(d.marsSign, SignOf(venus));
    d.byAscendant = DoshaHouse(d.fromAscendant);
    d.byMoon = DoshaHouse(d.fromMoon);
    d.byVenus = DoshaHouse(d.fromVenus);
    // Aries and Scorpio are Mars's own signs and Capricorn its exaltation.
    d.ownOrExalted = d.marsSign == 1 || d.marsSign == 8 || d.marsSign == 10;
    return d;
}

bool MangalDoshaCancelled(const MangalDosha& own, const MangalDosha& other) {
    // The other person cancels only with a standing dosha, so someone whose own dosha is cancelled
    // by sign does not cancel their partner's.
    return own.Present() && (own.ownOrExalted || other.Standing());
}

std::string MangalDoshaText(const MangalDosha& own, const MangalDosha& other, bool hindi) {
    const Words& w = hindi ? kHindiWords : kEnglishWords;
    if (!own.Present()) return w.none;
    std::vector<std::string> from;
    const auto reference = [&from, &w](const char* what, int house) {
        std::string item = what;
        item += w.house;
        item += std::to_string(house);
        item += ')';
        from.push_back(std::move(item));
    };
    if (own.byAscendant) reference(w.ascendant, own.fromAscendant);
    if (own.byMoon) reference(w.moon, own.fromMoon);
    if (own.byVenus) reference(w.venus, own.fromVenus);
    std::string text = w.from;
    for (std::size_t i = 0; i < from.size(); ++i) {
        // The last two items are joined by the language's "and" and the earlier ones by commas, as
        // in "the ascendant (house 1), the Moon (house 7) and Venus (house 2)".
        if (i > 0) text += i + 1 == from.size() ? w.and_ : ", ";
        text += from[i];
    }
    // A cancellation by sign returns early, so the text never also states the other person's
    // cancellation.
    if (own.ownOrExalted) {
        text += w.cancelledBySign;
        text += own.marsSign == 10 ? w.exaltation : w.ownSign;
        text += w.signs[own.marsSign - 1];
        // This is empty in English and closes the Hindi phrase after the sign name.
        text += w.signEnd;
        return text;
    }
    if (other.Standing()) text += w.cancelledByOther;
    return text;
}

}  // namespace orvik
