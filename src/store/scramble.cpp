/*
 * XOR-scrambles text byte by byte with a key that depends on each byte's position. Because the
 * operation is its own inverse, ScrambledBytes and UnscrambledText both run the same ScrambleText,
 * one to produce a BLOB and one to read it back.
 */
#include "store/scramble.h"

namespace orvik {

std::optional<std::string> ScrambleText(std::string_view text) {
    if (!CanScramble(text)) return std::nullopt;
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Byte 0 gets key 8 and byte 247 gets key 255. The length check above keeps every key
        // within one byte.
        const auto key = static_cast<unsigned char>(i + 1 + kScrambleOffset);
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^ key);
    }
    return out;
}

QByteArray ScrambledBytes(std::string_view text) {
    const std::optional<std::string> scrambled = ScrambleText(text);
    if (!scrambled || scrambled->empty()) return QByteArray("", 0);
    return QByteArray(scrambled->data(), static_cast<qsizetype>(scrambled->size()));
}

QString UnscrambledText(const QByteArray& stored) {
    const std::optional<std::string> plain =
        ScrambleText(std::string_view(stored.constData(), static_cast<std::size_t>(stored.size())));
    if (!plain) return QString();
    return QString::fromStdString(*plain);
}

}  // namespace orvik
