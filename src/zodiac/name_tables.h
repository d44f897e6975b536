#pragma once
// Names of planets, signs, stars, weekdays, tithis and yogas in the user
// interface language, by the numbering of the engine (planet::).
//
// The strings are the program's own 8-bit texts, byte for byte: English as
// stored (with the spellings "Tarus" and "Capricon") and Hindi in the glyph
// coding of the Devanagari display font. They double as keys: lords and
// positions are found later by comparing these exact strings.
//
// Arrays are 1-based; index 0 stays empty.
#include <array>
#include <string>

#include "engine/chart_state.h"  // the PlanetId numbering, planet::

namespace orvik {

inline constexpr const char* kEnglish = "english";
inline constexpr const char* kHindi = "hindi";

struct NameTables {
    // "english" or "hindi"; only the exact value "hindi" selects Hindi.
    std::string uiLanguage = "english";
    std::array<std::string, 13> planetNames;  // by PlanetId 1..12
    std::array<std::string, 13> signNames;    // by SignId 1..12
    std::array<std::string, 28> starNames;    // by StarId 1..27
    std::array<std::string, 8> weekdayNames;  // 1 = Sunday .. 7 = Saturday
    std::array<std::string, 17> tithiNames;   // 1..14 both halves, 15 new moon, 16 full moon
    std::array<std::string, 28> yogaNames;    // 1..27
    std::array<std::string, 13> signGlyphs;   // symbol-font codes 94..105, same in both languages
    // Captions of the characteristics menu ("&&" shows one "&").
    std::string mnuSun, mnuJupiter, mnuVenus, mnuSaturn, mnuAscendent;

    bool IsHindi() const { return uiLanguage == kHindi; }
};

// True only for the exact value "hindi".
bool IsHindiLanguage(const std::string& language);

// Sets uiLanguage to `language` and fills every name array and the menu
// captions for it (any value other than "hindi" gives English). The glyphs
// are left alone.
void LoadNameTables(NameTables& tables, const std::string& language);

// Refills starNames for tables.uiLanguage.
void LoadStarNames(NameTables& tables);

// signGlyphs[n] = the one-character string of code 93 + n ("^" .. "i").
void FillSignGlyphs(NameTables& tables);

// A table loaded for `language` with its glyphs filled.
NameTables MakeNameTables(const std::string& language = kEnglish);

// Name of the point Fortuna in the planet rows: "Fortuna" or "fxa^ca-unaa".
std::string FortunaName(const NameTables& tables);

// Name of a planet row: planetNames[id] for 1..12, FortunaName for 28,
// an empty string otherwise.
std::string PointName(const NameTables& tables, int planetId);

// Line shown when no running dasha is found.
std::string NoCurrentDashaText(const NameTables& tables);

}  // namespace orvik
