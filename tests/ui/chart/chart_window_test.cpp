#include "ui/chart/chart_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <map>
#include <memory>

#include "app/startup.h"
#include "chart/chart_tables.h"
#include "store/database.h"
#include "store/notes.h"
#include "store/requests.h"
#include "ui/app_state.h"
#include "ui/chart_pictures.h"
#include "ui/colours.h"
#include "ui/display.h"
#include "ui/kp/significators_window.h"
#include "ui/main/main_window.h"
#include "ui/scripted_dialogs.h"
#include "ui/store/notes_window.h"
#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// Hyderabad, 15 August 1975, 10:30 AM, zone +5:30, KP birth chart.
ChartRequest SampleRequest() {
    // The same chart as BirthRequest but without a last name, so the name detail reads "Name :
    // Ravi " with a trailing space.
    ChartRequest r;
    r.name = "Ravi";
    r.day = "15";
    r.month = "8";
    r.year = "1975";
    r.hour = "10";
    r.minute = "30";
    r.place = "Hyderabad";
    r.state = "Telangana";
    r.country = "India";
    r.longDeg = "78";
    r.longMin = "29";
    r.ew = "E";
    r.latDeg = "17";
    r.latMin = "23";
    r.ns = "N";
    r.gmtOffset = "+5:30";
    r.zone = 5.5f;
    return r;
}

// What the significators window was opened with.
struct SignifyOpened {
    // Counts every opening in the test; planet and subLord hold the stored names passed by the
    // latest one.
    int count = 0;
    std::string planet;
    std::string subLord;
};

// A shipped database copied to a temporary folder, an AppState on it with
// scripted dialogs, and stand-ins for the windows the chart window opens.
class ChartWindowTest : public ::testing::Test {
protected:
    // A file copy rather than the shipped database keeps each test's SQL edits inside its own
    // temporary folder.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("orvikdemo.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path));
        QString error;
        state.db = Database::Open(path, &error);
        ASSERT_NE(state.db, nullptr) << error.toStdString();
        state.dialogs = &dialogs;
        state.clock = Clock::Fixed(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        state.showMainWindow = [this] { ++mainShown; };
        state.RegisterWindow(window::Signify,
                             [this](AppState&, QWidget*, const WindowArgs& args) -> QWidget* {
                                 ++signify.count;
                                 signify.planet = StoredTextOf(args, arg::Planet);
                                 signify.subLord = StoredTextOf(args, arg::SubLord);
                                 auto* w = new QWidget;
                                 w->setObjectName(window::Signify);
                                 w->setAttribute(Qt::WA_DeleteOnClose);
                                 return w;
                             });
        // The notes window is the real one, so the notes commands are checked against its actual
        // behaviour.
        state.RegisterWindow(window::Notes, [](AppState& s, QWidget* parent, const WindowArgs&) -> QWidget* {
            auto* w = new FrmNotes(s, parent);
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        });
    }

    // An ASSERT inside this void helper only leaves the helper; the calling test carries on after
    // a failed accept.
    void Accept(const ChartRequest& request, const char* language = kEnglish) {
        LoadNameTables(state.tables, language);
        const AcceptResult result = state.Accept(request);
        ASSERT_TRUE(result.ok) << result.message;
    }

    // The test owns the window through the unique_ptr, and it is sized before any click looks up
    // an item rectangle.
    std::unique_ptr<FrmChart> Open() {
        auto w = std::make_unique<FrmChart>(state);
        w->resize(1280, 860);
        return w;
    }

    void Exec(const QString& statement) {
        QSqlQuery q(state.db->connection());
        ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
    }

    static QTableWidget* Grid(QWidget* w, const char* name) {
        auto* grid = w->findChild<QTableWidget*>(QLatin1String(name));
        EXPECT_NE(grid, nullptr) << name;
        return grid;
    }
    static QString Text(QTableWidget* grid, int row, int column) {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    static QAction* Command(QWidget* w, const char* name) {
        auto* action = w->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // A user's double-click: a click, then the second press.
    static void DoubleClick(QTableWidget* grid, int row, int column) {
        // Clicks at the centre of the cell's rectangle in viewport coordinates, so the cell must
        // be laid out.
        const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    // A Hindi cell is recognised by the Lohit Devanagari family in its font.
    static bool IsDevanagari(const QFont& font) { return font.families().contains("Lohit Devanagari"); }

    // Saves a picture of the window when ORVIK_SHOTS_DIR names a folder.
    static void Shot(QWidget* w, const QString& file) {
        const QByteArray shots = qgetenv("ORVIK_SHOTS_DIR");
        if (shots.isEmpty()) return;
        // Leaves any maximised state and takes a fixed size, so every picture has the same
        // dimensions.
        w->setWindowState(Qt::WindowNoState);
        w->resize(1366, 900);
        w->show();
        QCoreApplication::processEvents();
        w->grab().save(QString::fromLocal8Bit(shots) + "/" + file);
    }

    // Members are destroyed in reverse order, so state goes first and the dialogs it points to and
    // the folder holding its database outlive it.
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    AppState state;
    SignifyOpened signify;
    int mainShown = 0;
};

// The layout of the planets grid: planets 1..9 in rows 1..9, 10..12 in rows
// 11..13, the row after them (Fortuna) in row 10.
TEST(ChartWindowRows, PlanetRowsSkipRowTenUntilTheRowAfterThePlanets) {
    // Index 12, the thirteenth row, takes row 10, and indexes 9..11 take rows 11..13.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 10};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(PlanetGridRow(i), expected[i]) << "row index " << i;
    // Indexes past the thirteenth still land within rows 1..13.
    for (int i = 0; i < 40; ++i) {
        EXPECT_GE(PlanetGridRow(i), 1);
        EXPECT_LE(PlanetGridRow(i), 13) << "never past the last data row of the grid";
    }
}

TEST(ChartWindowRows, ExaltationAndDebilitationMarks) {
    struct Case {
        int planet, sign;
        const char* mark;
    } cases[] = {
        {planet::Rahu, 3, "^"},     {planet::Sun, 7, "v"},    {planet::Sun, 1, "^"},
        {planet::Moon, 8, "v"},     {planet::Mars, 4, "v"},   {planet::Mercury, 12, "v"},
        {planet::Jupiter, 10, "v"}, {planet::Venus, 6, "v"},  {planet::Saturn, 1, "v"},
        {planet::Ketu, 3, "v"},     {planet::Ketu, 9, "^"},   {planet::Mars, 1, ""},
        {planet::Uranus, 3, ""},    {planet::Neptune, 9, ""}, {planet::Pluto, 1, ""},
        {planet::Fortuna, 1, ""},   {planet::Sun, 0, ""},
    };
    // Sign 0 lies outside 1..12 and gets no mark; planets without an exaltation sign, such as
    // Uranus or Fortuna, get none in any sign.
    for (const Case& c : cases)
        EXPECT_EQ(ExaltationMark(c.planet, c.sign), c.mark) << c.planet << " in " << c.sign;
}

class ChartWindowLanguage : public ChartWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChartWindowLanguage, GridsAndDetailsShowTheAcceptedChart) {
    const bool hindi = std::string(GetParam()) == kHindi;
    Accept(SampleRequest(), GetParam());
    auto w = Open();
    EXPECT_EQ(w->objectName(), "frmChart");
    EXPECT_EQ(w->windowTitle(), "Chart , Houses & Planets");
    const DisplayLanguage lang(GetParam());

    // Houses grid: the rows of table house in order.
    QTableWidget* mh2 = Grid(w.get(), "MH2");
    // Rows are zero-based here: row r shows the r-th row ReadHouseRows returns, house number
    // included.
    ASSERT_EQ(mh2->columnCount(), 6);
    ASSERT_EQ(mh2->rowCount(), 12);
    const auto houses = ReadHouseRows(*state.db);
    ASSERT_EQ(houses.size(), 12u);
    for (int r = 0; r < 12; ++r) {
        const HouseRow& h = houses[static_cast<std::size_t>(r)];
        EXPECT_EQ(Text(mh2, r, 0), QString::number(h.hnumber));
        EXPECT_EQ(Text(mh2, r, 1), DisplayText(h.hsign, lang));
        EXPECT_EQ(Text(mh2, r, 2).toInt(), h.hdeg);
        // Minutes are compared as numbers, so the cell's decimal formatting is not pinned.
        EXPECT_DOUBLE_EQ(Text(mh2, r, 3).toDouble(), h.hmin);
        EXPECT_EQ(Text(mh2, r, 4), DisplayText(h.hstarlord, lang));
        EXPECT_EQ(Text(mh2, r, 5), DisplayText(h.hsublord, lang));
        // In Hindi only the translated columns switch to the Devanagari font.
        EXPECT_EQ(IsDevanagari(mh2->item(r, 5)->font()), hindi);
    }

    // Planets grid: the rows of table planet, row 10 holding Fortuna.
    QTableWidget* mh1 = Grid(w.get(), "MH1");
    ASSERT_EQ(mh1->columnCount(), 12);
    // Fourteen rows: the thirteen planet rows and one left empty at the end.
    ASSERT_EQ(mh1->rowCount(), 14);
    EXPECT_EQ(mh1->horizontalHeaderItem(7)->text(), "Motion");
    const auto planets = ReadPlanetRows(*state.db);
    ASSERT_EQ(planets.size(), 13u);
    // Exaltation sign for planet numbers 1..9; debilitation is the seventh sign from it, (e + 5) %
    // 12 + 1, so e = 10 gives 4 and e = 12 gives 6. Planets above 9 get no mark.
    const std::map<int, int> exalted = {{1, 1},  {2, 2}, {3, 10}, {4, 6}, {5, 4},
                                        {6, 12}, {7, 7}, {8, 3},  {9, 9}};
    int retrograde = 0;
    for (const PlanetRow& p : planets) {
        // Zero-based rows are PlanetGridRow less one: pnumber 1..9 in rows 0..8, 10..12 in rows
        // 10..12, pnumber 13 in row 9.
        const int row = p.pnumber <= 9 ? p.pnumber - 1 : p.pnumber <= 12 ? p.pnumber : 9;
        SCOPED_TRACE(p.pname);
        EXPECT_EQ(Text(mh1, row, 0), DisplayText(p.pname, lang));
        EXPECT_EQ(mh1->item(row, 0)->foreground().color(), QColor(Qt::blue));
        const int sign = SignNumberOf(state.tables, p.psign);
        ASSERT_GE(sign, 1);
        QString mark;
        if (exalted.count(p.pnumber)) {
            const int e = exalted.at(p.pnumber);
            if (sign == e) mark = "^";
            if (sign == (e + 5) % 12 + 1) mark = "v";
        }
        EXPECT_EQ(Text(mh1, row, 1), mark);
        EXPECT_EQ(Text(mh1, row, 3).toInt(), p.phouse);
        EXPECT_EQ(Text(mh1, row, 4), DisplayText(p.psign, lang));
        EXPECT_EQ(Text(mh1, row, 5).toInt(), p.pdeg);
        EXPECT_DOUBLE_EQ(Text(mh1, row, 6).toDouble(), p.pmin);
        // In Hindi the retrograde text is the shown form of a stored string; English shows Retro.
        const QString retro = hindi ? DisplayText("vak`I", lang) : QStringLiteral("Retro");
        EXPECT_EQ(Text(mh1, row, 7), p.retro ? retro : QString());
        retrograde += p.retro;
        EXPECT_EQ(Text(mh1, row, 8), DisplayText(p.starname, lang));
        EXPECT_EQ(mh1->item(row, 8)->foreground().color(), QColor(Qt::red));
        EXPECT_EQ(Text(mh1, row, 9), DisplayText(p.starlord, lang));
        EXPECT_EQ(Text(mh1, row, 10), DisplayText(p.sublord, lang));
        EXPECT_EQ(Text(mh1, row, 11), DisplayText(p.subsub, lang));
        EXPECT_EQ(IsDevanagari(mh1->item(row, 11)->font()), hindi);
    }
    EXPECT_GT(retrograde, 0) << "the sample chart has retrograde planets";
    EXPECT_TRUE(Text(mh1, 13, 0).isEmpty());
    // Striped rows: the first data row takes the odd colour.
    EXPECT_EQ(mh1->item(0, 0)->background().color(), VbColour(QStringLiteral("15256814")));
    EXPECT_EQ(mh1->item(1, 0)->background().color(), VbColour(QStringLiteral("9762296")));

    // Details panel.
    const CurrentChart& c = state.chart;
    // whole floors the value and sixtieths floors the fraction times 60, so 23.99 gives 23 and 59,
    // never a rounded 60.
    auto whole = [](double v) { return QString::number(static_cast<long long>(std::floor(v))); };
    auto sixtieths = [](double v) {
        return QString::number(static_cast<long long>(std::floor((v - std::floor(v)) * 60.0)));
    };
    EXPECT_EQ(w->detailText(0, 0), "Name : Ravi ");
    EXPECT_EQ(w->detailText(1, 0), "Place  : Hyderabad");
    EXPECT_EQ(w->detailText(2, 0), "Time Zone :  +5  30");
    EXPECT_EQ(w->detailText(3, 0),
              "Ayanansha : " + whole(c.lon[0]) + QChar(0xB0) + sixtieths(c.lon[0]) + "'");
    EXPECT_EQ(w->detailText(4, 0), "Type of Chart : Birth Chart");
    EXPECT_EQ(w->detailText(0, 1), "Date :  15 / 8 / 1975");
    EXPECT_EQ(w->detailText(2, 1), "DST :");
    EXPECT_EQ(w->detailText(3, 1), "KP No.");
    EXPECT_EQ(w->detailText(0, 2), "Time : : 10 : 30 AM");
    EXPECT_EQ(w->detailText(1, 2),
              "ST :" + whole(c.siderealTime) + "Hr " + sixtieths(c.siderealTime) + "Min");
    NameTables& n = state.tables;
    const std::string rasi = SignNameOf(n, c.lon[2]);
    const std::string star = n.starNames[static_cast<std::size_t>(StarIndexOf(c.lon[2]))];
    const std::string weekday = n.weekdayNames[6];  // 15 August 1975 was a Friday
    // Hindi details pass label and value through DisplayText together, while the English labels
    // have their own spacing each, so both are pinned exactly.
    if (hindi) {
        EXPECT_EQ(w->detailText(1, 1), DisplayText("idna  : " + weekday, lang));
        EXPECT_EQ(w->detailText(4, 1), DisplayText("yaaoga  :" + c.yogaName, lang));
        EXPECT_EQ(w->detailText(2, 2), DisplayText("itaqaI : " + c.tithiName, lang));
        EXPECT_EQ(w->detailText(3, 2), DisplayText("raSaI : " + rasi, lang));
        EXPECT_EQ(w->detailText(4, 2), DisplayText("naXa~a  : " + star, lang));
    } else {
        EXPECT_EQ(w->detailText(1, 1), QString::fromStdString("Day:" + weekday));
        EXPECT_EQ(w->detailText(4, 1), QString::fromStdString("Yoga : " + c.yogaName));
        EXPECT_EQ(w->detailText(2, 2), QString::fromStdString("Tithi :" + c.tithiName));
        EXPECT_EQ(w->detailText(3, 2), QString::fromStdString("Rasi : " + rasi));
        EXPECT_EQ(w->detailText(4, 2), QString::fromStdString("Nakshatra : " + star));
    }
    QTableWidget* details = Grid(w.get(), "DetailsGrid");
    // Only the five language-dependent detail cells take the Devanagari font; the name cell keeps
    // its font in Hindi too.
    for (auto [row, column] : {std::pair{1, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}})
        EXPECT_EQ(IsDevanagari(details->item(row, column)->font()), hindi) << row << "," << column;
    EXPECT_FALSE(IsDevanagari(details->item(0, 0)->font()));

    // The North picture of the chart window: cusp degrees and each planet row
    // in its stored house, a retrograde one with " R".
    const ChartPicture& north = w->northPicture()->model();
    for (const PlanetRow& p : planets) {
        // Each planet is found in the cell of its stored house; a retrograde one carries " R".
        const auto& lines = north.Cell(p.phouse).planets.lines;
        EXPECT_NE(std::find(lines.begin(), lines.end(), p.retro ? p.pname + " R" : p.pname), lines.end())
            << p.pname;
    }
    // rfind(x, 0) == 0 checks that house 1's first heading line starts with its sign and whole
    // degree.
    EXPECT_EQ(
        north.Cell(1).heading.lines.at(0).rfind(houses[0].hsign + " " + std::to_string(houses[0].hdeg), 0),
        0u);

    Shot(w.get(), hindi ? "frmChart-hindi-north.png" : "frmChart-english-north.png");
    // The picture is switched to South between the two shots.
    w->ShowSouth();
    Shot(w.get(), hindi ? "frmChart-hindi-south.png" : "frmChart-english-south.png");
}

// Every ChartWindowLanguage test runs once in English and once in Hindi.
INSTANTIATE_TEST_SUITE_P(Languages, ChartWindowLanguage, ::testing::Values(kEnglish, kHindi));

// Rahu in Gemini and the Sun in Libra carry their marks, Uranus in Gemini
// none; a retrograde Mars reads "Retro" and " R" in the picture.
TEST_F(ChartWindowTest, MarksAndMotionFollowTheStoredRows) {
    Accept(SampleRequest());
    // pnumber 8 and 10 are Rahu and Uranus, in rows 7 and 10 below; Rahu takes its exaltation mark
    // in Gemini, sign 3.
    Exec("update planet set psign = 'Gemini' where pnumber in (8, 10)");
    Exec("update planet set psign = 'Libra' where pnumber = 1");
    // Aries is sign 1, neither Mars's exaltation sign 10 nor its debilitation sign 4, so the mark
    // cell stays empty while Retro shows.
    Exec("update planet set psign = 'Aries', retro = 1 where pnumber = 3");
    // Row 3's retro is cleared so an empty Motion cell is checked as well.
    Exec("update planet set retro = 0 where pnumber = 4");
    auto w = Open();
    QTableWidget* mh1 = Grid(w.get(), "MH1");
    EXPECT_EQ(Text(mh1, 7, 1), "^");  // Rahu
    EXPECT_EQ(Text(mh1, 0, 1), "v");  // Sun
    EXPECT_EQ(Text(mh1, 10, 1), "");  // Uranus, row 11
    EXPECT_EQ(Text(mh1, 2, 1), "");   // Mars in Aries: neither
    EXPECT_EQ(Text(mh1, 2, 7), "Retro");
    EXPECT_EQ(Text(mh1, 3, 7), "");
    // The debilitation mark is drawn in a smaller font than the exaltation mark.
    EXPECT_LT(mh1->item(0, 1)->font().pointSize(), mh1->item(7, 1)->font().pointSize()) << "v is smaller";
    int marsHouse = 0;
    // The edits leave Mars's house unchanged, so its picture cell is found from the stored rows.
    for (const PlanetRow& p : ReadPlanetRows(*state.db))
        if (p.pnumber == 3) marsHouse = p.phouse;
    const auto& lines = w->northPicture()->model().Cell(marsHouse).planets.lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), state.tables.planetNames[3] + " R"), lines.end());
}

TEST_F(ChartWindowTest, DetailsAndCommandsByChartTypeAndMethod) {
    struct Case {
        const char* label;
        ChartType type;
        Method method;
        const char* typeText;
        const char* kpText;
        bool significators;
    } cases[] = {
        {"KP birth", ChartType::Birth, Method::KP, "Type of Chart : Birth Chart", "KP No.", true},
        {"KP horary 17", ChartType::KpHorary, Method::KP, "Type of Chart :KP Horary Chart", "KP Number  :17",
         true},
        {"Western horary", ChartType::Horary, Method::Western, "Type of Chart :Horary Chart", "KP No.",
         false},
        {"Vedic birth", ChartType::Birth, Method::Vedic, "Type of Chart : Birth Chart", "KP No.", false},
    };
    // Each case accepts a new request on the same state and opens a fresh window; PM and daylight
    // are set in every case to check the time and DST texts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ChartRequest r = SampleRequest();
        r.optBirth = c.type == ChartType::Birth;
        r.optHorary = c.type == ChartType::Horary;
        r.optKPhorary = c.type == ChartType::KpHorary;
        r.optKP = c.method == Method::KP;
        r.optVedic = c.method == Method::Vedic;
        r.optWestern = c.method == Method::Western;
        // The KP number shows only for a KP horary chart; the other cases show the bare label.
        r.kpNumber = c.type == ChartType::KpHorary ? 17 : 0;
        r.pm = true;
        r.am = false;
        r.daylight = true;
        Accept(r);
        auto w = Open();
        EXPECT_EQ(w->detailText(4, 0), c.typeText);
        EXPECT_EQ(w->detailText(3, 1), c.kpText);
        EXPECT_EQ(w->detailText(0, 2), "Time : : 10 : 30 PM");
        EXPECT_EQ(w->detailText(2, 1), "DST : Adjusted");
        // A Western chart reports an ayanamsha of zero.
        if (c.method == Method::Western) {
            EXPECT_EQ(w->detailText(3, 0), QString("Ayanansha : 0") + QChar(0xB0) + "0'");
        }
        // Significators is enabled only under the KP method.
        EXPECT_EQ(Command(w.get(), "mnuSignificators")->isEnabled(), c.significators);
    }
}

TEST_F(ChartWindowTest, DoubleClicksHandTheStoredNameToTheSignificators) {
    // Hindi is used so the name handed over is checked against the stored one, not against the
    // text shown in the cell.
    Accept(SampleRequest(), kHindi);
    const auto houses = ReadHouseRows(*state.db);
    {
        auto w = Open();
        w->show();
        QTableWidget* mh1 = Grid(w.get(), "MH1");
        // Row 2 is Mars and column 4 its sign cell; the planet of the row is what is handed over.
        DoubleClick(mh1, 2, 4);
        EXPECT_EQ(signify.count, 1);
        EXPECT_EQ(signify.planet, state.tables.planetNames[3]) << "Mars, as table planet holds it";
        EXPECT_FALSE(w->isVisible()) << "the chart window is closed";
    }
    {
        auto w = Open();
        w->show();
        QTableWidget* mh2 = Grid(w.get(), "MH2");
        // A double-click on a house row hands over that house's sub lord and no planet.
        DoubleClick(mh2, 3, 0);
        EXPECT_EQ(signify.count, 2) << "the open significators window made way for a new one";
        EXPECT_EQ(signify.subLord, houses[3].hsublord);
        EXPECT_EQ(signify.planet, "");
        EXPECT_FALSE(w->isVisible());
    }
    {
        auto w = Open();
        w->show();
        // The menu command opens the significators as well and closes the chart window.
        Command(w.get(), "mnuSignificators")->trigger();
        EXPECT_EQ(signify.count, 3);
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(ChartWindowTest, RightClickOnAHouseFindsItsSubLordAmongTheNinePlanets) {
    Accept(SampleRequest());
    // House 3's sub lord becomes Uranus, which has no row among the first nine.
    Exec("update house set hsublord = 'Uranus' where hnumber = 3");
    const auto houses = ReadHouseRows(*state.db);
    auto w = Open();
    w->show();
    QTableWidget* mh1 = Grid(w.get(), "MH1");
    QTableWidget* mh2 = Grid(w.get(), "MH2");
    // Clicks the sign cell of a house row in MH2.
    auto click = [&](int row, Qt::MouseButton button) {
        QTest::mouseClick(mh2->viewport(), button, {}, mh2->visualItemRect(mh2->item(row, 1)).center());
    };
    for (int house : {1, 5, 10}) {
        // Houses 1, 5 and 10 keep their computed sub lords; the match is made on the English text
        // in column 0 of the first nine rows.
        const std::string lord = houses[static_cast<std::size_t>(house - 1)].hsublord;
        click(house - 1, Qt::RightButton);
        ASSERT_GE(mh1->currentRow(), 0);
        EXPECT_LT(mh1->currentRow(), 9);
        EXPECT_EQ(Text(mh1, mh1->currentRow(), 0), QString::fromStdString(lord)) << "house " << house;
        EXPECT_EQ(mh1->currentColumn(), 0);
    }
    const int before = mh1->currentRow();
    click(2, Qt::RightButton);  // sub lord Uranus: rows 1..9 only
    // No match leaves the selection where the previous right click put it.
    EXPECT_EQ(mh1->currentRow(), before);
    // Row 12 is selected first so that a left click having no effect is visible.
    mh1->setCurrentCell(12, 0);
    click(0, Qt::LeftButton);  // other buttons: nothing
    EXPECT_EQ(mh1->currentRow(), 12);
    // None of these clicks opens the significators.
    EXPECT_EQ(signify.count, 0);
}

TEST_F(ChartWindowTest, StyleMenuSwitchesPictureAndSharedStyle) {
    Accept(SampleRequest());
    // The style is shared through the state, and the window reads it when it opens.
    state.chartStyle = "South";
    auto w = Open();
    auto* stack = w->findChild<QStackedWidget*>();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->currentWidget(), w->southPicture());
    EXPECT_TRUE(Command(w.get(), "mnuSouth")->isChecked());
    const ChartPicture& south = w->southPicture()->model();
    // The South title carries the chart's name line and the place line.
    EXPECT_EQ(south.title.lines, (std::vector<std::string>{"Ravi 's Chart", "Place  : Hyderabad"}));
    // Every cusp is listed once in the sign of its longitude.
    int cusps = 0;
    for (int s = 1; s <= 12; ++s) cusps += static_cast<int>(south.Cell(s).heading.lines.size());
    EXPECT_EQ(cusps, 12);
    // The cell of cusp[1]'s sign leads its heading with "Asc ".
    EXPECT_EQ(south.Cell(SignIndexOf(state.chart.cusp[1])).heading.lines.front().rfind("Asc ", 0), 0u);

    // Menu commands switch the stacked picture and write the style back to the shared state; the
    // two style commands exclude each other.
    Command(w.get(), "mnuNorth")->trigger();
    EXPECT_EQ(stack->currentWidget(), w->northPicture());
    EXPECT_EQ(state.chartStyle, "North");
    Command(w.get(), "mnuSouth")->trigger();
    EXPECT_EQ(state.chartStyle, "South");
    EXPECT_FALSE(Command(w.get(), "mnuNorth")->isChecked());

    // Another window chose North meanwhile: the next activation shows it.
    state.chartStyle = "North";
    // The activation change makes the window re-read the shared style; it is sent directly so the
    // result does not rest on the window manager.
    QEvent activation(QEvent::ActivationChange);
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    QApplication::sendEvent(w.get(), &activation);
    EXPECT_EQ(stack->currentWidget(), w->northPicture());
    EXPECT_TRUE(Command(w.get(), "mnuNorth")->isChecked());
}

TEST_F(ChartWindowTest, PrintNotesAndBack) {
    Accept(SampleRequest());
    auto w = Open();
    w->show();
    const QString pdf = dir.filePath("chart.pdf");
    // The scripted printer writes to a PDF file, and its size shows something was printed.
    dialogs.QueuePrinter(pdf);
    Command(w.get(), "frmPrint")->trigger();
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_EQ(Grid(w.get(), "MH1")->palette().color(QPalette::Base), VbColour(QStringLiteral("&HFFFFC0")))
        << "the grids get their colour back after printing";
    // A cancelled printer dialog makes PrintWindow return false.
    dialogs.QueuePrinterCancel();
    EXPECT_FALSE(w->PrintWindow());

    // Notes opens through the registered factory and stays open beside the chart window.
    Command(w.get(), "mnuNotes")->trigger();
    QWidget* notes = state.OpenedWindow(window::Notes);
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isVisible());
    EXPECT_TRUE(w->isVisible()) << "notes open over the chart window";
    notes->close();

    // Back hides the chart window and asks for the main window once; no message was shown during
    // the test.
    Command(w.get(), "mnuBack")->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(mainShown, 1);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

// The whole road with the program's own windows: a stored request loaded and
// accepted in the main window, the chart opened from its picture, a planet
// double-clicked into the significators, the notes of the stored request.
TEST_F(ChartWindowTest, FromTheMainWindowThroughTheChartToTheSignificators) {
    RegisterWindows(state);
    FillSignGlyphs(state.tables);
    ChartRequest stored = SampleRequest();
    stored.lastName = "Rao";
    // The request and its notes are stored under the request's key, so the notes window opened
    // later finds them.
    ASSERT_EQ(StoreRequest(*state.db, stored), StoreResult::Stored);
    ASSERT_EQ(SaveNotes(*state.db, KeyOf(stored), "first house"), SaveNotesResult::Saved);
    FrmDataSheet main(state);
    main.show();
    // The main window loads the stored request by its first name and accepts it, which fills the
    // chart the other windows show.
    main.LoadRequestNamed("Ravi");
    ASSERT_TRUE(main.Accept());

    // Emitting the picture's clicked signal opens the chart window as a click would.
    emit main.northPicture()->clicked();
    auto* chart = qobject_cast<FrmChart*>(state.OpenedWindow(window::Chart));
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    // The last name of the stored request now follows the first name.
    EXPECT_EQ(chart->detailText(0, 0), "Name : Ravi Rao");
    EXPECT_EQ(chart->detailText(1, 0), "Place  : Hyderabad");
    EXPECT_EQ(chart->detailText(2, 0), "Time Zone :  +5  30");
    EXPECT_TRUE(Command(chart, "mnuSignificators")->isEnabled());
    EXPECT_TRUE(main.command("mnuSignificators")->isEnabled());

    Command(chart, "mnuNotes")->trigger();
    auto* notes = qobject_cast<FrmNotes*>(state.OpenedWindow(window::Notes));
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->hasRequest());
    EXPECT_EQ(notes->findChild<QPlainTextEdit*>("Text1")->toPlainText(), "first house");
    notes->close();

    QTableWidget* mh1 = Grid(chart, "MH1");
    DoubleClick(mh1, 4, 0);  // Jupiter
    // The chart window goes by a deferred delete; running those lets the state see it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(state.OpenedWindow(window::Chart), nullptr) << "the chart window is gone";
    auto* signifyWindow = qobject_cast<FrmSignify*>(state.OpenedWindow(window::Signify));
    ASSERT_NE(signifyWindow, nullptr);
    QTableWidget* fgd1 = signifyWindow->planetGrid();
    // Rows from 1 are scanned; exactly one planet cell must carry the highlight colour, and it
    // must be the double-clicked planet, planetNames[5].
    int highlighted = 0;
    for (int r = 1; r < fgd1->rowCount(); ++r) {
        const QTableWidgetItem* item = fgd1->item(r, 0);
        if (item && item->background().color() == VbColour(0x000000FFu)) {
            ++highlighted;
            EXPECT_EQ(item->text(), QString::fromStdString(state.tables.planetNames[5]));
        }
    }
    EXPECT_EQ(highlighted, 1);
    // Closes the real windows the state opened before the fixture is destroyed.
    state.CloseOpenedWindows();
}

}  // namespace
}  // namespace orvik
