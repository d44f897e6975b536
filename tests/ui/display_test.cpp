#include "ui/display.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QTableWidget>
#include <QTextLayout>
#include <cstdlib>

#include "ui/glyphs.h"

namespace orvik {
namespace {

// The glyphs a text shapes into in a font, over all the runs of its layout.
QList<QGlyphRun> shape(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

int glyphCount(const QString& text, const QFont& font) {
    int n = 0;
    for (const QGlyphRun& run : shape(text, font)) n += static_cast<int>(run.glyphIndexes().size());
    return n;
}

// Glyph 0 is the missing-glyph box in every font.
bool hasMissingGlyph(const QString& text, const QFont& font) {
    for (const QGlyphRun& run : shape(text, font)) {
        for (quint32 g : run.glyphIndexes()) {
            if (g == 0) return true;
        }
    }
    return false;
}

TEST(DisplayFonts, FollowTheLanguageTable) {
    struct Case {
        FontTarget target;
        const char* lang;
        QString family;
        int points;
    };
    const Case cases[] = {
        {FontTarget::Label, "english", "Tahoma", 8},
        {FontTarget::TextBox, "english", "Tahoma", 10},
        {FontTarget::GridCell, "english", "Verdana", 8},
        {FontTarget::Label, "hindi", "Lohit Devanagari", 12},
        {FontTarget::TextBox, "hindi", "Lohit Devanagari", 12},
        {FontTarget::GridCell, "hindi", "Lohit Devanagari", 12},
        // Only the exact value selects Hindi.
        {FontTarget::Label, "Hindi", "Tahoma", 8},
        {FontTarget::GridCell, "", "Verdana", 8},
    };
    for (const Case& c : cases) {
        const QFont f = DisplayFont(c.target, c.lang);
        EXPECT_EQ(f.families().value(0), c.family) << c.lang << int(c.target);
        EXPECT_EQ(f.pointSize(), c.points) << c.lang << int(c.target);
        EXPECT_FALSE(f.bold());
    }
    // The Windows faces are absent here: a free face follows each.
    EXPECT_EQ(DisplayFont(FontTarget::Label, "english").families().value(1), "DejaVu Sans");
    EXPECT_EQ(EnglishFont("fixedsys", 9).families().value(1), "DejaVu Sans Mono");
    EXPECT_EQ(EnglishFont("Wingdings", 11).families().value(0), "DejaVu Sans");
}

TEST(DisplayFonts, WidgetOperationsSetFontAndText) {
    QLabel label;
    label.setFont(QFont("DejaVu Sans", 20, QFont::Bold));
    SetLabelText(&label, "caMd`", std::string("hindi"));
    EXPECT_EQ(label.text(), QString::fromUtf8("चंद्र"));
    EXPECT_EQ(label.font().pointSize(), 12);
    EXPECT_FALSE(label.font().bold());

    QLineEdit box;
    SetTextBoxText(&box, "Sat(Retro)", QStringLiteral("english"));
    EXPECT_EQ(box.text(), "Sat(Retro)");
    EXPECT_EQ(box.font().pointSize(), 10);

    // The grid cell becomes (and stays) the current cell; its item is created.
    QTableWidget grid(5, 4);
    grid.setCurrentCell(0, 0);
    QTableWidgetItem* cell = SetGridCellFont(&grid, 3, 2, "hindi");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.currentColumn(), 2);
    EXPECT_EQ(grid.item(3, 2), cell);
    EXPECT_EQ(cell->font().families().value(0), "Lohit Devanagari");
    EXPECT_EQ(cell->font().pointSize(), 12);
    EXPECT_EQ(SetGridCellFont(&grid, 5, 0, "hindi"), nullptr);  // outside the grid
    SetGridCellText(&grid, 1, 1, "Saina", "hindi");
    EXPECT_EQ(grid.item(1, 1)->text(), QString::fromUtf8("शनि"));
}

TEST(DisplayText, ConvertsOnlyInHindi) {
    EXPECT_EQ(DisplayText("Saina", true), QString::fromUtf8("शनि"));
    EXPECT_EQ(DisplayText("Saina", false), "Saina");
    EXPECT_EQ(DisplayText("raSaI: ", QStringLiteral("hindi")), QString::fromUtf8("राशी: "));
    EXPECT_EQ(DisplayText("raSaI: ", std::string("hindi")), QString::fromUtf8("राशी: "));
    // A literal language is a language, not a true/false flag.
    EXPECT_EQ(DisplayText("Saina", "english"), "Saina");
    EXPECT_EQ(DisplayText("Saina", "hindi"), QString::fromUtf8("शनि"));
}

TEST(ZodiacGlyphs, CodesBecomeTheTwelveSymbols) {
    EXPECT_EQ(ZodiacGlyph(1), QString::fromUtf8("♈"));
    EXPECT_EQ(ZodiacGlyph(12), QString::fromUtf8("♓"));
    EXPECT_TRUE(ZodiacGlyph(0).isEmpty());
    EXPECT_TRUE(ZodiacGlyph(13).isEmpty());
    EXPECT_EQ(GlyphText("^"), QString::fromUtf8("♈"));
    EXPECT_EQ(GlyphText("i"), QString::fromUtf8("♓"));
    EXPECT_EQ(GlyphText("]^_i j"), QString::fromUtf8("]♈♉♓ j"));
}

TEST(InstalledFonts, DevanagariAndZodiacFacesAreFound) {
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::Devanagari).isEmpty());
    EXPECT_TRUE(QFontDatabase::families().contains("Lohit Devanagari"));

    const QRawFont symbols = QRawFont::fromFont(GlyphFont(12));
    ASSERT_TRUE(symbols.isValid());
    for (int sign = 1; sign <= 12; ++sign) {
        EXPECT_TRUE(symbols.supportsCharacter(ZodiacGlyph(sign).toUcs4().front())) << sign;
    }
    EXPECT_FALSE(hasMissingGlyph(GlyphText("^_`abcdefghi"), GlyphFont(12)));
}

// A Hindi label as a reader sees it: every character of the converted text is
// in the chosen Devanagari font, nothing shapes into a missing-glyph box, and
// the conjuncts form (चंद्र is three glyphs with one द्र cluster, not five).
TEST(HindiOnScreen, LabelShapesInTheDevanagariFont) {
    QLabel label;
    SetLabelText(&label, "caMd` magaMla bauQa", "hindi");
    EXPECT_EQ(label.text(), QString::fromUtf8("चंद्र मंगल बुध"));

    const QRawFont deva = QRawFont::fromFont(label.font(), QFontDatabase::Devanagari);
    ASSERT_TRUE(deva.isValid());
    for (char32_t c : label.text().toUcs4()) {
        if (c != U' ') {
            EXPECT_TRUE(deva.supportsCharacter(c)) << std::hex << unsigned(c);
        }
    }
    EXPECT_FALSE(hasMissingGlyph(label.text(), label.font()));
    EXPECT_LT(glyphCount(QString::fromUtf8("चंद्र"), label.font()), 5);

    label.adjustSize();
    const QImage image = label.grab().toImage();
    EXPECT_FALSE(image.isNull());
    // Set ORVIK_HINDI_PNG to a file name to look at the label.
    if (const char* png = std::getenv("ORVIK_HINDI_PNG")) image.save(QString::fromLocal8Bit(png));
}

}  // namespace
}  // namespace orvik
