#pragma once
// Mangal (Kuja) dosha, checked before a marriage match: Mars in the 1st, 2nd,
// 4th, 7th, 8th or 12th house counted by whole signs from the ascendant, from
// the Moon and from Venus. The common cancellations: Mars in its own sign
// (Aries, Scorpio) or in its exaltation (Capricorn); and both persons having
// the dosha, which then cancels between them. The 36-point score does not
// take it into account.
#include <string>

namespace orvik {

struct MangalDosha {
    int marsSign = 0;  // 1..12
    // Mars's house, 1..12, counted from the sign of each reference.
    int fromAscendant = 0;
    int fromMoon = 0;
    int fromVenus = 0;
    bool byAscendant = false;  // Mars in 1, 2, 4, 7, 8 or 12 from it
    bool byMoon = false;
    bool byVenus = false;
    bool ownOrExalted = false;  // Mars in Aries, Scorpio or Capricorn

    bool Present() const { return byAscendant || byMoon || byVenus; }
    // Present and not cancelled by Mars's own sign or exaltation.
    bool Standing() const { return Present() && !ownOrExalted; }
};

// From the sidereal longitudes (degrees) of Mars, the ascendant, the Moon and
// Venus.
MangalDosha MangalDoshaOf(double mars, double ascendant, double moon, double venus);

// One person's dosha as the match states it, in English or (`hindi`) in
// Devanagari (UTF-8): where Mars stands and from which points it makes the
// dosha, and whether it cancels (by Mars's sign, or because the other person
// has it too).
std::string MangalDoshaText(const MangalDosha& own, const MangalDosha& other, bool hindi = false);
// Whether a person's dosha is cancelled in the match.
bool MangalDoshaCancelled(const MangalDosha& own, const MangalDosha& other);

}  // namespace orvik
