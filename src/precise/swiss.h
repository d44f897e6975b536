#pragma once
// Positions, ayanamsa and house cusps from Swiss Ephemeris.
//
// Swiss Ephemeris keeps its settings (the ephemeris folder, the sidereal
// mode) in one global state, so every call here holds one lock: the
// functions may be called from several threads.
//
// Longitudes are ecliptic degrees of date, 0 <= x < 360; a geographic
// longitude is east positive, as Swiss Ephemeris counts it.
#include <array>
#include <string>

namespace orvik::precise {

// The bodies, in the order of the arrays below.
enum class Body { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Node };
inline constexpr int kBodies = 11;

// Which lunar node stands for Rahu (Ketu is opposite).
enum class Node { Mean, True };

// The ayanamsa of a method: none (tropical), Lahiri (Vedic), Krishnamurti
// (KP), Raman (Ramana); the true ayanamsa of date.
enum class Ayanamsa { None, Lahiri, Krishnamurti, Raman };

// The house division: Placidus (KP and Western), Porphyry's trisection of the
// quadrants (Vedic), Sripati (Ramana).
enum class Division { Placidus, Porphyry, Sripati };

// Where the ephemeris came from: the files, or the Moshier model built into
// Swiss Ephemeris when the files for the moment are missing.
enum class Source { Files, Moshier };

// The folder of the ephemeris files; empty: Swiss Ephemeris's own default
// (on Debian /usr/share/libswe/ephe, or SE_EPHE_PATH).
void SetEphemerisFolder(const std::string& folder);

// The Julian day (universal time) of a Gregorian date and an hour of the day.
double JulianDay(int year, int month, int day, double hourUt);

struct BodyPosition {
    double longitude = 0.0;   // degrees, tropical or sidereal as asked
    double speed = 0.0;       // degrees per day
    bool retrograde = false;  // the longitude's speed is negative
};

struct Positions {
    std::array<BodyPosition, kBodies> bodies{};
    double ayanamsa = 0.0;  // degrees; 0 for Ayanamsa::None
    Source source = Source::Files;
    bool ok = false;
    std::string error;  // why not ok
};

// The apparent geocentric positions at `julianDayUt`; sidereal ones are the
// tropical less the ayanamsa of the moment.
Positions PositionsAt(double julianDayUt, Ayanamsa ayanamsa, Node node);

// The true ayanamsa of date; Source says whether the files gave it.
double AyanamsaAt(double julianDayUt, Ayanamsa ayanamsa);

struct Houses {
    std::array<double, 13> cusp{};  // 1..12, tropical or sidereal as asked
    double ascendant = 0.0;
    double midheaven = 0.0;
    double armc = 0.0;       // the sidereal time in degrees (tropical)
    double obliquity = 0.0;  // the true obliquity of date, degrees
    bool ok = false;
};

// The cusps at a moment and place.
Houses HousesAt(double julianDayUt, double latitude, double eastLongitude, Division division,
                Ayanamsa ayanamsa);

// The cusps whose ascendant is `ascendant` (in the ayanamsa's zodiac), for a
// place's latitude, with the obliquity and ayanamsa of the moment: the
// sidereal time is sought that rises that degree (KP horary).
Houses HousesForAscendant(double julianDayUt, double latitude, double ascendant, Division division,
                          Ayanamsa ayanamsa);

}  // namespace orvik::precise
