/*
 * Holds every planet, sign, star, weekday, tithi and yoga name as a fixed English/Hindi pair and
 * copies one column of each into a caller's NameTables. LoadNameTables picks the column from the
 * language string and also sets uiLanguage and the menu captions. LoadStarNames later refills the
 * stars from that stored uiLanguage. FillSignGlyphs is separate and does not depend on the
 * language; MakeNameTables runs both. The remaining helpers read only IsHindi() or planetNames.
 */
#include "zodiac/name_tables.h"

#include <cstddef>

namespace orvik {
namespace {

// Each table is {English, Hindi} per entry, entry 0 unused.
struct Pair {
    const char* english;
    const char* hindi;
};

// Indexed by PlanetId; entries 10..12 are the outer planets. The Hindi strings are glyph-code
// bytes and stay exactly as stored, because other code finds lords and positions by comparing
// them.
constexpr Pair kPlanets[13] = {
    {"", ""},          {"Sun", "riva"},        {"Moon", "caMd`"},  {"Mar", "magaMla"}, {"Mer", "bauQa"},
    {"Jup", "gaur}"},  {"Ven", "Sauk`"},       {"Sat", "Saina"},   {"Rahu", "rahu"},   {"Ketu", "kotau"},
    {"Ura", "hYa-la"}, {"Nep", "naopacyauna"}, {"Plu", "plauTao"},
};

// The English spellings here are the stored keys, so a lookup with "Taurus" finds no sign.
constexpr Pair kSigns[13] = {
    {"", ""},
    {"Aries", "maoYa"},
    {"Tarus", "vaRYaBa"},
    {"Gemini", "imaqauna"},
    {"Cancer", "kk-"},
    {"Leo", "isaMh"},
    {"Virgo", "knyaa"},
    {"Libra", "taulaa"},
    {"Scorpio", "vaRiScak"},
    {"Sagittarius", "Qanau"},
    {"Capricon", "makr"},
    {"Aquarius", "kuMBa"},
    {"Pisces", "maIna"},
};

constexpr Pair kStars[28] = {
    {"", ""},
    {"Ashwini", "AiSvanaI"},
    {"Bharani", "BariNa"},
    {"Kritika", "kRitak a"},
    {"Rohini", "raoihNaI"},
    {"Mriga", "maRga"},
    {"Ardra", "Aad`a-"},
    {"Punarvasu", "paunava-sau"},
    {"Pushya", "pauYya"},
    {"Aslesha", "ASlaoYaa"},
    {"Magha", "maGaa"},
    {"Purva", "paUvaa-"},
    {"Uttara", "{<ara"},
    {"Hasta", "hsta"},
    {"Chitra", "ica~aa"},
    {"Swati", "svaaita"},
    {"Vishakha", "ivaSaaKaa"},
    {"Anuradha", "AnuaraQaa"},
    {"Jyeshtha", "jyaoYza"},
    {"Mula", "maulaa"},
    {"Purvashadha", "pauvaa-YaaZa"},
    {"Uttarashadha", "{<araYaaZa"},
    {"Sravana", "Ea`vaNa"},
    {"Dhanishtha", "QainaYza"},
    {"Shatataraka", "SataaiBaYaa"},
    {"Purvabhadrapada", "paUvaa-Baad`pada"},
    {"Uttarabhadrapada", "{<araBaad`pada"},
    {"Revathi", "rovaita"},
};

constexpr Pair kWeekdays[8] = {
    {"", ""},
    {"Sunday", "rivavaar"},
    {"Monday", "saaomaavaar"},
    {"Tuesday", "magaMlavaar"},
    {"Wednesday", "bauQavaar"},
    {"Thursday", "gaur}vaar"},
    {"Friday", "Sauk`vaar"},
    {"Saturday", "Sainavaar"},
};

constexpr Pair kTithis[17] = {
    {"", ""},
    {"Pratipada", "pa`itapada"},
    {"Dwitiya", "iWitayaa"},
    {"Tritiya", "taRitayaa"},
    {"Chaturthi", "catauqaI-"},
    {"Panchami", "paMcamaI"},
    {"Shasthi", "YaYzI"},
    {"Saptami", "saptamaI"},
    {"Ashthami", "AYTmaI"},
    {"Navmi", "navamaI"},
    {"Dashmi", "dSamaI"},
    {"Ekadashi", "ekadSaI"},
    {"Dwadashi", "WadSaI"},
    {"Trayodashi", "~ayaaodSaI"},
    {"Chaturdashi", "cataud-SaI"},
    {"Amavasya", "Amaavasyaa"},
    {"Poornima", "pauiNa-maa"},
};

constexpr Pair kYogas[28] = {
    {"", ""},
    {"Viskumbha", "ivaskMuBa"},
    {"Priti", "ipa`taI"},
    {"Ayusman", "AayauYyamaana"},
    {"Saubhagya", "saaOBaagya"},
    {"Sobhana", "SaaoBanaa"},
    {"Atiganda", "AitagaMQaa"},
    {"Sukarma", "saukmaa-"},
    {"Dhriti", "QaRita"},
    {"Sula", "saulaa"},
    {"Ganda", "gaMQa"},
    {"Vriddhi", "vaRiW"},
    {"Dhruva", "QaRva"},
    {"Vyaghata", "vyaGaT"},
    {"Harshana", "hYa-naa"},
    {"Vajra", "vaja`"},
    {"Siddhi", "isawI"},
    {"Vyatipata", "vyaitapaaT"},
    {"Variyan", "vairyana"},
    {"Parigha", "pairGa"},
    {"Shiva", "iSava"},
    {"Siddha", "isaw"},
    {"Sadhya", "saaQya"},
    {"Subha", "SauBa"},
    {"Sukla", "Sau@la"},
    {"Brahma", "ba`mh"},
    {"Indra", "[Md`"},
    {"Vaidhriti", "vaOiQa`taI"},
};

// N is deduced from both arguments, so a source array whose length differs from the destination's
// fails to compile. Entry 0 is copied too, which keeps it empty.
template <std::size_t N>
void Fill(std::array<std::string, N>& out, const Pair (&in)[N], bool hindi) {
    for (std::size_t i = 0; i < N; ++i) out[i] = hindi ? in[i].hindi : in[i].english;
}

}  // namespace

// Case-sensitive: "Hindi" or "HINDI" selects English.
bool IsHindiLanguage(const std::string& language) { return language == kHindi; }

void LoadNameTables(NameTables& tables, const std::string& language) {
    // Set first so that IsHindi() and any later LoadStarNames agree with the names loaded here.
    tables.uiLanguage = language;
    const bool hindi = IsHindiLanguage(language);
    Fill(tables.planetNames, kPlanets, hindi);
    Fill(tables.signNames, kSigns, hindi);
    Fill(tables.starNames, kStars, hindi);
    Fill(tables.weekdayNames, kWeekdays, hindi);
    Fill(tables.tithiNames, kTithis, hindi);
    Fill(tables.yogaNames, kYogas, hindi);
    // The captions stay in Latin letters in both languages, unlike the glyph-coded names above.
    if (hindi) {
        tables.mnuSun = "Ravi && Chandra";
        tables.mnuJupiter = "Guru";
        tables.mnuVenus = "Shukra";
        tables.mnuSaturn = "Shani";
        tables.mnuAscendent = "Lagna";
    } else {
        tables.mnuSun = "Sun && Moon";
        tables.mnuJupiter = "Jupiter";
        tables.mnuVenus = "Venus";
        tables.mnuSaturn = "Saturn";
        tables.mnuAscendent = "Ascendent";
    }
}

// Reads the language from the tables rather than taking one as an argument, which is why
// StarNameOf can call it with the tables alone.
void LoadStarNames(NameTables& tables) { Fill(tables.starNames, kStars, tables.IsHindi()); }

void FillSignGlyphs(NameTables& tables) {
    tables.signGlyphs[0].clear();
    // code - 93 puts code 94 at index 1 and code 105 at index 12.
    for (int code = 94; code <= 105; ++code) tables.signGlyphs[code - 93] = std::string(1, char(code));
}

NameTables MakeNameTables(const std::string& language) {
    NameTables tables;
    LoadNameTables(tables, language);
    // Glyphs are filled after loading, because LoadNameTables leaves them untouched.
    FillSignGlyphs(tables);
    return tables;
}

std::string FortunaName(const NameTables& tables) { return tables.IsHindi() ? "fxa^ca-unaa" : "Fortuna"; }

std::string PointName(const NameTables& tables, int planetId) {
    // Ids 13..27 and any id below 1 give an empty string, unless the id is planet::Fortuna.
    if (planetId >= 1 && planetId <= 12) return tables.planetNames[planetId];
    if (planetId == planet::Fortuna) return FortunaName(tables);
    return {};
}

std::string NoCurrentDashaText(const NameTables& tables) {
    return tables.IsHindi() ? "Baaogya dSaa nahI hO" : "No current Dasha";
}

}  // namespace orvik
