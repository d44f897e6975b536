/*
 * Checks three text and number helpers. NumberValue reads the longest leading number in a string
 * and gives 0 when there is none or the value overflows. RoundHalfEven sends ties to the even
 * neighbour in every floating-point rounding mode. Trim strips spaces only, not tabs.
 */
#include "engine/values.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace orvik {
namespace {

TEST(NumberValue, TakesTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"05", 5},      {"+5", 5},    {"12abc", 12}, {"abc", 0}, {"", 0},     {" 7", 7},
                 {"-3.5", -3.5}, {"1e2", 100}, {"2e", 2},     {".", 0},   {"30:", 30}, {"1.5.2", 1.5},
                 {"7.8e1", 78},  {"1e999", 0}, {"\t4", 4},    {"5.", 5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumberValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbourInAnyRoundingMode) {
    // The rounding mode is global, so it is saved here and restored after the loop.
    const int savedMode = std::fegetround();
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        const struct {
            double x, rounded;
        } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2},   {-2.5, -2}, {-3.5, -4},
                     {2.4, 2}, {2.6, 3}, {-2.6, -3}, {59.5, 60}, {4503599627370495.5, 4503599627370496}};
        for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << c.x << " in mode " << mode;
        // -0.5 rounds to zero with its minus sign kept.
        EXPECT_TRUE(std::signbit(RoundHalfEven(-0.5)));
        EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
    }
    std::fesetround(savedMode);
}

TEST(Trim, TakesSpacesOffBothEndsOnly) {
    EXPECT_EQ(Trim("  Sun (Retro) "), "Sun (Retro)");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\tMoon"), "\tMoon");
}

}  // namespace
}  // namespace orvik
