/*
 * Drives the marriage-match window over a database holding two stored birth records, with the
 * window's clock fixed. A person is chosen by setting the form's fields or picking a stored name,
 * then made girl or boy by Accept; the window computes each Moon, nakshatra and rasi, and Match
 * Points looks up the pair's points in the links1 table, shows the eight koota scores and a
 * verdict, and colours both. The tests compare these with the library's own computations, read
 * links1 directly by row position, and cover the opening state, the messages for refused or
 * incomplete input, zones and daylight, the hour list, and printing to PDF.
 */
#include "ui/vedic/match_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <optional>

#include "chart/compute.h"
#include "store/requests.h"
#include "ui/accepted_chart_fixture.h"
#include "ui/glyphs.h"
#include "ui/pdf_tools.h"
#include "ui/translation.h"
#include "vedic/ashtakoota.h"
#include "vedic/match.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

using testing::AcceptedChart;
using testing::BirthRequest;

// Colours of a good verdict, the girl's sign symbol, and of a poor verdict.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// A girl born where the place master has no entry: her record's own place
// columns are used.
ChartRequest Anita() {
    // Born at 9:15 PM with daylight in force, under an eminent flag; her own longitude and
    // latitude stand in for the place master.
    ChartRequest r = BirthRequest("Anita", 5, 3, 1980);
    r.lastName = "Sharma";
    r.hour = "9";
    r.minute = "15";
    r.am = false;
    r.pm = true;
    r.daylight = true;
    r.eminent = true;
    r.place = "Ranipur Kalan Village";
    r.state = "Madhya Pradesh";
    r.longDeg = "75";
    r.longMin = "50";
    r.latDeg = "22";
    r.latMin = "43";
    return r;
}
ChartRequest Ravi() { return BirthRequest("Ravi", 15, 8, 1975); }

// The window on a database with the two stored birth records, opened at a
// fixed moment.
struct MatchFixture : AcceptedChart {
    // The clock is fixed so the fields filled from "now" at opening are known; the default moment
    // is 12:07 on 1 June 2024.
    explicit MatchFixture(const char* language, QDateTime now = QDateTime(QDate(2024, 6, 1), QTime(12, 7)))
        : AcceptedChart(language) {
        state.clock.Set([now] { return now; });
        // Records are stored only when the fixture has a database; both must be stored as new
        // records.
        if (state.db) {
            EXPECT_EQ(StoreRequest(*state.db, Ravi()), StoreResult::Stored);
            EXPECT_EQ(StoreRequest(*state.db, Anita()), StoreResult::Stored);
        }
    }
    FrmMarriageMatchPoints* Open() { return AcceptedChart::Open<FrmMarriageMatchPoints>(window::Match); }

    // The points links1 holds for a pair of segments, read on its own.
    std::optional<double> Links1(int girlSegment, int boySegment) {
        // Reads the table by position: rows ordered by rowid form a 36 by 36 grid, girl segment
        // major, so girl 2 with boy 1 is offset (2 - 1) * 36 + 0 = 36, the 37th row. A failed
        // query or a missing row gives no value.
        QSqlQuery q(state.db->connection());
        q.prepare(QStringLiteral("SELECT points FROM links1 ORDER BY rowid LIMIT 1 OFFSET ?"));
        q.addBindValue((girlSegment - 1) * 36 + boySegment - 1);
        if (!q.exec() || !q.next()) return std::nullopt;
        return q.value(0).toDouble();
    }
    bool SetLinks1(int girlSegment, int boySegment, int points) {
        QSqlQuery q(state.db->connection());
        // Writes the row at the same position as Links1 reads, found by a subquery on rowid order.
        q.prepare(
            QStringLiteral("UPDATE links1 SET points = ? WHERE rowid = (SELECT rowid FROM links1 ORDER BY "
                           "rowid LIMIT 1 OFFSET ?)"));
        q.addBindValue(points);
        q.addBindValue((girlSegment - 1) * 36 + boySegment - 1);
        // Succeeds only if exactly one row was changed.
        return q.exec() && q.numRowsAffected() == 1;
    }
};

template <typename T>
T* Child(QWidget* w, const char* name) {
    // Finds a child widget by object name and type; a missing one is a non-fatal failure and comes
    // back null.
    T* child = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}
QString Text(QWidget* w, const char* name) {
    // Line edits are tried first, then combo boxes by their current text; a name matching neither
    // records a failure and gives an empty string.
    if (auto* box = w->findChild<QLineEdit*>(QLatin1String(name))) return box->text();
    if (auto* combo = w->findChild<QComboBox*>(QLatin1String(name))) return combo->currentText();
    ADD_FAILURE() << "no box " << name;
    return {};
}
// The colour a box paints its text with, which the window sets through the palette.
QColor TextColour(QWidget* w) { return w->palette().color(QPalette::Text); }

// A click on a name of the list.
void ChooseName(FrmMarriageMatchPoints* w, const QString& name) {
    auto* combo = Child<QComboBox>(w, "cmbFname");
    const int index = combo->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    // Setting the index from code does not emit textActivated, so the signal is emitted by hand to
    // make the window react as to a user's choice.
    combo->setCurrentIndex(index);
    emit combo->textActivated(name);
}
void ChoosePlace(FrmMarriageMatchPoints* w, const QString& place) {
    auto* combo = Child<QComboBox>(w, "cmbPlace");
    // An unknown place gives index -1, which clears the selection before the signal is sent.
    combo->setCurrentIndex(combo->findText(place));
    emit combo->textActivated(place);
}
// Chooses the person and the stored name, then Accept.
bool AcceptAs(FrmMarriageMatchPoints* w, bool girl, const QString& name) {
    Child<QRadioButton>(w, girl ? "optGirl" : "optBoy")->setChecked(true);
    ChooseName(w, name);
    Child<QPushButton>(w, "cmdAccept")->click();
    // A person counts as made when Accept left a nakshatra on the chosen side.
    return !(girl ? w->girl() : w->boy()).nakshatra.empty();
}

// The Moon and its names as the window should find them for a stored
// request: KP (the window's method at opening), the stored request's own zone.
MoonStar Expected(NameTables& tables, ChartRequest r, double* moon = nullptr) {
    // The window opens on the KP method, so the expected Moon is computed the same way, whatever
    // method the stored request named.
    r.optKP = true;
    r.optVedic = false;
    const MoonOfRequest m = computeMoonOfRequest(r);
    EXPECT_TRUE(m.ok) << m.message;
    if (moon) *moon = m.moon;
    // Names are looked up from the Moon's longitude in the given tables, so they follow the
    // tables' language.
    return MoonStarOf(tables, m.moon);
}

class MatchWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(MatchWindow, FromOpeningToTheVerdict) {
    MatchFixture f(GetParam());
    // The main window's request and zone are kept to show later that nothing in this window
    // changes them.
    const ChartRequest mainRequest = f.state.request;
    const double mainZone = f.state.chart.zone;
    auto* w = f.Open();
    ASSERT_NE(w, nullptr);

    // --- Opening: the window, its frames and lists.
    EXPECT_EQ(w->objectName(), "frmMarriageMatchPoints");
    EXPECT_EQ(w->windowTitle(), Tr(QStringLiteral("Marriage Match Points Based on Stars of Girl and Boy")));
    EXPECT_EQ(Child<QLabel>(w, "lblHeadline")->text(),
              Tr(QStringLiteral("Marriage Match Points based on 36 points")));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "a fixed-size dialog";
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(f.dialogs.Calls().empty()) << f.dialogs.Messages().join('|').toStdString();
    const std::pair<const char*, const char*> frames[] = {{"fraName", "Name"},
                                                          {"fraDateTime", "Date && Time"},
                                                          {"fraPlace", "Place"},
                                                          {"fraChartType", "Type of Chart"},
                                                          {"fraMethod", "Method of Prediction"},
                                                          {"fraGirl", "Girl"},
                                                          {"fraBoy", "Boy"}};
    for (const auto& [name, title] : frames)
        EXPECT_EQ(Child<QGroupBox>(w, name)->title(), Tr(QString(title)));
    // The chart type frame is disabled, so the birth chart type stays as checked.
    EXPECT_FALSE(Child<QGroupBox>(w, "fraChartType")->isEnabled());
    for (const auto& [name, checked] : {std::pair{"optBirth", true},
                                        {"optHorary", false},
                                        {"optKPhorary", false},
                                        {"optVedic", false},
                                        {"optKP", true},
                                        {"optGirl", true},
                                        {"optBoy", false}})
        EXPECT_EQ(Child<QRadioButton>(w, name)->isChecked(), checked) << name;
    EXPECT_EQ(Child<QRadioButton>(w, "optKP")->text(), "KP ");
    for (const auto& [name, first, last] : {std::tuple{"cmbDay", 1, 31},
                                            {"cmbMon", 1, 12},
                                            {"cmbYear", 1900, 2100},
                                            {"cmbHour", 1, 12},
                                            {"cmbMin", 0, 59},
                                            {"cmbLongDeg", 0, 179},
                                            {"cmbLongMin", 0, 59},
                                            {"cmbLatDeg", 0, 79},
                                            {"cmbLatMin", 0, 59}}) {
        auto* combo = Child<QComboBox>(w, name);
        // Each list holds every value from first to last, one item per value: 1900 to 2100 is 201
        // items.
        EXPECT_EQ(combo->count(), last - first + 1) << name;
        EXPECT_EQ(combo->itemText(0), QString::number(first)) << name;
        EXPECT_EQ(combo->itemText(combo->count() - 1), QString::number(last)) << name;
    }
    // The stored birth names, sorted; the first one loaded (its last name
    // and eminent flag) with the date and time of now at Hyderabad, whose
    // zone at that moment sets the zone and "Day Light" (the record's daylight
    // flag comes back with its own moment, below).
    auto* names = Child<QComboBox>(w, "cmbFname");
    EXPECT_EQ(names->toolTip(), Tr(QStringLiteral("First name and Last name")));
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->itemText(0), "Anita");
    EXPECT_EQ(names->itemText(1), "Ravi");
    EXPECT_EQ(names->currentText(), "Anita");
    EXPECT_EQ(Text(w, "txtLast"), "Sharma");
    EXPECT_FALSE(Child<QCheckBox>(w, "chkDaylight")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(w, "optEminent")->isChecked());
    // The eminent box shows the loaded record's flag but cannot be changed.
    EXPECT_FALSE(Child<QCheckBox>(w, "optEminent")->isEnabled());
    // 12:07 on 1 June 2024: noon shows as 0 PM.
    for (const auto& [name, text] : {std::pair{"cmbDay", "1"},
                                     {"cmbMon", "6"},
                                     {"cmbYear", "2024"},
                                     {"cmbHour", "0"},
                                     {"cmbMin", "7"},
                                     {"cmbPlace", "Hyderabad"},
                                     {"txtState", "Telangana"},
                                     {"txtCont", "India"},
                                     {"cmbLongDeg", "78"},
                                     {"cmbLongMin", "27"},
                                     {"cmbEW", "E"},
                                     {"cmbLatDeg", "17"},
                                     {"cmbLatMin", "23"},
                                     {"cmbNS", "N"},
                                     {"Text2", "+5"},
                                     {"Text3", "30"}})
        EXPECT_EQ(Text(w, name), text) << name;
    EXPECT_TRUE(Child<QRadioButton>(w, "optPM")->isChecked());
    // The zone boxes' +5 and 30 minutes give 5.5 hours.
    EXPECT_FLOAT_EQ(w->zone(), 5.5f);
    // The links1 table was read at opening without error.
    EXPECT_TRUE(w->tableLoad().ok);
    auto* points = Child<QLineEdit>(w, "txtMatchPoints");
    EXPECT_EQ(points->toolTip(), Tr(QStringLiteral("Match points out of 36")));
    EXPECT_TRUE(points->text().isEmpty());
    auto* verdict = Child<QLabel>(w, "lblVerdict");
    EXPECT_TRUE(verdict->isHidden());

    // --- A place, then a stored name whose place is not in the master: the
    // window's fields and zone change, the main window's request does not.
    ChoosePlace(w, "Hyderabad (Sindh, Pakistan)");
    // Choosing the Pakistani Hyderabad replaces the country and zone: +5 hours and 0 minutes give
    // 5.0.
    EXPECT_EQ(Text(w, "txtCont"), "Pakistan");
    EXPECT_EQ(Text(w, "Text2"), "+5");
    EXPECT_EQ(Text(w, "Text3"), "0");
    EXPECT_FLOAT_EQ(w->zone(), 5.0f);
    // Choosing the stored name again loads her record's own moment and place over the fields, with
    // the zone and daylight flag it was stored with.
    ChooseName(w, "Anita");
    for (const auto& [name, text] : {std::pair{"cmbDay", "5"},
                                     {"cmbMon", "3"},
                                     {"cmbYear", "1980"},
                                     {"cmbHour", "9"},
                                     {"cmbMin", "15"},
                                     {"cmbPlace", "Ranipur Kalan Village"},
                                     {"txtState", "Madhya Pradesh"},
                                     {"cmbLongDeg", "75"},
                                     {"cmbLongMin", "50"},
                                     {"cmbLatDeg", "22"},
                                     {"cmbLatMin", "43"},
                                     {"Text2", "+5"},
                                     {"Text3", "30"}})
        EXPECT_EQ(Text(w, name), text) << name;
    EXPECT_FLOAT_EQ(w->zone(), 5.5f);
    EXPECT_TRUE(Child<QCheckBox>(w, "chkDaylight")->isChecked());
    // Loading records in this window leaves the main window's request as it was.
    EXPECT_EQ(f.state.request.place, mainRequest.place);
    EXPECT_EQ(f.state.request.name, mainRequest.name);
    EXPECT_FLOAT_EQ(f.state.request.zone, mainRequest.zone);

    // --- The girl, then the boy.
    ASSERT_TRUE(AcceptAs(w, true, "Anita"));
    double girlMoon = 0;
    // The girl's expected Moon and names come from her stored request computed by the KP method.
    const MoonStar girl = Expected(f.state.tables, Anita(), &girlMoon);
    EXPECT_EQ(w->girl().moon, girlMoon);
    EXPECT_EQ(Text(w, "txtGirlName"), "Anita Sharma");
    EXPECT_EQ(Text(w, "txtGirlDate"), "5/3/1980");
    // The time is shown as hour:minute followed by two spaces and AM or PM.
    EXPECT_EQ(Text(w, "txtGirlTime"), "9:15  PM");
    EXPECT_EQ(Text(w, "txtGirlNakshatra"), f.Shown(girl.nakshatra));
    EXPECT_EQ(Text(w, "txtGirlRasi"), f.Shown(girl.rasi));
    EXPECT_EQ(Child<QLabel>(w, "lblGirlSymbol")->text(), ZodiacGlyph(girl.rasiNumber));
    EXPECT_EQ(Child<QLabel>(w, "lblGirlSymbol")->palette().color(QPalette::WindowText), kBlue);
    for (const char* box : {"txtGirlNakshatra", "txtGirlRasi"})
        EXPECT_EQ(Child<QLineEdit>(w, box)->font().families(),
                  DisplayFont(FontTarget::TextBox, f.lang()).families());
    EXPECT_TRUE(Text(w, "txtBoyNakshatra").isEmpty());

    ASSERT_TRUE(AcceptAs(w, false, "Ravi"));
    const MoonStar boy = Expected(f.state.tables, Ravi());
    EXPECT_EQ(Text(w, "txtBoyName"), "Ravi Rao");
    EXPECT_EQ(Text(w, "txtBoyDate"), "15/8/1975");
    EXPECT_EQ(Text(w, "txtBoyTime"), "10:30  AM");
    EXPECT_EQ(Text(w, "txtBoyNakshatra"), f.Shown(boy.nakshatra));
    EXPECT_EQ(Text(w, "txtBoyRasi"), f.Shown(boy.rasi));
    EXPECT_EQ(Child<QLabel>(w, "lblBoySymbol")->text(), ZodiacGlyph(boy.rasiNumber));
    // The boy's symbol is navy, distinct from the girl's blue.
    EXPECT_EQ(Child<QLabel>(w, "lblBoySymbol")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(Text(w, "txtGirlName"), "Anita Sharma") << "the girl's frame stays";

    // --- The points and the verdict.
    ASSERT_NE(girl.segment, 0);
    ASSERT_NE(boy.segment, 0);
    const std::optional<double> stored = f.Links1(girl.segment, boy.segment);
    ASSERT_TRUE(stored.has_value());
    Child<QPushButton>(w, "cmdMatchPoints")->click();
    EXPECT_TRUE(f.dialogs.Calls().empty()) << f.dialogs.Messages().join('|').toStdString();
    EXPECT_EQ(points->text(), QString::number(*stored));
    // A pair scores as good from 18 points up, so 18 is recommendable and 17 is not.
    const bool good = *stored >= 18;
    EXPECT_FALSE(verdict->isHidden());
    EXPECT_EQ(verdict->text(),
              good ? "Marriage Match is recommandable" : "Marriage Match is not recommandable");
    EXPECT_EQ(TextColour(points), good ? kBlue : kRed);
    EXPECT_EQ(verdict->palette().color(QPalette::WindowText), good ? kBlue : kRed);
    // Each person's Mangal dosha from the whole chart of their Accept.
    for (const auto& [label, person, other, who] :
         {std::tuple{"lblGirlDosha", &w->girl(), &w->boy(), "Girl: "},
          std::tuple{"lblBoyDosha", &w->boy(), &w->girl(), "Boy: "}}) {
        auto* line = Child<QLabel>(w, label);
        EXPECT_TRUE(line->isVisible()) << label;
        EXPECT_EQ(line->text(),
                  Tr(QString::fromLatin1(who) + QString::fromStdString(MangalDoshaText(
                                                    person->dosha, other->dosha, f.state.IsHindi()))));
        // Recomputes the person's chart from the request kept at Accept; Mars's longitude gives
        // the sign that the dosha was judged from, e.g. 95 degrees gives sign 4.
        const MoonOfRequest chart = computeMoonOfRequest(person->request);
        ASSERT_TRUE(chart.ok);
        EXPECT_EQ(person->dosha.marsSign, static_cast<int>(chart.mars / 30.0) + 1) << label;
    }

    // The eight kootas under the total, each with its maximum, and the total.
    const KootaScores kootas = ScoreKootas(girl.segment, boy.segment);
    EXPECT_EQ(w->kootas().points, kootas.points);
    QTableWidget* grid = w->kootaGrid();
    // One row per koota and a last row for the total.
    ASSERT_EQ(grid->rowCount(), kKootaCount + 1);
    const char* kootaNames[] = {"Varna", "Vashya", "Tara", "Yoni", "Graha Maitri", "Gana", "Bhakoot", "Nadi"};
    for (int k = 0; k < kKootaCount; ++k) {
        EXPECT_EQ(grid->item(k, 0)->text(), kootaNames[k]);
        EXPECT_EQ(grid->item(k, 1)->text().toDouble(), kootas.points[static_cast<std::size_t>(k)])
            << kootaNames[k];
        // Column 2 holds k + 1, the maxima 1 to 8 of the kootas, which add to 36.
        EXPECT_EQ(grid->item(k, 2)->text(), QString::number(k + 1));
    }
    EXPECT_EQ(grid->item(kKootaCount, 1)->text().toDouble(), kootas.Total());
    // links1 holds each pair's koota total rounded down to a whole number.
    EXPECT_EQ(std::floor(kootas.Total()), *stored) << "the table's entry is the total rounded down";

    // The print carries both persons and the kootas, and no buttons.
    QTemporaryDir dir;
    // The save dialog is answered with a name without extension; the window writes it as
    // match.pdf.
    f.dialogs.QueueSaveFile(dir.filePath("match"));
    Child<QPushButton>(w, "cmdPrintPdf")->click();
    // pdftotext with "-" writes the text to standard output; NFKC normalisation folds
    // compatibility characters, so the PDF's text compares with plain strings.
    const QString printed = testing::RunTool("pdftotext", {dir.filePath("match.pdf"), "-"})
                                .normalized(QString::NormalizationForm_KC);
    // In Hindi the header's words are Hindi (read back from the PDF without
    // their conjuncts): the names, moments and places are looked for there.
    QStringList expectedTexts = {QString("Anita Sharma \u00B7 5/3/1980 9:15 PM \u00B7 Ranipur Kalan Village"),
                                 QString("Ravi Rao \u00B7 15/8/1975 10:30 AM"), QString("1/6/2024 12:07 PM"),
                                 QString("Graha Maitri"), QString("Bhakoot")};
    if (!f.state.IsHindi())
        expectedTexts
            << QString(
                   "Girl: Anita Sharma \u00B7 5/3/1980 9:15 PM \u00B7 Ranipur Kalan Village \u00B7 Birth "
                   "chart")
            << QString("Boy: Ravi Rao \u00B7 15/8/1975 10:30 AM") << QString("Printed 1/6/2024 12:07 PM");
    for (const QString& expected : expectedTexts)
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n" << printed.toStdString();
    // The caption of a button must not appear in the print.
    EXPECT_FALSE(printed.contains("Mach Points"));
    EXPECT_TRUE(printed.contains(f.state.IsHindi() ? QString("दोष") : QString("Mangal dosha")))
        << "the print carries each person's dosha\n"
        << printed.toStdString();

    // The other language, switched after Accept, scores the same pair.
    const std::string other = f.state.IsHindi() ? "english" : "hindi";
    // Switching the name tables after Accept must not change the score, since it is looked up from
    // the segments kept at Accept.
    LoadNameTables(f.state.tables, other);
    Child<QPushButton>(w, "cmdMatchPoints")->click();
    EXPECT_EQ(points->text(), QString::number(*stored)) << "after switching to " << other;
    EXPECT_EQ(w->kootas().points, kootas.points);
    // The test's own language is restored for the remaining checks.
    LoadNameTables(f.state.tables, GetParam());

    // --- Back: closed and the main window shown, its chart left alone (it is
    // not recomputed from fields that may not be accepted).
    EXPECT_EQ(f.state.chart.zone, mainZone) << "the current chart is not touched";
    Child<QPushButton>(w, "cmdBack")->click();
    // Processing events delivers the window's deletion, so it is no longer listed as opened.
    QApplication::processEvents();
    EXPECT_EQ(f.state.OpenedWindow(window::Match), nullptr);
    EXPECT_EQ(f.mainWindowShown, 1);
    // Back leaves the main chart unmarked as stale, so it is not recomputed.
    EXPECT_FALSE(f.state.chartStale);
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchWindow, ::testing::Values("english", "hindi"),
                         [](const auto& language) { return std::string(language.param); });

// The edge cases of the window, each on a fresh window over the two stored
// records (Anita as the girl, Ravi as the boy).
TEST(MatchWindowEdges, MessagesFramesDaylightAndVerdictColours) {
    struct Case {
        const char* what = "";
        // Applied through SetLinks1 on a new fixture, before the window opens and reads the table.
        std::optional<int> pairPoints = {};  // links1 value of Anita x Ravi, set before opening
        std::function<void(FrmMarriageMatchPoints*)> run = {};
        QStringList messages = {};  // the boxes shown, in order
        bool girlFilled = false;
        bool boyFilled = false;
        QString points = {};   // the points box afterwards
        QString verdict = {};  // empty: hidden
        QColor colour = {};
        std::function<void(FrmMarriageMatchPoints*)> check = {};
    };
    // Each case builds its actions from these: match clicks Match Points, and both accepts Anita
    // as girl and Ravi as boy before matching.
    const auto match = [](FrmMarriageMatchPoints* w) { Child<QPushButton>(w, "cmdMatchPoints")->click(); };
    const auto both = [&](FrmMarriageMatchPoints* w) {
        AcceptAs(w, true, "Anita");
        AcceptAs(w, false, "Ravi");
        match(w);
    };
    const Case cases[] = {
        {.what = "both frames empty: the girl's message first", .run = match, .messages = {kMsgGirlDetails}},
        {.what = "only the boy: the girl's message",
         .run =
             [&](auto* w) {
                 AcceptAs(w, false, "Ravi");
                 match(w);
             },
         .messages = {kMsgGirlDetails},
         .boyFilled = true},
        {.what = "only the girl: the boy's message",
         .run =
             [&](auto* w) {
                 AcceptAs(w, true, "Anita");
                 match(w);
             },
         .messages = {kMsgBoyDetails},
         .girlFilled = true},
        {.what = "Accept with the name hint: message, focus, both frames unchanged",
         .run =
             [&](auto* w) {
                 both(w);
                 auto* names = Child<QComboBox>(w, "cmbFname");
                 // An empty selection with the hint as edit text is what the box shows with no
                 // name entered, which Accept refuses.
                 names->setCurrentIndex(-1);
                 names->setEditText("Enter First Name");
                 Child<QRadioButton>(w, "optBoy")->setChecked(true);
                 Child<QPushButton>(w, "cmdAccept")->click();
             },
         .messages = {" Enter Name Or Question !"},
         .girlFilled = true,
         .boyFilled = true,
         .check =
             [](auto* w) {
                 EXPECT_EQ(w->focusWidget(), Child<QComboBox>(w, "cmbFname"));
                 EXPECT_EQ(Text(w, "txtGirlName"), "Anita Sharma");
                 EXPECT_EQ(Text(w, "txtBoyName"), "Ravi Rao");
                 EXPECT_EQ(Text(w, "txtBoyTime"), "10:30  AM");
             }},
        {.what = "Accept twice with daylight: the same Moon, the zone unchanged",
         .run =
             [&](auto* w) {
                 AcceptAs(w, false, "Ravi");
                 // With daylight checked, Accept adds the daylight hour to the zone used for the
                 // computation; the second Accept below shows the shown zone is not changed by it.
                 Child<QCheckBox>(w, "chkDaylight")->setChecked(true);
                 Child<QPushButton>(w, "cmdAccept")->click();
             },
         .boyFilled = true,
         .check =
             [](auto* w) {
                 const double first = w->boy().moon;
                 Child<QPushButton>(w, "cmdAccept")->click();
                 EXPECT_EQ(w->boy().moon, first);
                 EXPECT_FLOAT_EQ(w->zone(), 5.5f);
                 EXPECT_EQ(Text(w, "Text2"), "+5");
                 // East of Greenwich the daylight hour is one more hour of zone.
                 ChartRequest shifted = Ravi();
                 shifted.zone = 6.5f;
                 // The Moon of the daylight Accept matches Ravi's request at zone 6.5 and not at
                 // his stored 5.5.
                 EXPECT_EQ(first, computeMoonOfRequest(shifted).moon);
                 EXPECT_NE(first, computeMoonOfRequest(Ravi()).moon);
             }},
        {.what = "18 points: blue, recommendable",
         .pairPoints = 18,
         .run = both,
         .girlFilled = true,
         .boyFilled = true,
         .points = "18",
         .verdict = kRecommendable,
         .colour = kBlue},
        {.what = "17 points: red, not recommendable",
         .pairPoints = 17,
         .run = both,
         .girlFilled = true,
         .boyFilled = true,
         .points = "17",
         .verdict = kNotRecommendable,
         .colour = kRed},
        {.what = "a new Accept empties the points and hides the verdict",
         .pairPoints = 36,
         .run =
             [&](auto* w) {
                 both(w);
                 EXPECT_EQ(Text(w, "txtMatchPoints"), "36");
                 // Accepting again after a score clears the points box and hides the verdict.
                 Child<QPushButton>(w, "cmdAccept")->click();
             },
         .girlFilled = true,
         .boyFilled = true},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchFixture f("english");
        // The pair's segments come from Expected, so the row written is the one the window reads
        // for Anita and Ravi.
        if (c.pairPoints) {
            NameTables& t = f.state.tables;
            ASSERT_TRUE(
                f.SetLinks1(Expected(t, Anita()).segment, Expected(t, Ravi()).segment, *c.pairPoints));
        }
        auto* w = f.Open();
        ASSERT_NE(w, nullptr);
        c.run(w);
        EXPECT_EQ(f.dialogs.Messages(), c.messages);
        EXPECT_EQ(!Text(w, "txtGirlNakshatra").isEmpty(), c.girlFilled);
        EXPECT_EQ(!Text(w, "txtBoyNakshatra").isEmpty(), c.boyFilled);
        auto* points = Child<QLineEdit>(w, "txtMatchPoints");
        auto* verdict = Child<QLabel>(w, "lblVerdict");
        EXPECT_EQ(points->text(), c.points);
        // An empty expected verdict means the verdict label stays hidden; only a shown verdict has
        // its text and colours checked.
        EXPECT_EQ(verdict->isHidden(), c.verdict.isEmpty());
        if (!c.verdict.isEmpty()) {
            EXPECT_EQ(verdict->text(), c.verdict);
            EXPECT_EQ(TextColour(points), c.colour);
            EXPECT_EQ(verdict->palette().color(QPalette::WindowText), c.colour);
        }
        if (c.check) c.check(w);
    }
}

// A place with a zone id gives the zone and "Day Light" in force at the
// window's own moment, followed as the user changes the date; a record keeps
// what it was stored with.
TEST(MatchWindowZone, ThePlacesZoneAtTheWindowsOwnDate) {
    MatchFixture f("english");
    auto* w = f.Open();
    ASSERT_NE(w, nullptr);
    Child<QRadioButton>(w, "optBoy")->setChecked(true);
    ChooseName(w, "Ravi");  // Hyderabad, 15 August 1975, 10:30 AM, stored without daylight
    auto* year = Child<QComboBox>(w, "cmbYear");
    year->setCurrentIndex(year->findText("1943"));
    // Changing the year re-evaluates the place's zone for the new date: in 1943 it is still +5:30,
    // with daylight in force.
    emit year->textActivated("1943");  // India's war time: +5:30 and one hour of daylight
    EXPECT_TRUE(Child<QCheckBox>(w, "chkDaylight")->isChecked());
    EXPECT_EQ(Text(w, "Text2"), "+5");
    EXPECT_EQ(Text(w, "Text3"), "30");
    EXPECT_FLOAT_EQ(w->zone(), 5.5f);
    // Accept computes with the daylight flag set by the zone change, so the Moon matches the
    // request with year 1943 and daylight.
    ASSERT_TRUE(w->Accept());
    ChartRequest war = Ravi();
    war.year = "1943";
    war.daylight = true;
    double warMoon = 0;
    Expected(f.state.tables, war, &warMoon);
    EXPECT_EQ(w->boy().moon, warMoon);
    // Chosen again, the record comes back as stored.
    ChooseName(w, "Ravi");
    EXPECT_FALSE(Child<QCheckBox>(w, "chkDaylight")->isChecked());
    EXPECT_EQ(Text(w, "cmbYear"), "1975");
}

// The hour list counts the clock's hours from 0: noon and midnight show 0.
TEST(MatchWindowOpening, HourOfNow) {
    // Clock times with the hour, minute and AM/PM the window must show: 13:30 shows as 1 PM and
    // 12:00 as 0 PM.
    const struct {
        QTime now;
        const char* hour;
        bool pm;
        const char* minute;
    } cases[] = {{QTime(0, 0), "0", false, "0"},   {QTime(0, 59), "0", false, "59"},
                 {QTime(11, 5), "11", false, "5"}, {QTime(12, 0), "0", true, "0"},
                 {QTime(13, 30), "1", true, "30"}, {QTime(23, 59), "11", true, "59"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.toString().toStdString());
        MatchFixture f("english", QDateTime(QDate(1999, 12, 31), c.now));
        auto* w = f.Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Text(w, "cmbHour"), c.hour);
        EXPECT_EQ(Text(w, "cmbMin"), c.minute);
        EXPECT_EQ(Child<QRadioButton>(w, "optPM")->isChecked(), c.pm);
        EXPECT_EQ(Child<QRadioButton>(w, "optAM")->isChecked(), !c.pm);
        EXPECT_EQ(Text(w, "cmbDay") + "/" + Text(w, "cmbMon") + "/" + Text(w, "cmbYear"), "31/12/1999");
        // The hour is computed as shown: 0 PM is noon, 0 AM midnight.
        const ChartRequest r = w->RequestFromControls();
        // Reading the request back gives the clock's 24-hour hour: 0 PM gives 12 and 0 AM gives 0.
        const ReadRequestResult read = ReadRequest(r);
        EXPECT_DOUBLE_EQ(read.hour, c.now.hour());
    }
}

// No stored birth record: the name box keeps its hint and Accept refuses it.
// A damaged links1 is reported once, naming its first bad row; the window
// opens and that pair scores 0.
TEST(MatchWindowOpening, NoStoredNamesAndADamagedPointTable) {
    AcceptedChart f("english");
    f.state.clock.Set([] { return QDateTime(QDate(2024, 6, 1), QTime(9, 0)); });
    // Offset 36 is the 37th row, the pair of girl segment 2 and boy segment 1 in Links1's layout.
    ASSERT_TRUE(
        f.Exec("UPDATE links1 SET points = 'x' WHERE rowid = (SELECT rowid FROM links1 ORDER BY rowid LIMIT "
               "1 OFFSET 36)"));
    auto* w = f.Open<FrmMarriageMatchPoints>(window::Match);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(f.dialogs.Messages().size(), 1);
    EXPECT_TRUE(f.dialogs.Messages()[0].contains("links1 row 37")) << f.dialogs.Messages()[0].toStdString();
    // The damaged entry scores 0 while the window opens and reports it in a single message.
    EXPECT_EQ(matchPoints(w->pointTable(), 2, 1), 0);
    // This fixture stores no records, so the name list is empty and the box shows its hint.
    EXPECT_EQ(Child<QComboBox>(w, "cmbFname")->count(), 0);
    EXPECT_EQ(Text(w, "cmbFname"), "Enter First Name");
    EXPECT_FALSE(Child<QCheckBox>(w, "chkDaylight")->isChecked());
    f.dialogs.ClearCalls();
    EXPECT_FALSE(w->Accept());
    EXPECT_EQ(f.dialogs.Messages(), QStringList{" Enter Name Or Question !"});
    // Any other text is accepted, an empty one too.
    Child<QComboBox>(w, "cmbFname")->setEditText("");
    EXPECT_TRUE(w->Accept());
    // The girl's name is first and last name joined by a space, so two empty names give a single
    // space.
    EXPECT_EQ(Text(w, "txtGirlName"), " ");
    EXPECT_EQ(Text(w, "txtGirlDate"), "1/6/2024");
    // Minutes are shown without a leading zero.
    EXPECT_EQ(Text(w, "txtGirlTime"), "9:0  AM");
}

// Accept checks the boxes as the main window's Accept does, with its
// messages, and makes no person of a refused request.
TEST(MatchWindowChecks, RefusesWhatTheMainWindowRefuses) {
    AcceptedChart f("english");
    f.state.clock.Set([] { return QDateTime(QDate(2024, 6, 1), QTime(9, 0)); });
    auto* w = f.Open<FrmMarriageMatchPoints>(window::Match);
    ASSERT_NE(w, nullptr);
    Child<QComboBox>(w, "cmbFname")->setEditText("Sita");
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"cmbDay", "31", "Date: 31/2/1992 does not exist: February 1992 has 29 days."},
        {"cmbPlace", "Mytown",
         "Place: \"Mytown\" is not in the list of places. Choose a place from the list, or type its "
         "longitude, "
         "latitude and time zone."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Each case resets the date to 1/2/1992 first, so only the box under test is wrong.
        Child<QComboBox>(w, "cmbDay")->setEditText("1");
        Child<QComboBox>(w, "cmbMon")->setEditText("2");
        Child<QComboBox>(w, "cmbYear")->setEditText("1992");
        if (std::string(c.box) == "cmbPlace") {
            // The place's own coordinates are emptied, so an unknown place cannot be accepted from
            // them.
            for (const char* own : {"cmbLongDeg", "cmbLongMin", "cmbEW", "cmbLatDeg", "cmbLatMin", "cmbNS"})
                Child<QComboBox>(w, own)->setEditText("");
        }
        Child<QComboBox>(w, c.box)->setEditText(c.text);
        f.dialogs.ClearCalls();
        EXPECT_FALSE(w->Accept());
        EXPECT_EQ(f.dialogs.Messages(), QStringList{c.message});
        // A refused Accept fills neither person's frame.
        EXPECT_EQ(Text(w, "txtGirlName"), "");
    }
    // Noon on the window's clock is 0 PM, and is a time.
    Child<QComboBox>(w, "cmbDay")->setEditText("1");
    Child<QComboBox>(w, "cmbPlace")->setEditText("Hyderabad");
    // A listed place with its coordinates filled in, so only the hour "0" is left to check.
    for (auto [box, text] : {std::pair{"cmbLongDeg", "78"},
                             {"cmbLongMin", "29"},
                             {"cmbEW", "E"},
                             {"cmbLatDeg", "17"},
                             {"cmbLatMin", "23"},
                             {"cmbNS", "N"}})
        Child<QComboBox>(w, box)->setEditText(text);
    Child<QComboBox>(w, "cmbHour")->setEditText("0");
    f.dialogs.ClearCalls();
    EXPECT_TRUE(w->Accept()) << f.dialogs.Messages().join("|").toStdString();
}

}  // namespace
}  // namespace orvik
