#include "zodiac/kp_lords.h"

#include <cmath>

#include "zodiac/lookups.h"

namespace orvik {

const std::array<VimshottariLord, 10>& VimshottariOrder() {
    // The sub lengths are held in single precision: years / 9 rounded to float.
    static const std::array<VimshottariLord, 10> order = {{
        {0, 0, 0.0f},
        {planet::Ketu, 7, 7.0f / 9.0f},
        {planet::Venus, 20, 20.0f / 9.0f},
        {planet::Sun, 6, 6.0f / 9.0f},
        {planet::Moon, 10, 10.0f / 9.0f},
        {planet::Mars, 7, 7.0f / 9.0f},
        {planet::Rahu, 18, 18.0f / 9.0f},
        {planet::Jupiter, 16, 16.0f / 9.0f},
        {planet::Saturn, 19, 19.0f / 9.0f},
        {planet::Mercury, 17, 17.0f / 9.0f},
    }};
    return order;
}

int NextVimshottariIndex(int k) { return k >= 9 ? 1 : k + 1; }

int VimshottariIndexOf(int planetId) {
    const auto& order = VimshottariOrder();
    for (int k = 1; k <= 9; ++k)
        if (order[k].planetId == planetId) return k;
    return 0;
}

int StarLordIndex(int starId) {
    if (starId < 1 || starId > 27) return 0;
    return (starId - 1) % 9 + 1;
}

KpLords StarSubLords(const NameTables& tables, double lon) {
    const auto& order = VimshottariOrder();

    // 1. Nudge boundary positions into the following division.
    double g = WrapLongitude(lon) + 0.00001;

    // 2. Fold into the first 120 degrees; the stars repeat their lords every
    // 120 degrees. A position nudged past 360 continues at 0 Aries.
    if (g >= 120.0 && g < 240.0) g -= 120.0;
    if (g >= 240.0 && g < 360.0) g -= 240.0;
    if (g >= 360.0) g -= 360.0;

    // 3. Star within the block. The divisor is a little below 40/3, so just
    // below the end of the block the quotient reaches 9; that position lies
    // in the block's ninth star.
    const double o = g / 13.3333333333333;
    int s = int(std::floor(o));
    if (s > 8) s = 8;
    if (s < 0) s = 0;
    const double starStart = s * 13.333333333333;

    // 4. Star lord.
    int k = s + 1;
    const int starLord = k;

    // 5. Position within the star, single precision.
    const float within = float((o - s) * 13.33333333);

    // 6. Sub: the first lord whose running end passes the position. The nine
    // subs fill the star; a position at its very end stays in the last one.
    float end = order[k].subLength;
    for (int n = 1; n < 9 && !(end > within); ++n) {
        k = NextVimshottariIndex(k);
        end = end + order[k].subLength;
    }
    const int subLord = k;
    const double subStart = starStart + double(end - order[k].subLength);

    // 7. Sub-sub: the sub cut the same way, starting with the sub lord.
    const double position = g - 0.00001;
    int j = k;
    double p = subStart;
    for (int n = 1; n <= 9; ++n) {
        const float part = float(order[j].years) * order[k].subLength / 120.0f;
        p = p + double(part);
        if (p > position || n == 9) break;
        j = NextVimshottariIndex(j);
    }
    const int subSubLord = j;

    KpLords lords;
    lords.starLordId = order[starLord].planetId;
    lords.subLordId = order[subLord].planetId;
    lords.subSubLordId = order[subSubLord].planetId;
    lords.starLord = tables.planetNames[lords.starLordId];
    lords.subLord = tables.planetNames[lords.subLordId];
    lords.subSubLord = tables.planetNames[lords.subSubLordId];
    return lords;
}

}  // namespace orvik
