/*
 * Opens the Shodasavarga window over an accepted chart, once in English and once in Hindi, and
 * checks its grid against the table that BuildShodasavarga gives for the same chart, including the
 * vargottama column. It then chooses divisions through the combo box, a column header and a grid
 * cell, and checks both chart pictures after each choice. The helper rebuilds the expected South
 * cells and North houses from one division's signs. The style menu is triggered last, after all
 * the division choices.
 */
#include "ui/vedic/shodasavarga_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "ui/accepted_chart_fixture.h"
#include "ui/chart_pictures.h"
#include "ui/translation.h"
#include "vedic/shodasavarga.h"

namespace orvik {
namespace {

using testing::AcceptedChart;
using testing::CellText;

using Lines = std::vector<std::string>;

// Both pictures of division index d against the chart's table: the South
// cell of each sign lists Sun .. Ketu in that sign with the Lagna last; the
// North houses start at the ascendant's sign and list the planets of theirs.
void ExpectPicturesOfDivision(const FrmShodasavarga* w, const NameTables& names, int d) {
    SCOPED_TRACE("division index " + std::to_string(d));
    // signs is indexed by point: 0 to 8 are the nine planets and kShodasavargaAscendant is the
    // Lagna.
    const auto& signs = w->table().signs[static_cast<std::size_t>(d)];
    const std::string lagna = names.IsHindi() ? "lagna" : "Lagna";
    const ChartPicture& south = w->southPicture()->model();
    const ChartPicture& north = w->northPicture()->model();
    for (int s = 1; s <= 12; ++s) {
        Lines expected;
        for (int p = 0; p < 9; ++p)
            if (signs[static_cast<std::size_t>(p)] == s)
                expected.push_back(names.planetNames[static_cast<std::size_t>(p + 1)]);
        if (signs[kShodasavargaAscendant] == s) expected.push_back(lagna);
        EXPECT_EQ(south.Cell(s).planets.lines, expected) << "sign " << s;
    }
    int total = 0;
    for (int h = 1; h <= 12; ++h) {
        // Houses count on from the ascendant's sign and wrap past 12: with the ascendant in 11,
        // house 1 is (11+1-2)%12+1 = 11, house 2 is 12 and house 3 is 1.
        const int sign = (signs[kShodasavargaAscendant] + h - 2) % 12 + 1;
        EXPECT_EQ(north.Cell(h).heading.lines, Lines{std::to_string(sign)}) << "house " << h;
        total += static_cast<int>(north.Cell(h).planets.lines.size());
    }
    // Adds up the planet lines over all twelve houses, so a Lagna line or an extra body in any
    // house would push the total past 9.
    EXPECT_EQ(total, 9) << "the nine planets once each, no Uranus .. Pluto, no Lagna";
}

class ShodasavargaWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(ShodasavargaWindow, TableMarksAndPicturesOfTheChart) {
    AcceptedChart f(GetParam());
    // The style is set before the window opens, so the South picture is the one shown.
    f.state.chartStyle = "South";
    auto* w = f.Open<FrmShodasavarga>(window::Shodasavarga);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmShodasavarga");
    EXPECT_EQ(w->windowTitle(), Tr(QStringLiteral("Shodasavarga")));
    EXPECT_EQ(w->nameLabel()->text(), "Ravi 's Chart");
    EXPECT_TRUE(w->southPicture()->isVisible());

    // Every sign of every division, and the vargottama marks, from the chart.
    const ShodasavargaTable table = BuildShodasavarga(f.state.chart);
    // Columns are reached only through ColumnOf and kMarkColumn, so the test does not depend on
    // where the divisions sit.
    const QTableWidget* grid = w->grid();
    ASSERT_EQ(grid->rowCount(), 10);
    ASSERT_EQ(grid->columnCount(), 18);
    int marks = 0;
    for (int p = 0; p < kShodasavargaPoints; ++p) {
        for (int d = 0; d < kShodasavargaCount; ++d)
            EXPECT_EQ(CellText(grid, p, FrmShodasavarga::ColumnOf(d)),
                      QString::number(table.signs[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)]))
                << "point " << p << " division " << d;
        // Division 5 is D9, as the box's item 5 shows, so a point is vargottama when its rasi sign
        // equals its navamsa sign.
        const bool vargottama =
            table.signs[0][static_cast<std::size_t>(p)] == table.signs[5][static_cast<std::size_t>(p)];
        EXPECT_EQ(!CellText(grid, p, FrmShodasavarga::kMarkColumn).isEmpty(), vargottama) << "point " << p;
        marks += vargottama;
    }
    EXPECT_EQ(grid->horizontalHeaderItem(FrmShodasavarga::ColumnOf(12))->text(), "D30");
    EXPECT_EQ(grid->horizontalHeaderItem(FrmShodasavarga::kMarkColumn)->text(), Tr("Vargottama"));

    // Rasi first; the box, a column's caption and a cell choose a division.
    EXPECT_EQ(w->currentDivision(), 0);
    ExpectPicturesOfDivision(w, f.state.tables, 0);
    QComboBox* box = w->divisionBox();
    ASSERT_EQ(box->count(), 16);
    EXPECT_EQ(box->itemText(5), "D9 " + Tr("Navamsa"));
    // In Qt, setCurrentIndex does not emit activated, which fires only on user interaction, so the
    // test emits it itself.
    box->setCurrentIndex(5);
    emit box->activated(5);
    EXPECT_EQ(w->currentDivision(), 5);
    EXPECT_EQ(w->titleLabel()->text(), "D9 " + Tr("Navamsa"));
    ExpectPicturesOfDivision(w, f.state.tables, 5);
    // A header click has to move the box too, which keeps the box and the pictures in step.
    emit grid->horizontalHeader()->sectionClicked(FrmShodasavarga::ColumnOf(12));
    EXPECT_EQ(w->currentDivision(), 12);
    EXPECT_EQ(box->currentIndex(), 12);
    ExpectPicturesOfDivision(w, f.state.tables, 12);
    // grid() returns a const pointer, and a signal can only be emitted on a non-const object.
    emit const_cast<QTableWidget*>(grid)->cellClicked(3, FrmShodasavarga::ColumnOf(15));
    EXPECT_EQ(w->currentDivision(), 15);
    ExpectPicturesOfDivision(w, f.state.tables, 15);
    // The planet names' column and the marks' column choose nothing.
    emit const_cast<QTableWidget*>(grid)->cellClicked(3, 0);
    emit const_cast<QTableWidget*>(grid)->cellClicked(3, FrmShodasavarga::kMarkColumn);
    EXPECT_EQ(w->currentDivision(), 15);

    // The style menu follows and writes the shared style.
    w->findChild<QAction*>("mnuNorth")->trigger();
    EXPECT_EQ(f.state.chartStyle, "North");
    EXPECT_TRUE(w->northPicture()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, ShodasavargaWindow, ::testing::Values("english", "hindi"),
                         [](const ::testing::TestParamInfo<const char*>& instance) {
                             return std::string(instance.param);
                         });

}  // namespace
}  // namespace orvik
