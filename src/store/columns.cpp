/*
 * Converts a text field to and from the value its column holds, following its Kept rule; the
 * column-map templates call these for every string field they write or read.
 */
#include "store/columns.h"

#include "engine/values.h"
#include "store/scramble.h"

namespace orvik {

QVariant WriteText(const std::string& text, Kept kept) {
    switch (kept) {
        case Kept::Scrambled:
        case Kept::ScrambledNumber:
            // Both scrambled kinds are written the same way; they differ only when read back.
            return ScrambledBytes(text);
        case Kept::AsNumber:
            return NumberValue(text);
        case Kept::AsText:
        case Kept::AsGlyph:
            break;
    }
    return QString::fromStdString(text);
}

std::string ReadText(const QVariant& value, Kept kept) {
    switch (kept) {
        case Kept::Scrambled:
            return value.isNull() ? std::string() : UnscrambledText(value.toByteArray()).toStdString();
        case Kept::ScrambledNumber:
            // The number is printed with up to 15 significant digits, so "05" reads back as "5".
            return QString::number(NumberValue(UnscrambledText(value.toByteArray()).toStdString()), 'g', 15)
                .toStdString();
        case Kept::AsNumber: {
            // A number column as the window shows it ("78", never "78.0"); a
            // text that SQLite could not take as a number comes back as it is.
            if (value.isNull()) return {};
            bool ok = false;
            const double number = value.toDouble(&ok);
            // A value that comes back typed as a string stays text even when it parses: a stored
            // "078" keeps its leading zero, and "12a" comes back unchanged.
            if (ok && value.typeId() != QMetaType::QString)
                return QString::number(number, 'g', 15).toStdString();
            return value.toString().toStdString();
        }
        case Kept::AsText:
        case Kept::AsGlyph:
            break;
    }
    return value.isNull() ? std::string() : value.toString().toStdString();
}

}  // namespace orvik
