#include "zodiac/legacy_to_unicode.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/values.h"

namespace orvik {
namespace {

// What a byte of the legacy code draws.
enum class Kind {
    None,       // not a Devanagari glyph: copied as it is
    Half,       // a consonant without its vertical bar (a half form): needs 'a' to be whole
    Full,       // a consonant drawn whole on its own (no bar), or a whole conjunct glyph
    Vowel,      // an independent vowel
    Sign,       // a dependent vowel sign drawn after its consonant
    Bar,        // 'a': completes a half form, otherwise the aa-sign
    IMatra,     // 'i': the i-sign, drawn before the consonant cluster it belongs to
    Anusvara,   // 'M'
    RaBelow,    // '`': the ra stroke below the consonant (pra, dra, kra)
    Reph,       // '-': the ra drawn above the syllable typed just before it
    Invisible,  // spacing glyph that draws nothing
};

struct Glyph {
    Kind kind = Kind::None;
    std::u32string_view text;
};

constexpr char32_t kVirama = U'\u094D';
constexpr char32_t kAnusvara = U'\u0902';
constexpr char32_t kSignAa = U'\u093E';
constexpr char32_t kSignI = U'\u093F';
constexpr char32_t kSignE = U'\u0947';
constexpr char32_t kSignAi = U'\u0948';
constexpr char32_t kSignO = U'\u094B';
constexpr char32_t kSignAu = U'\u094C';
constexpr char32_t kSignCandraO = U'\u0949';
constexpr char32_t kVowelA = U'\u0905';
constexpr char32_t kVowelAa = U'\u0906';
constexpr char32_t kVowelE = U'\u090F';
constexpr char32_t kVowelAi = U'\u0910';
constexpr char32_t kVowelO = U'\u0913';
constexpr char32_t kVowelAu = U'\u0914';

// The glyph table of the display font, by byte.
constexpr std::array<Glyph, 128> makeTable() {
    std::array<Glyph, 128> t{};
    auto half = [&t](char c, std::u32string_view s) { t[static_cast<unsigned char>(c)] = {Kind::Half, s}; };
    auto full = [&t](char c, std::u32string_view s) { t[static_cast<unsigned char>(c)] = {Kind::Full, s}; };
    auto vowel = [&t](char c, std::u32string_view s) { t[static_cast<unsigned char>(c)] = {Kind::Vowel, s}; };
    auto sign = [&t](char c, std::u32string_view s) { t[static_cast<unsigned char>(c)] = {Kind::Sign, s}; };
    auto mark = [&t](char c, Kind k) { t[static_cast<unsigned char>(c)] = {k, {}}; };

    // Consonants with a vertical bar are typed as their half form followed by 'a'.
    half('K', U"\u0916");              // kha
    half('g', U"\u0917");              // ga
    half('G', U"\u0918");              // gha
    half('c', U"\u091A");              // ca
    half('j', U"\u091C");              // ja
    half('J', U"\u091D");              // jha
    half('N', U"\u0923");              // nna
    half('t', U"\u0924");              // ta
    half('q', U"\u0925");              // tha
    half('Q', U"\u0927");              // dha
    half('n', U"\u0928");              // na
    half('p', U"\u092A");              // pa
    half('f', U"\u092B");              // pha
    half('b', U"\u092C");              // ba
    half('B', U"\u092D");              // bha
    half('m', U"\u092E");              // ma
    half('y', U"\u092F");              // ya
    half('l', U"\u0932");              // la
    half('v', U"\u0935");              // va
    half('S', U"\u0936");              // sha
    half('E', U"\u0936");              // sha, the form used before the ra stroke
    half('Y', U"\u0937");              // ssa
    half('s', U"\u0938");              // sa
    half('X', U"\u0915\u094D\u0937");  // ksha
    half('~', U"\u0924\u094D\u0930");  // tra
    half('<', U"\u0924\u094D\u0924");  // tta
    half('@', U"\u0915");              // ka before another consonant
    // Consonants and conjuncts drawn whole.
    full('k', U"\u0915");              // ka
    full('C', U"\u091B");              // cha
    full('T', U"\u091F");              // tta
    full('z', U"\u0920");              // ttha
    full('D', U"\u0921");              // dda
    full('Z', U"\u0922");              // ddha
    full('d', U"\u0926");              // da
    full('r', U"\u0930");              // ra
    full('h', U"\u0939");              // ha
    full('w', U"\u0926\u094D\u0927");  // ddha conjunct
    full('W', U"\u0926\u094D\u0935");  // dva conjunct
    // Independent vowels ('A' + 'a' is aa, and so on; see the joining rules).
    vowel('A', U"\u0905");
    vowel('[', U"\u0907");
    vowel('{', U"\u0909");
    vowel('e', U"\u090F");
    // Dependent vowel signs.
    sign('I', U"\u0940");  // ii
    sign('u', U"\u0941");  // u
    sign('}', U"\u0941");  // u, the form drawn beside ra
    sign('U', U"\u0942");  // uu
    sign('R', U"\u0943");  // vocalic r
    sign('o', U"\u0947");  // e; after the bar it makes o
    sign('O', U"\u0948");  // ai; after the bar it makes au
    sign('^', U"\u0949");  // candra o
    mark('a', Kind::Bar);
    mark('i', Kind::IMatra);
    mark('M', Kind::Anusvara);
    mark('`', Kind::RaBelow);
    mark('-', Kind::Reph);
    mark('x', Kind::Invisible);
    return t;
}

constexpr std::array<Glyph, 128> kGlyphs = makeTable();

// Stored texts with a typing slip, and what the typist meant. The slip is
// corrected in the glyph code, before conversion, so the standard word shows.
struct Slip {
    std::string_view typed;
    std::string_view meant;
};
constexpr std::array<Slip, 3> kSlips{{
    {"magaMla", "maMgala"},   // anusvara typed one syllable late (also in "magaMlavaar")
    {"vaRiW", "vaRiw"},       // dva typed for ddha
    {"kRitak a", "kRi<aka"},  // a stray space, and ta for tta
}};

constexpr std::size_t npos = std::u32string::npos;

// Builds the Unicode text glyph by glyph. `clusterStart_` is the first letter
// of the syllable being built (where a reph goes), `consEnd_` the position
// just after its last consonant (where the ra stroke goes), `halfPos_` the
// virama of a half form still waiting for its bar.
class Converter {
public:
    void put(unsigned char byte) {
        const Glyph g = byte < kGlyphs.size() ? kGlyphs[byte] : Glyph{};
        switch (g.kind) {
            case Kind::Half:
            case Kind::Full:
                consonant(g.text, g.kind == Kind::Full);
                break;
            case Kind::Vowel:
                vowel(g.text);
                break;
            case Kind::Sign:
                sign(g.text.front());
                break;
            case Kind::Bar:
                bar();
                break;
            case Kind::IMatra:
                if (pendingI_) out_ += kSignI;  // two in a row: keep the first where it is
                pendingI_ = true;
                break;
            case Kind::Anusvara:
                out_ += kAnusvara;
                break;
            case Kind::RaBelow:
                raBelow(byte);
                break;
            case Kind::Reph:
                reph(byte);
                break;
            case Kind::Invisible:
                break;
            case Kind::None:
                other(byte);
                break;
        }
    }

    std::u32string finish() {
        flushI();
        return std::move(out_);
    }

private:
    void consonant(std::u32string_view text, bool whole) {
        const bool joins = halfPos_ != npos && halfPos_ + 1 == out_.size();
        if (!joins) clusterStart_ = out_.size();
        out_ += text;
        consEnd_ = out_.size();
        if (whole) {
            halfPos_ = npos;
            clusterDone();
        } else {
            out_ += kVirama;
            halfPos_ = out_.size() - 1;
        }
    }

    void vowel(std::u32string_view text) {
        flushI();
        out_ += text;
        clusterStart_ = out_.size() - text.size();
        consEnd_ = npos;
        halfPos_ = npos;
    }

    void bar() {
        if (halfPos_ != npos) {
            out_.erase(halfPos_, 1);
            halfPos_ = npos;
            clusterDone();
        } else if (!out_.empty() && out_.back() == kVowelA) {
            out_.back() = kVowelAa;
        } else {
            sign(kSignAa);
        }
    }

    // A vowel sign: joins the bar into o/au, and goes before an anusvara typed
    // ahead of it (the dot is drawn above, whatever order it was typed in).
    void sign(char32_t s) {
        std::size_t at = out_.size();
        if (at > 0 && out_[at - 1] == kAnusvara && clusterStart_ != npos && at - 1 > clusterStart_) --at;
        if (at > 0) {
            char32_t& prev = out_[at - 1];
            if (prev == kSignAa && (s == kSignE || s == kSignAi || s == kSignCandraO)) {
                prev = s == kSignE ? kSignO : s == kSignAi ? kSignAu : kSignCandraO;
                return;
            }
            if (prev == kVowelAa && (s == kSignE || s == kSignAi)) {
                prev = s == kSignE ? kVowelO : kVowelAu;
                return;
            }
            if (prev == kVowelE && s == kSignAi) {
                prev = kVowelAi;
                return;
            }
        }
        out_.insert(at, 1, s);
    }

    void raBelow(unsigned char byte) {
        if (consEnd_ == npos) return other(byte);
        out_.insert(consEnd_, U"\u094D\u0930");
        if (halfPos_ != npos && halfPos_ >= consEnd_) halfPos_ += 2;
        consEnd_ += 2;
    }

    void reph(unsigned char byte) {
        if (clusterStart_ == npos) return other(byte);
        out_.insert(clusterStart_, U"\u0930\u094D");
        if (halfPos_ != npos) halfPos_ += 2;
        if (consEnd_ != npos) consEnd_ += 2;
    }

    void other(unsigned char byte) {
        flushI();
        out_ += static_cast<char32_t>(byte);
        clusterStart_ = consEnd_ = halfPos_ = npos;
    }

    void clusterDone() {
        if (pendingI_) {
            out_ += kSignI;
            pendingI_ = false;
        }
    }

    void flushI() { clusterDone(); }

    std::u32string out_;
    std::size_t clusterStart_ = npos;
    std::size_t consEnd_ = npos;
    std::size_t halfPos_ = npos;
    bool pendingI_ = false;
};

std::string correctSlips(std::string text) {
    for (const Slip& slip : kSlips) {
        for (std::size_t at = text.find(slip.typed); at != std::string::npos;
             at = text.find(slip.typed, at + slip.meant.size())) {
            text.replace(at, slip.typed.size(), slip.meant);
        }
    }
    return text;
}

}  // namespace

std::string legacyToUnicode(const std::string& legacy) {
    Converter conv;
    for (char c : correctSlips(legacy)) conv.put(static_cast<unsigned char>(c));
    std::string out;
    for (char32_t c : conv.finish()) {
        // Bytes above 127 name no glyph of the code; keep them as Latin-1 text.
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace orvik
