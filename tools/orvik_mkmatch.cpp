// Writes the marriage-match point table computed from the eight kootas.
//
//   orvik_mkmatch POINTS.tsv [BREAKDOWN.tsv]
//   orvik_mkmatch --pair GIRL BOY
//
// POINTS.tsv is the seed file of table links1 that the database builder
// loads (data/match_points.tsv); BREAKDOWN.tsv lists every pair with its
// eight koota scores (data/match_breakdown.tsv). --pair prints the scores of
// one girl segment and one boy segment (1..36). The build does not run this
// tool; its output is committed and a test checks it is current.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vedic/ashtakoota.h"

namespace {

int Usage() {
    std::fputs(
        "usage: orvik_mkmatch POINTS.tsv [BREAKDOWN.tsv]\n"
        "       orvik_mkmatch --pair GIRL BOY   (star segments 1..36)\n",
        stderr);
    return 2;
}

bool Write(const char* path, const std::string& text) {
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) {
        std::fprintf(stderr, "orvik_mkmatch: cannot write %s\n", path);
        return false;
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !ok) {
        std::fprintf(stderr, "orvik_mkmatch: cannot write %s\n", path);
        return false;
    }
    return true;
}

int Segment(const char* text) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && n >= 1 && n <= orvik::kStarSegments ? static_cast<int>(n) : 0;
}

int PrintPair(int girl, int boy) {
    const orvik::KootaScores s = orvik::ScoreKootas(girl, boy);
    const orvik::SegmentParts g = orvik::PartsOfSegment(girl), b = orvik::PartsOfSegment(boy);
    std::printf("girl segment %d (rasi %d, nakshatra %d), boy segment %d (rasi %d, nakshatra %d)\n", girl,
                g.rasi, g.nakshatra, boy, b.rasi, b.nakshatra);
    for (int k = 0; k < orvik::kKootaCount; ++k) {
        const auto koota = static_cast<orvik::Koota>(k);
        std::printf("  %-12s %4.1f of %g\n", orvik::KootaKey(koota), s[koota], orvik::KootaMaximum(koota));
    }
    std::printf("  %-12s %4.1f, table points %d\n", "total", s.Total(), s.TablePoints());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--pair") {
        const int girl = Segment(argv[2]), boy = Segment(argv[3]);
        if (girl == 0 || boy == 0) return Usage();
        return PrintPair(girl, boy);
    }
    if (argc < 2 || argc > 3 || argv[1][0] == '-') return Usage();
    if (!Write(argv[1], orvik::MatchPointsSeed())) return 1;
    if (argc == 3 && !Write(argv[2], orvik::MatchBreakdown())) return 1;
    return 0;
}
