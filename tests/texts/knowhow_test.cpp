// The knowhow topics: the grid, the fixed words and the shape of each text.
#include "texts/knowhow.h"

#include <gtest/gtest.h>

#include <string>

namespace orvik {
namespace {

std::string Text(std::string_view topic) { return std::string(KnowhowText(topic).value_or("<none>")); }

TEST(KnowhowGrid, TwelveRowsOfFourTopicsWithTwoEmptyCells) {
    // Twelve rows by four columns: planets and two general topics, signs, houses, then elements,
    // modes and three general texts. The two empty strings mark cells with no topic, so the 48
    // cells hold 46 topics.
    const char* const grid[12][4] = {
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
    };
    // Each cell is checked three ways: its label, whether a text exists under that exact label,
    // and the shape of that text.
    for (int r = 0; r < kKnowhowRows; ++r) {
        for (int c = 0; c < kKnowhowColumns; ++c) {
            EXPECT_EQ(KnowhowCell(r, c), grid[r][c]) << r << "," << c;
            // An empty cell must have no text, so looking up the empty string must find nothing.
            const bool empty = std::string_view(grid[r][c]).empty();
            EXPECT_EQ(KnowhowText(grid[r][c]).has_value(), !empty) << grid[r][c];
            if (!empty) {
                const std::string text = Text(grid[r][c]);
                // More than 40 bytes also keeps the start position size minus 2, used below, from
                // wrapping around.
                EXPECT_GT(text.size(), 40u) << grid[r][c];
                // Lines end CR LF, and nothing else breaks a line.
                for (std::size_t i = 0; i < text.size(); ++i)
                    if (text[i] == '\n') {
                        // A bare LF, or an LF as the very first byte, fails here. A CR without an
                        // LF is not checked.
                        EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << grid[r][c];
                    }
                // Searching from the second last byte finds CR LF only if those are exactly the
                // text's last two bytes.
                EXPECT_EQ(text.find("\r\n", text.size() - 2), std::string::npos) << "no trailing line end";
            }
        }
    }
    // Rows and columns out of range in either direction give an empty label rather than failing.
    EXPECT_EQ(KnowhowCell(-1, 0), "");
    EXPECT_EQ(KnowhowCell(12, 0), "");
    EXPECT_EQ(KnowhowCell(0, 4), "");
    // Lookup is exact: a different case or a trailing space matches no topic.
    EXPECT_FALSE(KnowhowText("sun"));
    EXPECT_FALSE(KnowhowText("Sun "));
}

// The quality words are fixed, word for word; the planets' and signs' texts
// end with them after an empty line.
TEST(KnowhowTexts, PlanetsAndSignsEndWithTheirThreeQualityLines) {
    // One row per planet and sign, holding the wording its text must end with.
    const struct {
        const char* topic;
        const char* best;
        const char* worst;
        const char* thought;
    } qualities[] = {
        {"Sun", "Rulership", "Dictativeness", "Power"},
        {"Moon", "Adaptability", "Inconstancy", "Domestic"},
        {"Mercury", "Expression", "Restlessness", "Intellectual"},
        {"Venus", "Affection", "Pliancy (bending too easily, taking the easy way out)", "Social"},
        {"Mars", "Initiative", "Harshness", "Aggressive"},
        {"Jupiter", "Benevolence (kindness)", "Conceit", "Religious"},
        {"Saturn", "System and organization", "Selfishness", "Safety"},
        {"Uranus", "Originality", "Eccentricity", "Individualistic"},
        {"Neptune", "Idealism", "Vagueness", "Utopian"},
        {"Pluto", "Spirituality", "Inversion (turning things upside down)", "Universal welfare"},
        {"Aries", "Leadership", "Officiousness (minding other people's business, meddling)", "Egotistical"},
        {"Taurus", "Stability", "Obstinacy", "Possessive"},
        {"Gemini", "Versatility", "Changeableness", "Thought"},
        {"Cancer", "Tenacity", "Touchiness", "Feeling"},
        {"Leo", "Kindness", "Domination", "Will"},
        {"Virgo", "Analysis", "Criticism", "Analytical"},
        {"Libra", "Affability", "Approbation (always needing approval)", "Equilibrium"},
        {"Scorpio", "Resourcefulness", "Troublesomeness", "Desire"},
        {"Sagittarius", "Loyalty", "Sportiveness", "Comprehension"},
        {"Capricorn", "Diplomacy", "Deceitfulness", "Utility"},
        {"Aquarius", "Altruism", "Argumentation", "Knowledge"},
        {"Pisces", "Sympathy", "Worry", "Belief"},
    };
    for (const auto& q : qualities) {
        const std::string text = Text(q.topic);
        // Example for Sun: the text must end with CR LF CR LF, "Best quality: Rulership", CR LF,
        // "Worst quality: Dictativeness", CR LF, "Thought series: Power".
        const std::string tail = std::string("\r\n\r\nBest quality: ") + q.best +
                                 "\r\nWorst quality: " + q.worst + "\r\nThought series: " + q.thought;
        // Asserting first keeps the substr below from getting a start position before the text's
        // beginning.
        ASSERT_GT(text.size(), tail.size()) << q.topic;
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << q.topic;
        const std::string body = text.substr(0, text.size() - tail.size());
        // Whatever comes before the empty line holds no line end, so the description is a single
        // paragraph.
        EXPECT_EQ(body.find("\r\n"), std::string::npos) << q.topic << ": one description paragraph";
    }
    // rfind from position 0 returns 0 only when the text starts with the sentence, so this is a
    // starts-with test. The sign's own name is part of the expected sentence.
    for (const char* sign : {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
                             "Sagittarius", "Capricorn", "Aquarius", "Pisces"})
        EXPECT_EQ(
            Text(sign).rfind(std::string("In the house where ") + sign + " rules the cusp is where:", 0), 0u)
            << sign;
}

TEST(KnowhowTexts, FixedBeginningsAspectsAndOneLineHouses) {
    const std::pair<const char*, const char*> beginnings[] = {
        {"1st house", "Self-awareness, physical body, personality"},
        {"Fire", "Inspiration, spiritual power"},
        {"Common", "Flexible, adaptable"},
        {"Symbolism", "Think of the planets as representing the actors in a play."},
    };
    // Each listed topic must start with its sentence. The rest of its text is not checked here.
    for (const auto& [topic, start] : beginnings) EXPECT_EQ(Text(topic).rfind(start, 0), 0u) << topic;
    for (int h = 1; h <= 12; ++h) {
        // Only 1, 2 and 3 take their own suffixes. 11 and 12 get "th", which matches the grid's
        // "11th house" and "12th house".
        const char* suffix = h == 1 ? "st" : h == 2 ? "nd" : h == 3 ? "rd" : "th";
        // A house text holds no CR at all, so it is one line.
        EXPECT_EQ(Text(std::to_string(h) + suffix + " house").find('\r'), std::string::npos) << h;
    }
    // The elements, modes and general texts are one paragraph each, with no line end.
    for (const char* topic : {"Fire", "Earth", "Air", "Water", "Cardinal", "Fixed", "Common", "Symbolism",
                              "General 1", "General 2", "General 3"})
        EXPECT_EQ(Text(topic).find('\r'), std::string::npos) << topic << ": one paragraph";
    // The aspects table is compared whole: five lines joined by CR LF, with no line end after the
    // last. Its uneven spacing is part of the expected text.
    EXPECT_EQ(Text("Aspects"),
              "Conjunction    =  Prominence      Semi-sextile =  Growth\r\n"
              "Sextile            =  Opportunity       Square         =  Obstacle\r\n"
              "Trine               =  Luck                 Quincunx     =  Expansion\r\n"
              "Semi-square   =  Friction              Opposition   =  Separation\r\n"
              "Sesquisquare =  Agitation            Parallel        =  Intensity");
}

TEST(ReadingNotes, BeginWithTheirFixedSentences) {
    const std::string sunMoon(ReadingNoteText(ReadingNote::SunMoon));
    EXPECT_EQ(
        sunMoon.rfind("Position of Sun in the Chart decides the physical appearance of the person. ", 0), 0u);
    // A sentence ends at a full stop followed by a space or by the end of the text. A stop
    // anywhere else is not counted.
    std::size_t sentences = 0;
    for (std::size_t i = 0; i < sunMoon.size(); ++i)
        if (sunMoon[i] == '.' && (i + 1 == sunMoon.size() || sunMoon[i + 1] == ' ')) ++sentences;
    EXPECT_EQ(sentences, 4u);
    const std::string ascendant(ReadingNoteText(ReadingNote::Ascendant));
    // The expected sentence spells the word as the note does.
    EXPECT_EQ(ascendant.rfind("Ascendent is the Point in the eastern horizon at the time of birth. ", 0), 0u);
}

}  // namespace
}  // namespace orvik
