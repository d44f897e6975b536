#pragma once
// The engine's working values and the computed fields of a chart.
//
// `PlanetState` is what the planet and Moon routines read and update; the
// ephemeris and the other windows run the engine on a copy of it.
// `ChartState` adds the fields written by the time, sidereal-time and house
// routines. The chart library extends it into `CurrentChart`.
#include <array>
#include <cstdint>

namespace orvik {

// PlanetId: 1 Sun, 2 Moon, 3 Mars, 4 Mercury, 5 Jupiter, 6 Venus, 7 Saturn,
// 8 Rahu, 9 Ketu, 10 Uranus, 11 Neptune, 12 Pluto; 28 the point Fortuna.
// The numbering is shared by the whole program: the engine's longitudes, the
// name tables and the stored planet rows.
namespace planet {
inline constexpr int Sun = 1;
inline constexpr int Moon = 2;
inline constexpr int Mars = 3;
inline constexpr int Mercury = 4;
inline constexpr int Jupiter = 5;
inline constexpr int Venus = 6;
inline constexpr int Saturn = 7;
inline constexpr int Rahu = 8;
inline constexpr int Ketu = 9;
inline constexpr int Uranus = 10;
inline constexpr int Neptune = 11;
inline constexpr int Pluto = 12;
inline constexpr int Fortuna = 28;
}  // namespace planet

// lon[id + kNextHourSlot] holds body `id` one hour after the chart's moment
// (the second pass, secondSlot 1), lon[id] the moment itself.
inline constexpr int kNextHourSlot = 13;

enum class Method { None = 0, Vedic, KP, Western, Ramana };
enum class ChartType { Birth = 0, Horary, KpHorary };

struct PlanetState {
    // 0: ayanamsa (Vedic, KP, Ramana) or 0 (Western); 1..12 by PlanetId;
    // 14..25 the same bodies one hour later (id + kNextHourSlot); 28 Fortuna.
    std::array<double, 29> lon{};
    std::int16_t secondSlot = 0;
    double sunX = 0.0;
    double sunY = 0.0;
    std::array<double, 4> jupiterPert{};
    std::array<double, 4> saturnPert{};
    double centuries = 0.0;  // T, Julian centuries from 1899-12-31 12:00 UT
    double ayanamsa = 0.0;   // degrees
    Method method = Method::None;
    std::array<bool, 13> retro{};  // by PlanetId, index 0 unused
};

struct ChartState : PlanetState {
    std::int16_t day = 0;
    std::int16_t month = 0;
    std::int32_t year = 0;
    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, west positive, east negative
    float zone = 0.0f;       // hours used by this computation (after daylight)
    double universalTime = 0.0;
    std::int32_t dayNumber = 0;
    double obliquity = 0.0;
    double siderealTime = 0.0;  // hours, 0 <= x < 24
    std::int16_t kpNumber = 0;
    double kpAscendant = 0.0;                  // tropical degrees, KP horary charts
    std::array<double, 13> cusp{};             // 1..12
    std::array<std::int16_t, 13> houseSign{};  // 1..12
    double fortuna = 0.0;
    ChartType chartType = ChartType::Birth;
};

}  // namespace orvik
