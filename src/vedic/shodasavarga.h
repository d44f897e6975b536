#pragma once
// The sixteen divisional charts of the classical set (shodasavarga), by the
// rules of Parashara: the sign a longitude falls in when its sign is cut into
// 1, 2, 3, 4, 7, 9, 10, 12, 16, 20, 24, 27, 30, 40, 45 or 60 parts, for the
// nine planets and the ascendant of a chart. Seven of them are the
// saptavarga (vargas.h), whose rules they share; the other nine are:
//
//   D2  Hora: the first half of an odd sign is the Sun's (Leo), the second
//       the Moon's (Cancer); the other way round in an even sign.
//   D4  Chaturthamsa: the sign itself, its 4th, 7th and 10th.
//   D20 Vimsamsa: movable signs count from Aries, fixed from Sagittarius,
//       dual from Leo.
//   D24 Chaturvimsamsa: odd signs count from Leo, even signs from Cancer.
//   D27 Saptavimsamsa (Bhamsa): fiery signs count from Aries, earthy from
//       Cancer, airy from Libra, watery from Capricorn.
//   D30 Trimsamsa: five unequal parts. In an odd sign Mars 5 degrees
//       (Aries), Saturn 5 (Aquarius), Jupiter 8 (Sagittarius), Mercury 7
//       (Gemini), Venus 5 (Libra); in an even sign the other way round:
//       Venus 5 (Taurus), Mercury 7 (Virgo), Jupiter 8 (Pisces), Saturn 5
//       (Capricorn), Mars 5 (Scorpio).
//   D40 Khavedamsa: odd signs count from Aries, even signs from Libra.
//   D45 Akshavedamsa: movable signs count from Aries, fixed from Leo, dual
//       from Sagittarius.
//   D60 Shashtiamsa: every sign counts from itself.
//
// "Odd" signs are Aries, Gemini, Leo, ...; a longitude exactly on the
// boundary of two parts is in the part that starts there.
#include <array>

#include "chart/current_chart.h"
#include "vedic/vargas.h"

namespace orvik {

inline constexpr int kShodasavargaCount = 16;

// The divisions in their order: D1, D2, D3, D4, D7, ... D60.
inline constexpr std::array<int, kShodasavargaCount> kShodasavargaDivisions = {
    1, 2, 3, 4, 7, 9, 10, 12, 16, 20, 24, 27, 30, 40, 45, 60};

// The name of the division of index 0..15 ("Rasi", "Hora", ... "Shashtiamsa").
const char* ShodasavargaName(int index);

// The sign (SignId 1..12) of a longitude (degrees; reduced into 0..360) in
// division D`division`, one of the sixteen; 0 for any other division.
int DivisionalSign(double longitude, int division);

// The points of the table: Sun .. Ketu (PlanetId 1..9) and the ascendant.
inline constexpr int kShodasavargaPoints = 10;
inline constexpr int kShodasavargaAscendant = 9;  // index of the ascendant

struct ShodasavargaTable {
    // signs[division index][point index]
    std::array<std::array<int, kShodasavargaPoints>, kShodasavargaCount> signs{};

    // Vargottama: the point's sign is the same in D1 and D9.
    bool Vargottama(int point) const;
};

// The table of a chart, from lon[1..9] and cusp[1] as the chart holds them
// (sidereal for the Vedic, KP and Ramana methods, tropical for Western).
ShodasavargaTable BuildShodasavarga(const CurrentChart& chart);

// The signs of division index 0..15 by the rows of the varga pictures: Sun ..
// Ketu in rows 1..9, the ascendant in the Lagna row; Uranus, Neptune and
// Pluto (rows 10..12) are not drawn. A division outside 0..15 is all 0.
RowSigns ShodasavargaRowSigns(const ShodasavargaTable& table, int divisionIndex);

}  // namespace orvik
