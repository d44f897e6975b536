#include "zodiac/kp_lords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <string>

namespace orvik {
namespace {

struct Lords {
    const char* star;
    const char* sub;
    const char* subSub;
};

void ExpectLords(const NameTables& t, double lon, const Lords& want) {
    SCOPED_TRACE(testing::Message() << "lon " << std::setprecision(17) << lon);
    const KpLords got = StarSubLords(t, lon);
    EXPECT_EQ(got.starLord, want.star);
    EXPECT_EQ(got.subLord, want.sub);
    EXPECT_EQ(got.subSubLord, want.subSub);
}

TEST(KpLords, VimshottariOrderAsStored) {
    const auto& order = VimshottariOrder();
    const int ids[10] = {0, 9, 6, 1, 2, 3, 8, 5, 7, 4};
    const int years[10] = {0, 7, 20, 6, 10, 7, 18, 16, 19, 17};
    const float lengths[10] = {0.0f,       0.7777778f, 2.2222223f, 0.6666667f, 1.1111112f,
                               0.7777778f, 2.0f,       1.7777778f, 2.1111112f, 1.8888888f};
    int total = 0;
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(order[k].planetId, ids[k]) << k;
        EXPECT_EQ(order[k].years, years[k]) << k;
        EXPECT_EQ(order[k].subLength, lengths[k]) << k;
        EXPECT_EQ(VimshottariIndexOf(ids[k]), k);
        total += order[k].years;
    }
    EXPECT_EQ(total, 120);
    EXPECT_EQ(NextVimshottariIndex(9), 1);
    EXPECT_EQ(VimshottariIndexOf(10), 0);
    EXPECT_EQ(StarLordIndex(1), 1);
    EXPECT_EQ(StarLordIndex(10), 1);
    EXPECT_EQ(StarLordIndex(27), 9);
}

TEST(KpLords, KnownPositions) {
    struct Case {
        double lon;
        Lords lords;
    };
    const Case cases[] = {
        {0.0, {"Ketu", "Ketu", "Ketu"}},
        {0.8, {"Ketu", "Ven", "Ven"}},
        {13.3333, {"Ketu", "Mer", "Sat"}},  // last sub and sub-sub of Ashwini
        {40.0 / 3, {"Ven", "Ven", "Ven"}},
        {10.0, {"Ketu", "Sat", "Ketu"}},
        {130.0, {"Ketu", "Sat", "Ketu"}},  // Magha folds onto Ashwini
        {250.0, {"Ketu", "Sat", "Ketu"}},  // and Mula
        {359.99, {"Mer", "Sat", "Jup"}},
        {50.0, {"Moon", "Ketu", "Rahu"}},  // Rohini, 10 degrees in: the seventh sub
        // The 0.00001 nudge: a position that close below a boundary takes the next division.
        {0.7777777 - 0.000005, {"Ketu", "Ven", "Ven"}},
        {0.7777777 - 0.00002, {"Ketu", "Ketu", "Mer"}},
        {119.999995, {"Ketu", "Ketu", "Ketu"}},
    };
    const NameTables t = MakeNameTables();
    for (const Case& c : cases) ExpectLords(t, c.lon, c.lords);
}

TEST(KpLords, NamesFollowTheLanguage) {
    const KpLords en = StarSubLords(MakeNameTables("english"), 359.99);
    const KpLords hi = StarSubLords(MakeNameTables("hindi"), 359.99);
    EXPECT_EQ(hi.starLord, "bauQa");
    EXPECT_EQ(hi.subLord, "Saina");
    EXPECT_EQ(hi.subSubLord, "gaur}");
    EXPECT_EQ(hi.starLordId, en.starLordId);
    EXPECT_EQ(en.starLordId, 4);
    EXPECT_EQ(en.subLordId, 7);
    EXPECT_EQ(en.subSubLordId, 5);
}

// The running sums are single precision: near these ends a double-precision
// sum gives the other lord.
TEST(KpLords, SinglePrecisionDecidesNearSomeEnds) {
    const NameTables t = MakeNameTables();
    // Position within the star, 2.99999999, rounds to 3 in single precision:
    // the end of the Venus sub, so the Sun sub follows (double: Venus, Mercury).
    ExpectLords(t, 2.99998999, {"Ketu", "Sun", "Sun"});
    // 2e-9 past the exact end of the first sub-sub (49/1080); the single
    // precision part is a little longer, so Ketu still holds (double: Venus).
    ExpectLords(t, 0.045370372, {"Ketu", "Ketu", "Ketu"});
}

// Just below the end of a 120-degree block the quotient by 13.3333333333333
// reaches 9: the position still lies in the block's ninth star.
TEST(KpLords, BlockEndStaysInNinthStar) {
    const NameTables t = MakeNameTables();
    for (double lon : {119.9999899999999, 239.9999899999999, 359.9999899999999}) {
        ExpectLords(t, lon, {"Mer", "Sat", "Jup"});
    }
}

// Within 0.00001 below 360 the nudge carries the position past 360; it takes
// the lords of 0 Aries, as the nudge does at every other boundary. Values
// outside 0..360 are reduced first.
TEST(KpLords, AroundThreeSixty) {
    const NameTables t = MakeNameTables();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double lon :
         {359.999995, std::nextafter(360.0, 0.0), 360.0 - 1e-12, 360.0, 720.0, -1e-12, -0.0, nan}) {
        ExpectLords(t, lon, {"Ketu", "Ketu", "Ketu"});
    }
    ExpectLords(t, 360.0 + 10.0, {"Ketu", "Sat", "Ketu"});
    ExpectLords(t, -0.01, {"Mer", "Sat", "Jup"});
}

// Exact lords from the years alone, in plain double arithmetic, with the
// distance of the position to the nearest sub or sub-sub boundary.
struct Reference {
    int star, sub, subSub;
    double margin;
};

Reference ExactLords(double lon) {
    const auto& order = VimshottariOrder();
    const double starLength = 40.0 / 3;
    const int star = int(lon / starLength);
    const double within = lon - star * starLength;
    Reference r{order[star % 9 + 1].planetId, 0, 0, 1e9};
    int k = star % 9 + 1;
    double start = 0;
    for (int n = 0; n < 9; ++n, k = NextVimshottariIndex(k)) {
        const double length = order[k].years / 9.0;
        if (within < start + length) break;
        start += length;
    }
    const double subLength = order[k].years / 9.0;
    r.sub = order[k].planetId;
    r.margin = std::min(within - start, start + subLength - within);
    int j = k;
    double at = start;
    for (int n = 0; n < 9; ++n, j = NextVimshottariIndex(j)) {
        const double length = order[j].years * subLength / 120.0;
        r.margin = std::min({r.margin, std::fabs(within - at), std::fabs(at + length - within)});
        if (within < at + length) break;
        at += length;
    }
    r.subSub = order[j].planetId;
    return r;
}

TEST(KpLords, AgreesWithExactDivisionAwayFromBoundaries) {
    const NameTables t = MakeNameTables();
    int compared = 0;
    for (int i = 0;; ++i) {
        const double lon = 0.00373 + i * 0.00917;
        if (lon >= 360.0) break;
        const Reference want = ExactLords(lon);
        if (want.margin < 3e-5) continue;
        const KpLords got = StarSubLords(t, lon);
        ++compared;
        ASSERT_EQ(got.starLordId, want.star) << lon;
        ASSERT_EQ(got.subLordId, want.sub) << lon;
        ASSERT_EQ(got.subSubLordId, want.subSub) << lon;
    }
    EXPECT_GT(compared, 35000);
}

// A position exactly on a sub start (where the KP numbers begin) belongs to
// the new sub, whose first sub-sub is its own lord.
TEST(KpLords, ExactSubStartsOpenTheNewSub) {
    const NameTables t = MakeNameTables();
    const auto& order = VimshottariOrder();
    for (int star = 0; star < 27; ++star) {
        int k = star % 9 + 1;
        double at = star * 40.0 / 3;
        for (int n = 0; n < 9; ++n, k = NextVimshottariIndex(k)) {
            const KpLords got = StarSubLords(t, at);
            EXPECT_EQ(got.starLordId, order[star % 9 + 1].planetId) << at;
            EXPECT_EQ(got.subLordId, order[k].planetId) << at;
            EXPECT_EQ(got.subSubLordId, order[k].planetId) << at;
            at += order[k].years / 9.0;
        }
    }
}

}  // namespace
}  // namespace orvik
