#pragma once
// KP star lord, sub lord and sub-sub lord of a longitude.
//
// Each star of 13 deg 20 min is cut into nine subs in proportion to the
// Vimshottari years of the nine lords, beginning with the star's own lord;
// each sub is cut the same way beginning with the sub's lord. The running
// sums are kept in single precision, as the program has always done, which
// decides the lord within about 1e-6 degree of some sub ends.
#include <array>
#include <string>

#include "zodiac/name_tables.h"

namespace orvik {

struct VimshottariLord {
    int planetId;     // PlanetId
    int years;        // dasha years, 120 in all
    float subLength;  // years / 9 degrees: the lord's sub within one star
};

// Indexed 1..9: Ketu 7, Venus 20, Sun 6, Moon 10, Mars 7, Rahu 18,
// Jupiter 16, Saturn 19, Mercury 17. Entry 0 is all zero.
const std::array<VimshottariLord, 10>& VimshottariOrder();

// Index 1..9 following k in the order (9 is followed by 1).
int NextVimshottariIndex(int k);

// Order index 1..9 of a PlanetId, or 0 for the outer planets and others.
int VimshottariIndexOf(int planetId);

// Order index 1..9 of the lord of star 1..27 (Ashwini 1, Magha 1, Mula 1).
int StarLordIndex(int starId);

struct KpLords {
    std::string starLord, subLord, subSubLord;            // planetNames in the tables' language
    int starLordId = 0, subLordId = 0, subSubLordId = 0;  // PlanetId
};

// The three lords of a longitude (degrees, 0 <= lon < 360). The longitude is
// nudged forward by 0.00001 degree first, so a position on (or within that
// distance below) a star or sub boundary belongs to the following division;
// a position within 0.00001 below 360 therefore takes the lords of 0 Aries.
// Values outside 0..360 are reduced into that range first.
KpLords StarSubLords(const NameTables& tables, double lon);

}  // namespace orvik
