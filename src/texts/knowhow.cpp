/*
 * Serves the knowhow grid's cell captions and looks up topic and note texts in constant tables
 * filled from generated include files, in English or Hindi. Topic lookup compares exact keys, and
 * the grid captions are those keys, so a caption and its table key must stay identical.
 */
#include "texts/knowhow.h"

#include <array>

namespace orvik {

namespace {

struct KeyedText {
    std::string_view key;
    std::string_view text;
};

// Made by tools/orvik_mkreadings from data/texts/knowhow.txt and notes.txt.
constexpr KeyedText kTopics[] = {
#include "texts/knowhow_texts.inc"
};
constexpr KeyedText kNotes[] = {
#include "texts/note_texts.inc"
};
// The same in Hindi, from data/texts/hi/, under the same keys.
constexpr KeyedText kTopicsHindi[] = {
#include "texts/knowhow_texts_hi.inc"
};
constexpr KeyedText kNotesHindi[] = {
#include "texts/note_texts_hi.inc"
};

constexpr std::array<std::array<std::string_view, kKnowhowColumns>, kKnowhowRows> kGrid{{
    {"Sun", "Aries", "1st house", "Fire"},
    {"Moon", "Taurus", "2nd house", "Earth"},
    {"Mercury", "Gemini", "3rd house", "Air"},
    {"Venus", "Cancer", "4th house", "Water"},
    {"Mars", "Leo", "5th house", ""},
    {"Jupiter", "Virgo", "6th house", "Cardinal"},
    {"Saturn", "Libra", "7th house", "Fixed"},
    {"Uranus", "Scorpio", "8th house", "Common"},
    {"Neptune", "Sagittarius", "9th house", ""},
    {"Pluto", "Capricorn", "10th house", "General 1"},
    {"Aspects", "Aquarius", "11th house", "General 2"},
    {"Symbolism", "Pisces", "12th house", "General 3"},
}};

template <std::size_t N>
std::optional<std::string_view> Find(const KeyedText (&table)[N], std::string_view key) {
    // Rejecting the empty key first means the two blank grid cells never find a text.
    if (key.empty()) return std::nullopt;
    // A linear scan returns the first entry with an equal key, so a later duplicate is never
    // reached.
    for (const KeyedText& entry : table)
        if (entry.key == key) return entry.text;
    return std::nullopt;
}

}  // namespace

std::string_view KnowhowCell(int row, int column) {
    // A row or column out of range gives an empty view instead of indexing past the array.
    if (row < 0 || row >= kKnowhowRows || column < 0 || column >= kKnowhowColumns) return {};
    return kGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

std::optional<std::string_view> KnowhowText(std::string_view topic, bool hindi) {
    return hindi ? Find(kTopicsHindi, topic) : Find(kTopics, topic);
}

std::string_view ReadingNoteText(ReadingNote note, bool hindi) {
    const std::string_view key = note == ReadingNote::SunMoon ? "sun_moon_note" : "ascendant_note";
    // A note missing from the chosen table reads as empty text, with no fallback from Hindi to
    // English.
    return (hindi ? Find(kNotesHindi, key) : Find(kNotes, key)).value_or("");
}

}  // namespace orvik
