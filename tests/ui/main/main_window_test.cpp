// The main window driven as a user drives it: typing a request, picking a
// place, accepting, reading the chart pictures and dasha lists, switching
// style and language, storing, reloading and removing requests.
#include "ui/main/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimeZone>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <tuple>

#include "app/startup.h"
#include "chart/summary.h"
#include "session/accept.h"
#include "store/database.h"
#include "store/fault_files.h"
#include "store/notes.h"
#include "store/requests.h"
#include "ui/app_state.h"
#include "ui/chart_pictures.h"
#include "ui/display.h"
#include "ui/kp/rectify_window.h"
#include "ui/main/help_window.h"
#include "ui/place_picking.h"
#include "ui/request_panel.h"
#include "ui/scripted_dialogs.h"
#include "ui/translation.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("orvikdemo.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path))
            << "build the orvik_database target first";
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        state = std::make_unique<AppState>();
        QString error;
        state->db = Database::Open(path, &error);
        ASSERT_NE(state->db, nullptr) << error.toStdString();
        state->dialogs = &dialogs;
        state->clock = Clock::Fixed(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
        FillSignGlyphs(state->tables);
    }
    void TearDown() override {
        win.reset();
        state.reset();
        UseHindiTexts(false);
    }

    void Open() {
        win = std::make_unique<FrmDataSheet>(*state);
        win->show();
    }

    template <typename T>
    T* Child(const char* name) {
        T* child = win->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QAction* Cmd(const char* name) {
        QAction* a = win->command(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    void Pick(const char* comboName, const QString& text) {
        auto* combo = Child<QComboBox>(comboName);
        if (QLatin1String(comboName) == QLatin1String("cmbPlace")) return testing::PickPlace(combo, text);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << comboName << " has no " << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->textActivated(text);  // as a choice from the list
    }
    void TypeName(const QString& name) {
        auto* combo = Child<QComboBox>("cmbFname");
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), name);
    }
    // A birth request in Chennai, 14 Aug 1985 10:25 PM.
    void TypeRequest(const QString& name) {
        TypeName(name);
        Pick("cmbDay", "14");
        Pick("cmbMon", "8");
        Pick("cmbYear", "1985");
        Pick("cmbHour", "10");
        Pick("cmbMin", "25");
        Child<QRadioButton>("optPM")->click();
        auto* place = Child<QComboBox>("cmbPlace");
        place->lineEdit()->clear();
        QTest::keyClicks(place->lineEdit(), "Chennai");
        QTest::keyClick(place->lineEdit(), Qt::Key_Return);
    }
    void ClickAccept() { Child<QPushButton>("cmdAccept")->click(); }
    QStringList Items(const char* listName) {
        QStringList items;
        auto* list = Child<QListWidget>(listName);
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }
    QStringList ComboItems(const char* comboName) {
        QStringList items;
        auto* combo = Child<QComboBox>(comboName);
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return items;
    }
    // What the Accept pipeline computes for the request, on a separate copy
    // of the database.
    AcceptResult Independent(const ChartRequest& request, const std::string& language, CurrentChart& chart) {
        QString error;
        auto copy = Database::OpenInMemoryCopy(path, &error);
        EXPECT_NE(copy, nullptr) << error.toStdString();
        NameTables names = MakeNameTables(language);
        return AcceptChart(*copy, names, request, chart, Date{15, 6, 2024});
    }

    QTemporaryDir dir;
    QString path;
    ScriptedDialogs dialogs;
    std::unique_ptr<AppState> state;
    std::unique_ptr<FrmDataSheet> win;
};

bool AllCellsEmpty(const ChartPicture& p) {
    for (const PictureCell& c : p.cells)
        if (!c.heading.Empty() || !c.planets.Empty()) return false;
    return true;
}

TEST_F(MainWindowTest, FreshStartShowsFirstEntriesAndNoChart) {
    Open();
    EXPECT_EQ(win->windowTitle(), "ORVIK");
    EXPECT_EQ(Child<QComboBox>("cmbFname")->count(), 0);
    for (auto [name, first] : {std::pair{"cmbDay", "1"},
                               {"cmbMon", "1"},
                               {"cmbYear", "1900"},
                               {"cmbHour", "1"},
                               {"cmbMin", "0"},
                               {"cmbLongDeg", "0"},
                               {"cmbLatDeg", "0"}})
        EXPECT_EQ(Child<QComboBox>(name)->currentText(), first) << name;
    EXPECT_EQ(ComboItems("cmbMon").size(), 12);
    EXPECT_EQ(ComboItems("cmbYear").last(), "2100");
    EXPECT_EQ(ComboItems("cmbLatDeg").last(), "79");
    EXPECT_TRUE(Child<QRadioButton>("optAM")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>("optBirth")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>("optKP")->isChecked());
    // The place box holds no list of its own: it offers places as the user types.
    EXPECT_EQ(Child<QComboBox>("cmbPlace")->count(), 0);
    EXPECT_TRUE(AllCellsEmpty(win->northPicture()->model()));
    EXPECT_EQ(Items("List1").size(), 0);
    EXPECT_TRUE(Child<QPushButton>("cmdSave")->isHidden());
    const auto& names = state->tables.planetNames;
    EXPECT_EQ(
        Child<QLabel>("Label27")->text().toStdString(),
        " Aspect(Drishti) : " + names[3] + " by Red , " + names[7] + " by Blue , " + names[5] + " by Yellow");
    for (const char* off :
         {"mnuAspects", "mnuDirections", "mnuNotes", "mnuCharecteristics", "mnuChart", "mnuSignificators",
          "mnuLanguage", "mnuDasha", "mnuRuling", "mnuashtaka", "mnuShodasavarga", "mnuRectify"})
        EXPECT_FALSE(Cmd(off)->isEnabled()) << off;
    for (const char* on :
         {"mnuMaster", "mnuStyle", "mnuemphimeris", "mnuMatch", "mnuHelp", "mnuPrint", "mnuAbout", "mnuExit"})
        EXPECT_TRUE(Cmd(on)->isEnabled()) << on;
    EXPECT_TRUE(win->northPicture()->isVisible());
    EXPECT_FALSE(win->southPicture()->isVisible());
    // Ruling follows the KP option only once there is a chart.
    Child<QRadioButton>("optVedic")->click();
    Child<QRadioButton>("optKP")->click();
    EXPECT_FALSE(Cmd("mnuRuling")->isEnabled());
    // Choosing Horary with nothing stored leaves the list empty.
    Child<QRadioButton>("optHorary")->click();
    EXPECT_EQ(Child<QComboBox>("cmbFname")->count(), 0);
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(MainWindowTest, AcceptShowsWhatThePipelineComputed) {
    Open();
    TypeRequest("Ravi");
    EXPECT_EQ(Child<QLineEdit>("txtState")->text(), "Tamil Nadu");
    EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "+5");
    EXPECT_EQ(Child<QLineEdit>("Text3")->text(), "30");
    EXPECT_EQ(Child<QComboBox>("cmbLongDeg")->currentText(), "80");
    EXPECT_FALSE(win->placeMissing());
    ClickAccept();
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();

    const ChartRequest request = win->RequestFromControls();
    EXPECT_FLOAT_EQ(request.zone, 5.5f);
    CurrentChart chart;
    const AcceptResult expected = Independent(request, kEnglish, chart);
    ASSERT_TRUE(expected.ok);
    EXPECT_DOUBLE_EQ(state->chart.lon[1], chart.lon[1]);
    EXPECT_DOUBLE_EQ(state->chart.cusp[1], chart.cusp[1]);

    QStringList running;
    for (const auto& line : expected.running) running << QString::fromStdString(line);
    EXPECT_EQ(Items("List1"), running);
    EXPECT_EQ(Items("List2").size(), static_cast<int>(expected.subPeriods.size()));
    // The walk ended: both lists stand on their first line.
    EXPECT_EQ(Child<QListWidget>("List1")->currentRow(), 0);
    EXPECT_EQ(Child<QListWidget>("List2")->currentRow(), 0);

    // North: house i holds the sign number of the house and each of the
    // twelve planets appears exactly once over the houses.
    const ChartPicture& north = win->northPicture()->model();
    std::multiset<std::string> shown;
    for (int h = 1; h <= 12; ++h) {
        ASSERT_EQ(north.Cell(h).heading.lines.size(), 1u);
        EXPECT_EQ(north.Cell(h).heading.lines[0], std::to_string(chart.houseSign[h]));
        for (const std::string& line : north.Cell(h).planets.lines)
            shown.insert(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(shown.size(), 12u);
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(shown.count(state->tables.planetNames[p]), 1u) << p;
    // Aspect markers as the significator step lit them.
    int lit = 0;
    for (const PictureCell& c : north.cells) lit += c.markers[0] + c.markers[1] + c.markers[2];
    int expectedLit = 0;
    for (const auto& houses : {expected.markers.mars, expected.markers.jupiter, expected.markers.saturn})
        for (int h : houses) expectedLit += (h >= 1 && h <= 12);
    EXPECT_EQ(lit, expectedLit);
    EXPECT_GT(lit, 0);
    EXPECT_EQ(win->southPicture()->model().title.lines.at(0), "Ravi 's Chart");
    EXPECT_FALSE(AllCellsEmpty(win->westernPicture()->model()));
    EXPECT_EQ(state->request.name, "Ravi");
    EXPECT_TRUE(state->requestAccepted);
}

TEST_F(MainWindowTest, CommandStatesAfterAccept) {
    struct Row {
        const char* type;
        const char* method;
        bool ashtaka, ruling, signif, dasha, aspects, directions, characteristics;
    };
    const Row rows[] = {
        {"optBirth", "optVedic", true, false, false, true, false, false, true},
        {"optBirth", "optKP", false, true, true, true, true, true, true},
        {"optBirth", "optWestern", false, false, false, false, true, true, true},
        {"optHorary", "optRamana", true, false, false, true, false, false, false},
        {"optHorary", "optKP", false, true, true, true, true, false, false},
        {"optHorary", "optWestern", false, false, false, false, true, false, false},
        {"optKPhorary", "optVedic", false, true, true, true, true, false, false},
    };
    Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " / " + row.method);
        // Start every row from the states a loaded request leaves, with
        // Directions on, so each row shows what its Accept sets.
        for (const char* n : {"mnuashtaka", "mnuRuling", "mnuSignificators", "mnuDasha", "mnuAspects",
                              "mnuDirections", "mnuCharecteristics"})
            Cmd(n)->setEnabled(true);
        Child<QRadioButton>(row.type)->click();
        Child<QRadioButton>(row.method)->click();
        TypeRequest("Row");
        if (std::string(row.type) == "optKPhorary") dialogs.QueueText("17");
        ClickAccept();
        ASSERT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
        EXPECT_EQ(Cmd("mnuashtaka")->isEnabled(), row.ashtaka);
        EXPECT_EQ(Cmd("mnuRuling")->isEnabled(), row.ruling);
        EXPECT_EQ(Cmd("mnuSignificators")->isEnabled(), row.signif);
        EXPECT_EQ(Cmd("mnuDasha")->isEnabled(), row.dasha);
        EXPECT_EQ(Cmd("mnuAspects")->isEnabled(), row.aspects);
        EXPECT_EQ(Cmd("mnuDirections")->isEnabled(), row.directions);
        EXPECT_EQ(Cmd("mnuCharecteristics")->isEnabled(), row.characteristics);
        EXPECT_TRUE(Cmd("mnuChart")->isEnabled());
        EXPECT_TRUE(Cmd("mnuShodasavarga")->isEnabled());  // every chart has its divisions
        EXPECT_EQ(Cmd("mnuRectify")->isEnabled(), std::string(row.type) == "optBirth");
        EXPECT_TRUE(Cmd("mnuLanguage")->isEnabled());
        EXPECT_FALSE(Cmd("mnuNotes")->isEnabled());  // nothing stored under this name
        EXPECT_TRUE(Child<QPushButton>("cmdSave")->isVisible());
    }
    // The KP horary row computed with the KP method and the number given.
    EXPECT_TRUE(Child<QRadioButton>("optKP")->isChecked());
    EXPECT_EQ(state->chart.kpNumber, 17);
}

// A command name the window does not have is reported, not passed over: the
// shared test main fails any test that runs into such a report.
TEST_F(MainWindowTest, UnknownCommandNameIsReported) {
    Open();
    static QStringList reports;
    reports.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg) reports << text;
        });
    win->SetEnabled("mnuNoSuchCommand", true);
    win->SetEnabled("mnuDasha", true);
    qInstallMessageHandler(previous);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("mnuNoSuchCommand")) << reports[0].toStdString();
    EXPECT_TRUE(Cmd("mnuDasha")->isEnabled());
}

TEST_F(MainWindowTest, KpNumberPrompt) {
    Open();
    Child<QRadioButton>("optKPhorary")->click();
    EXPECT_TRUE(Child<QRadioButton>("optKP")->isChecked());
    TypeRequest("Will I move?");

    // A blank answer abandons: Save shown, Language on, Notes off, no chart
    // and so no Chart command.
    dialogs.QueueText("");
    EXPECT_FALSE(win->Accept());
    EXPECT_TRUE(Child<QPushButton>("cmdSave")->isVisible());
    EXPECT_FALSE(Cmd("mnuChart")->isEnabled());
    EXPECT_TRUE(Cmd("mnuLanguage")->isEnabled());
    EXPECT_FALSE(Cmd("mnuNotes")->isEnabled());
    EXPECT_FALSE(state->requestAccepted);
    EXPECT_TRUE(AllCellsEmpty(win->northPicture()->model()));

    // Cancel abandons too.
    dialogs.ClearCalls();
    dialogs.QueueCancel();
    EXPECT_FALSE(win->Accept());

    // Out of range (and not a number): the range message and a new prompt.
    dialogs.ClearCalls();
    for (const char* answer : {"0", "250", "abc", "249"}) dialogs.QueueText(answer);
    EXPECT_TRUE(win->Accept());
    const auto prompts = dialogs.CallsOf(DialogCall::Kind::Prompt);
    ASSERT_EQ(prompts.size(), 4u);
    EXPECT_EQ(prompts[0].text, "Enter number between 1 to 249");
    EXPECT_EQ(prompts[0].title, "KP Number");
    EXPECT_EQ(prompts[0].defaultText, "");
    EXPECT_EQ(dialogs.Messages(), QStringList(3, "Enter KP No. within 249 "));
    EXPECT_EQ(state->chart.kpNumber, 249);

    // Stored with its number, the request is not asked again.
    dialogs.ClearCalls();
    win->Save();
    EXPECT_EQ(dialogs.Messages(), QStringList{"New Chart Details Stored"});
    dialogs.ClearCalls();
    EXPECT_TRUE(win->Accept());
    EXPECT_TRUE(dialogs.CallsOf(DialogCall::Kind::Prompt).empty());
    EXPECT_EQ(state->chart.kpNumber, 249);
}

TEST_F(MainWindowTest, EmptyOrPlaceholderNameComputesNothing) {
    Open();
    for (const QString& name : {QString(), QStringLiteral("Name / Question")}) {
        dialogs.ClearCalls();
        TypeName(name);
        ClickAccept();
        EXPECT_EQ(dialogs.Messages(), QStringList{" Enter Name Or Question !"}) << name.toStdString();
        EXPECT_TRUE(AllCellsEmpty(win->northPicture()->model()));
        EXPECT_FALSE(state->requestAccepted);
    }
}

TEST_F(MainWindowTest, StoreReloadAndRemove) {
    Open();
    TypeRequest("Asha");
    Child<QLineEdit>("txtLast")->setText("Rao");
    Child<QCheckBox>("chkDaylight")->click();
    ClickAccept();
    Child<QPushButton>("cmdSave")->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{"New Chart Details Stored"});
    EXPECT_EQ(ComboItems("cmbFname"), QStringList{"Asha"});
    EXPECT_TRUE(Child<QPushButton>("cmdSave")->isHidden());  // the stored row was read back

    // A second Save of the same request changes nothing.
    dialogs.ClearCalls();
    win->Save();
    EXPECT_EQ(dialogs.Messages(), QStringList{"Your Details are already Recorded  "});
    EXPECT_EQ(ListRequests(*state->db, ChartType::Birth).size(), 1);

    // Accept now finds the stored row: Notes on.
    ClickAccept();
    EXPECT_TRUE(Cmd("mnuNotes")->isEnabled());

    // Another request typed over it, then the stored name chosen again.
    TypeRequest("Other");
    Pick("cmbDay", "3");
    Child<QCheckBox>("chkDaylight")->click();
    Pick("cmbFname", "Asha");
    EXPECT_EQ(Child<QComboBox>("cmbDay")->currentText(), "14");
    EXPECT_EQ(Child<QComboBox>("cmbHour")->currentText(), "10");
    EXPECT_TRUE(Child<QRadioButton>("optPM")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>("chkDaylight")->isChecked());
    EXPECT_EQ(Child<QLineEdit>("txtLast")->text(), "Rao");
    EXPECT_EQ(Child<QComboBox>("cmbPlace")->currentText(), "Chennai");
    EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "+5");
    // Loading turns the chart commands off until the next Accept.
    for (const char* off : {"mnuChart", "mnuRuling", "mnuDasha", "mnuSignificators", "mnuCharecteristics"})
        EXPECT_FALSE(Cmd(off)->isEnabled()) << off;

    // Remove: No keeps it, Yes removes it and empties the list.
    dialogs.ClearCalls();
    dialogs.QueueConfirm(false);
    Cmd("mnuRemove")->trigger();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].kind, DialogCall::Kind::Confirm);
    EXPECT_EQ(dialogs.Calls()[0].text, "Confirm Removal");
    EXPECT_EQ(ListRequests(*state->db, ChartType::Birth).size(), 1);
    dialogs.QueueConfirm(true);
    Cmd("mnuRemove")->trigger();
    EXPECT_TRUE(ListRequests(*state->db, ChartType::Birth).isEmpty());
    EXPECT_EQ(Child<QComboBox>("cmbFname")->count(), 0);
}

TEST_F(MainWindowTest, StoredRequestLoadsAtStartAndByChartType) {
    // Stored before the window opens: a birth and a horary request.
    ChartRequest birth;
    birth.name = "Zara";
    birth.day = "2";
    birth.month = "3";
    birth.year = "1990";
    birth.hour = "7";
    birth.minute = "5";
    birth.place = "Delhi";
    ASSERT_TRUE(LoadPlace(*state->db, "Delhi", birth));
    ChartRequest horary = birth;
    horary.name = "Job?";
    horary.optBirth = false;
    horary.optHorary = true;
    ASSERT_EQ(StoreRequest(*state->db, birth), StoreResult::Stored);
    ASSERT_EQ(StoreRequest(*state->db, horary), StoreResult::Stored);

    Open();
    EXPECT_EQ(ComboItems("cmbFname"), QStringList{"Zara"});
    EXPECT_EQ(Child<QComboBox>("cmbFname")->currentText(), "Zara");
    EXPECT_EQ(Child<QComboBox>("cmbYear")->currentText(), "1990");
    EXPECT_EQ(Child<QLineEdit>("txtState")->text(), "Delhi");
    EXPECT_EQ(ListRequests(*state->db, ChartType::Horary), QStringList{"Job?"});
    Child<QRadioButton>("optHorary")->click();
    EXPECT_TRUE(Child<QRadioButton>("optHorary")->isChecked());
    EXPECT_EQ(ComboItems("cmbFname"), QStringList{"Job?"});
    EXPECT_EQ(Child<QComboBox>("cmbFname")->currentText(), "Job?");
}

TEST_F(MainWindowTest, LanguageSwitchRedrawsInTheNewLanguage) {
    Open();
    TypeRequest("Ravi");
    ClickAccept();
    const QStringList english = Items("List1");
    Cmd("mnuHindi")->trigger();
    EXPECT_EQ(state->tables.uiLanguage, "hindi");
    CurrentChart chart;
    const AcceptResult hindi = Independent(win->RequestFromControls(), kHindi, chart);
    ASSERT_TRUE(hindi.ok);
    QStringList expected;
    for (const auto& line : hindi.running) expected << DisplayText(line, DisplayLanguage::Hindi());
    EXPECT_EQ(Items("List1"), expected);
    EXPECT_NE(Items("List1"), english);
    EXPECT_TRUE(Items("List1").join("").contains(QChar(0x0926)));  // Devanagari in the list
    EXPECT_TRUE(win->northPicture()->model().hindi);
    EXPECT_TRUE(Child<QLabel>("Label27")->text().contains(QChar(0x0926)) ||
                Child<QLabel>("Label27")->text().contains(QChar(0x092E)));
    EXPECT_EQ(Cmd("mnuJupiter")->text(), "Guru");
    // The tables hold the Hindi names now.
    const ChartPicture& north = win->northPicture()->model();
    bool hasHindiName = false;
    for (const PictureCell& c : north.cells)
        for (const std::string& line : c.planets.lines)
            for (int p = 1; p <= 12; ++p)
                if (line.rfind(state->tables.planetNames[p], 0) == 0) hasHindiName = true;
    EXPECT_TRUE(hasHindiName);

    Cmd("mnuEnglish")->trigger();
    EXPECT_EQ(Items("List1"), english);
    EXPECT_EQ(Cmd("mnuJupiter")->text(), "Jupiter");
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

// Hindi reaches the program's own texts: a menu, a button, a refusal and
// the help page come in Devanagari, and English comes back whole.
TEST_F(MainWindowTest, HindiReachesMenusButtonsMessagesAndHelp) {
    const auto devanagari = [](const QString& text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() >= 0x0900 && c.unicode() <= 0x097F; });
    };
    Open();
    QPushButton* accept = Child<QPushButton>("cmdAccept");
    const QString englishAccept = accept->text();
    const QString englishStyle = Cmd("mnuStyle")->text();
    Cmd("mnuHindi")->trigger();
    EXPECT_TRUE(devanagari(Cmd("mnuStyle")->text())) << Cmd("mnuStyle")->text().toStdString();
    EXPECT_TRUE(devanagari(accept->text())) << accept->text().toStdString();
    EXPECT_TRUE(accept->text().contains(QStringLiteral("(&A)"))) << "the key stays Alt+A";
    EXPECT_TRUE(devanagari(win->windowTitle()) || win->windowTitle() == "ORVIK");

    // A refusal: Accept with no name.
    TypeName(QString());
    ClickAccept();
    ASSERT_FALSE(dialogs.Messages().isEmpty());
    EXPECT_TRUE(devanagari(dialogs.Messages().last())) << dialogs.Messages().last().toStdString();

    // The help opens on the Hindi page.
    Cmd("mnuHelp")->trigger();
    HelpWindow* help = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmHelp" && top->isVisible()) help = qobject_cast<HelpWindow*>(top);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->browser()->source().path().startsWith("/help/hi/"))
        << help->browser()->source().toString().toStdString();
    EXPECT_TRUE(devanagari(help->browser()->documentTitle()))
        << help->browser()->documentTitle().toStdString();
    help->close();

    Cmd("mnuEnglish")->trigger();
    EXPECT_EQ(accept->text(), englishAccept);
    EXPECT_EQ(Cmd("mnuStyle")->text(), englishStyle);
}

TEST_F(MainWindowTest, StylesAndActivation) {
    Open();
    struct Step {
        const char* command;
        bool north, south, west;
        const char* chartStyle;
    };
    for (const Step& s :
         {Step{"mnuSouth", false, true, false, "South"}, Step{"mnuWest", false, false, true, "South"},
          Step{"mnuNorth", true, false, false, "North"}, Step{"mnuWest", false, false, true, "North"}}) {
        SCOPED_TRACE(s.command);
        Cmd(s.command)->trigger();
        EXPECT_EQ(win->northPicture()->isVisible(), s.north);
        EXPECT_EQ(win->southPicture()->isVisible(), s.south);
        EXPECT_EQ(win->westernPicture()->isVisible(), s.west);
        EXPECT_EQ(Cmd("mnuNorth")->isChecked(), s.north);
        EXPECT_EQ(Cmd("mnuSouth")->isChecked(), s.south);
        EXPECT_EQ(Cmd("mnuWest")->isChecked(), s.west);
        EXPECT_EQ(state->chartStyle, s.chartStyle);
    }
    // Another window chose South: activation follows it.
    state->chartStyle = "South";
    win->Activate();
    EXPECT_TRUE(win->southPicture()->isVisible());

    // A chart put into the shared state by another window is recomputed once.
    TypeRequest("Ravi");
    ClickAccept();
    const double sun = state->chart.lon[1];
    state->chart.lon[1] = 0.0;
    state->chartStale = true;
    win->Activate();
    EXPECT_FALSE(state->chartStale);
    EXPECT_DOUBLE_EQ(state->chart.lon[1], sun);
    state->chart.lon[1] = 0.0;
    win->Activate();
    EXPECT_DOUBLE_EQ(state->chart.lon[1], 0.0);
}

TEST_F(MainWindowTest, CommandsOpenRegisteredWindows) {
    QStringList opened;
    WindowArgs readingArgs;
    for (const char* name : {window::Dasha, window::Chart, window::Reading}) {
        state->RegisterWindow(
            name,
            [&opened, &readingArgs, name](AppState&, QWidget* parent, const WindowArgs& args) -> QWidget* {
                opened << name;
                if (name == window::Reading) readingArgs = args;
                auto* w = new QWidget(parent);
                w->setObjectName(name);
                w->setAttribute(Qt::WA_DeleteOnClose);
                return w;
            });
    }
    Open();
    // Before Accept the picture and the lists open nothing.
    emit win->northPicture()->clicked();
    EXPECT_TRUE(opened.isEmpty());
    TypeRequest("Ravi");
    ClickAccept();
    // With a chart shown, the lists and the picture open their windows
    // whatever the states of the Dasha and Chart commands.
    Cmd("mnuDasha")->setEnabled(false);
    Cmd("mnuChart")->setEnabled(false);
    auto* list1 = Child<QListWidget>("List1");
    ASSERT_GT(list1->count(), 0);
    emit list1->itemDoubleClicked(list1->item(0));
    EXPECT_EQ(opened, QStringList{"frmDasha"});
    EXPECT_NE(state->OpenedWindow("frmDasha"), nullptr);
    emit win->northPicture()->clicked();
    EXPECT_EQ(opened.last(), "frmChart");
    Cmd("mnuDasha")->setEnabled(true);
    // An open window is raised, not built again.
    Cmd("mnuDasha")->trigger();
    EXPECT_EQ(opened.count("frmDasha"), 1);

    Cmd("mnuJupiter")->trigger();
    EXPECT_EQ(readingArgs.value(arg::ReadingFile).toString(), "Jupiter.txt");
    EXPECT_EQ(readingArgs.value(arg::ReadingPlanet).toInt(), planet::Jupiter);
    state->OpenedWindow("frmVenus")->close();
    Cmd("mnuAscendent")->trigger();
    EXPECT_EQ(readingArgs.value(arg::ReadingFile).toString(), "Ascendent.txt");
    EXPECT_FALSE(readingArgs.contains(arg::ReadingPlanet)) << "the ascendant is read from cusp 1";

    // A window this version does not have: the user is told, nothing opens.
    dialogs.ClearCalls();
    Cmd("mnuRuling")->trigger();
    EXPECT_EQ(state->OpenedWindow("frmRP"), nullptr);
    EXPECT_EQ(dialogs.Messages(), QStringList{"This window is not available in this version of Orvik."});

    // Exit closes the other windows and the database.
    Cmd("mnuExit")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(state->OpenedWindow("frmDasha"), nullptr);
    EXPECT_EQ(state->db, nullptr);
    EXPECT_FALSE(win->isVisible());
}

// Input no chart can be cast from: Accept and Save both refuse it with a
// message naming the field, nothing is computed or written, and the picture
// and dasha lists of the previous chart are gone from beside the new details.
TEST_F(MainWindowTest, RefusedInputsChangeNothing) {
    struct Case {
        const char* what;
        std::function<void()> type;
        QString message;
    };
    auto typeIn = [this](const char* combo, const QString& text) {
        return [this, combo, text] {
            auto* box = Child<QComboBox>(combo);
            box->lineEdit()->selectAll();
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);  // as the user empties it
            QTest::keyClicks(box->lineEdit(), text);
        };
    };
    auto date = [this](const char* day, const char* month, const char* year) {
        return [=, this] {
            Pick("cmbDay", day);
            Pick("cmbMon", month);
            Pick("cmbYear", year);
        };
    };
    auto zone = [this](const char* hours, const char* minutes) {
        return [=, this] {
            Child<QLineEdit>("Text2")->setText(hours);
            Child<QLineEdit>("Text3")->setText(minutes);
        };
    };
    const QString notNumbers = "Date: the day, month and year must be whole numbers.";
    const QString hour = "Hour: the hour must be a whole number from 1 to 12, with AM or PM.";
    const QString minutes = "Minutes: the minutes must be a whole number from 0 to 59.";
    const QString badZone =
        "Time Zone: \"%1\" is not a time zone. Type the sign and hours (+ or -, 0 to 14) and the minutes (0 "
        "to 59), such as +5 and 30.";
    const Case cases[] = {
        {"31/2 in a leap year", date("31", "2", "2000"),
         "Date: 31/2/2000 does not exist: February 2000 has 29 days."},
        {"29/2 in a common year", date("29", "2", "1900"),
         "Date: 29/2/1900 does not exist: February 1900 has 28 days."},
        {"31/6", date("31", "6", "1985"), "Date: 31/6/1985 does not exist: June 1985 has 30 days."},
        {"day not a number", typeIn("cmbDay", "abc"), notNumbers},
        {"month 13", typeIn("cmbMon", "13"), "Date: the month must be a whole number from 1 to 12."},
        {"year 99999999", typeIn("cmbYear", "99999999"),
         "Date: the year must be a whole number from 1 to 9999."},
        {"hour 13", typeIn("cmbHour", "13"), hour},
        {"hour 0", typeIn("cmbHour", "0"), hour},
        {"hour -4", typeIn("cmbHour", "-4"), hour},
        {"minute 60", typeIn("cmbMin", "60"), minutes},
        {"minute 1e308", typeIn("cmbMin", "1e308"), minutes},
        {"no zone", zone("", ""),
         "Time Zone: type the time zone of the place, sign and hours and then minutes (such as +5 and 30)."},
        {"zone not a number", zone("+x", ""), badZone.arg("+x:00")},
        {"zone beyond 14 hours", zone("+15", "0"), badZone.arg("+15:00")},
        {"zone minutes 75", zone("+5", "75"), badZone.arg("+5:75")},
        {"place not in the list", typeIn("cmbPlace", "Mytown"),
         "Place: \"Mytown\" is not in the list of places. Choose a place from the list, or type its "
         "longitude, "
         "latitude and time zone."},
        {"no place", typeIn("cmbPlace", ""),
         "Place: choose a place from the list, or type the name of the place with its longitude, latitude "
         "and "
         "time zone."},
        {"latitude 1000", typeIn("cmbLatDeg", "1000"),
         "Latitude degrees must be a whole number from 0 to 89."},
        {"longitude Q", typeIn("cmbEW", "Q"), "Type E or W (East or West) for the longitude."},
    };
    auto tables = [this] {
        QStringList rows;
        for (const char* table : {"house", "planet", "psignify", "usersdata"}) {
            QSqlQuery q(state->db->connection());
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)));
            while (q.next()) {
                QStringList row{table};
                for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toString();
                rows << row.join('|');
            }
        }
        return rows;
    };
    Open();
    TypeRequest("Asha");
    ClickAccept();
    win->Save();
    ASSERT_EQ(dialogs.Messages(), QStringList{"New Chart Details Stored"});
    const QStringList before = tables();
    const CurrentChart chart = state->chart;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeRequest("Odd");
        ClickAccept();  // the picture of this request, as the refusal must not leave it
        ASSERT_FALSE(Items("List1").isEmpty());
        c.type();
        dialogs.ClearCalls();
        ClickAccept();
        Child<QPushButton>("cmdSave")->click();
        EXPECT_EQ(dialogs.Messages(), QStringList(2, c.message));
        EXPECT_TRUE(dialogs.CallsOf(DialogCall::Kind::Prompt).empty());
        EXPECT_EQ(state->CurrentRequest().name, "Odd");
        EXPECT_TRUE(Items("List1").isEmpty());
        EXPECT_TRUE(Items("List2").isEmpty());
        EXPECT_TRUE(AllCellsEmpty(win->northPicture()->model()));
        for (const char* off : {"mnuChart", "mnuRuling", "mnuDasha", "mnuSignificators", "mnuAspects"})
            EXPECT_FALSE(Cmd(off)->isEnabled()) << off;
        EXPECT_EQ(ListRequests(*state->db, ChartType::Birth), QStringList{"Asha"});
    }
    // The chart tables hold the last accepted chart ("Odd"), not a refused one;
    // undo that to compare with the start.
    Pick("cmbFname", "Asha");
    ClickAccept();
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(state->chart.lon, chart.lon);

    // A name with quotes is text like any other and is stored as typed.
    TypeRequest("O'Brien \"x\"; drop table usersdata;--");
    dialogs.ClearCalls();
    ClickAccept();
    win->Save();
    EXPECT_EQ(dialogs.Messages(), QStringList{"New Chart Details Stored"});
    EXPECT_TRUE(
        ListRequests(*state->db, ChartType::Birth).contains("O'Brien \"x\"; drop table usersdata;--"));
}

// A place typed by hand whose zone is written the wrong way round (the
// usual UTC-7 for a Colorado ranch, where the program writes +7:00) is asked
// about on Accept; No casts nothing, Yes keeps the zone and is not asked again.
TEST_F(MainWindowTest, AZoneFarFromTheLongitudesTimeIsConfirmedOnAccept) {
    Open();
    TypeRequest("Ranch");
    auto* place = Child<QComboBox>("cmbPlace");
    place->lineEdit()->clear();
    QTest::keyClicks(place->lineEdit(), "Ward Ranch");
    for (auto [box, text] : {std::pair{"cmbLongDeg", "105"},
                             {"cmbLongMin", "30"},
                             {"cmbEW", "W"},
                             {"cmbLatDeg", "40"},
                             {"cmbLatMin", "0"},
                             {"cmbNS", "N"}})
        Child<QComboBox>(box)->setEditText(text);
    Child<QLineEdit>("Text2")->setText("-7");
    Child<QLineEdit>("Text3")->setText("0");
    dialogs.ClearCalls();
    dialogs.QueueConfirm(false);
    ClickAccept();
    const auto asked = dialogs.CallsOf(DialogCall::Kind::Confirm);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].text.startsWith("The offset -7:00 means UTC+7:00")) << asked[0].text.toStdString();
    EXPECT_FALSE(state->chart.computed);
    EXPECT_TRUE(Items("List1").isEmpty());

    dialogs.ClearCalls();
    dialogs.QueueConfirm(true);
    ClickAccept();
    EXPECT_EQ(dialogs.CallsOf(DialogCall::Kind::Confirm).size(), 1u);
    EXPECT_FLOAT_EQ(state->chart.zone, -7.0f);
    dialogs.ClearCalls();
    ClickAccept();
    EXPECT_TRUE(dialogs.CallsOf(DialogCall::Kind::Confirm).empty());
    EXPECT_FALSE(Items("List1").isEmpty());

    // The right way round, +7:00, is not asked about.
    Child<QLineEdit>("Text2")->setText("+7");
    dialogs.ClearCalls();
    ClickAccept();
    EXPECT_TRUE(dialogs.CallsOf(DialogCall::Kind::Confirm).empty());
}

// Typing the name of a place that is not in the list clears the previous
// place's data; the user's own coordinates and zone are then used. A name of
// the list typed without choosing it is that place.
TEST_F(MainWindowTest, TypedPlaceNeverUsesAnotherPlacesData) {
    Open();
    TypeRequest("Ravi");
    ASSERT_EQ(Child<QLineEdit>("Text2")->text(), "+5");
    auto* place = Child<QComboBox>("cmbPlace");
    place->lineEdit()->clear();
    QTest::keyClicks(place->lineEdit(), "Mytown");
    for (const char* box : {"cmbLongDeg", "cmbLongMin", "cmbEW", "cmbLatDeg", "cmbLatMin", "cmbNS"})
        EXPECT_EQ(Child<QComboBox>(box)->currentText(), "") << box;
    for (const char* box : {"txtState", "txtCont", "Text2", "Text3"})
        EXPECT_EQ(Child<QLineEdit>(box)->text(), "") << box;
    EXPECT_TRUE(win->placeMissing());

    // Its own data typed by hand: accepted with them.
    for (auto [box, text] : {std::pair{"cmbLongDeg", "10"},
                             {"cmbLongMin", "15"},
                             {"cmbEW", "E"},
                             {"cmbLatDeg", "50"},
                             {"cmbLatMin", "5"},
                             {"cmbNS", "N"}})
        Child<QComboBox>(box)->setEditText(text);
    Child<QLineEdit>("Text2")->setText("+1");
    Child<QLineEdit>("Text3")->setText("0");
    ClickAccept();
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
    EXPECT_NEAR(state->chart.latitude, 50.0 + 5.0 / 60.0, 1e-9);
    EXPECT_FLOAT_EQ(state->chart.zone, 1.0f);
    // Editing the name of a place typed by hand keeps the user's own data.
    QTest::keyClicks(place->lineEdit(), "2");
    EXPECT_EQ(Child<QComboBox>("cmbLatDeg")->currentText(), "50");

    // A name of the list, typed in other letter case and not chosen, is that place.
    place->lineEdit()->clear();
    QTest::keyClicks(place->lineEdit(), "Mytown");  // the hand-typed data go with the name
    place->lineEdit()->clear();
    QTest::keyClicks(place->lineEdit(), "chennai");
    for (const char* box : {"cmbLongDeg", "cmbLatDeg"}) Child<QComboBox>(box)->setEditText(QString());
    Child<QLineEdit>("Text2")->clear();
    Child<QLineEdit>("Text3")->clear();
    ClickAccept();
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
    EXPECT_EQ(place->currentText(), "Chennai");
    EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "+5");
    EXPECT_FLOAT_EQ(state->chart.zone, 5.5f);
}

// The place box offers places as people spell them: letter case and accents
// aside, by former and other names (shown with the place they stand for),
// the name itself first, then the most populous; what is typed is never a
// pattern. Choosing an offer, or Return on a typed name, takes the place's own
// name and data.
TEST_F(MainWindowTest, PlaceBoxFindsPlacesAsPeopleSpellThem) {
    Open();
    auto* place = Child<QComboBox>("cmbPlace");
    struct Case {
        const char* typed;
        const char* first;  // the first offer as shown; empty: no offer
    };
    for (const Case& c : {
             Case{"Surat", "Sūrat (Gujarat, India)"},
             {"surat", "Sūrat (Gujarat, India)"},
             {"SURAT", "Sūrat (Gujarat, India)"},
             {"Sūrat", "Sūrat (Gujarat, India)"},
             {"allahabad", "Allahābād (Uttar Pradesh, India)"},
             {"London", "London (England, United Kingdom)"},
             {"Bombay", "Bombay \u2192 Mumbai (Maharashtra, India)"},
             {"calcutta", "Calcutta \u2192 Kolkata (West Bengal, India)"},
             {"Madras", "Madras \u2192 Chennai (Tamil Nadu, India)"},
             {"Bangalore", "Bangalore \u2192 Bengaluru (Karnataka, India)"},
             {"Poona", "Poona \u2192 Pune (Maharashtra, India)"},
             {"Benares", "Benares \u2192 Varanasi (Uttar Pradesh, India)"},
             {"\u092c\u092e\u094d\u092c\u0908",
              "\u092c\u092e\u094d\u092c\u0908 \u2192 Mumbai (Maharashtra, India)"},
             {"%", ""},
             {"_", ""},
             {"Su%", ""},
         }) {
        SCOPED_TRACE(c.typed);
        place->lineEdit()->clear();
        // Letters beyond ASCII come as a keyboard's input method sends them.
        QInputMethodEvent typing;
        typing.setCommitString(QString::fromUtf8(c.typed));
        QApplication::sendEvent(place->lineEdit(), &typing);
        const QAbstractItemModel* offers = place->lineEdit()->completer()->completionModel();
        if (*c.first == 0) {
            EXPECT_EQ(offers->rowCount(), 0);
            continue;
        }
        ASSERT_GT(offers->rowCount(), 0);
        EXPECT_EQ(offers->index(0, 0).data().toString(), QString::fromUtf8(c.first));
        EXPECT_LE(offers->rowCount(), PlaceMatches::kMostMatches);
    }
    // A place comes once: "Mum" offers Mumbai by its name, not again by its aliases.
    place->lineEdit()->clear();
    QTest::keyClicks(place->lineEdit(), "Mum");
    const QAbstractItemModel* offers = place->lineEdit()->completer()->completionModel();
    int mumbai = 0;
    for (int i = 0; i < offers->rowCount(); ++i)
        mumbai += offers->index(i, 0).data(Qt::EditRole).toString() == "Mumbai" ? 1 : 0;
    EXPECT_EQ(mumbai, 1);
    EXPECT_EQ(offers->index(0, 0).data().toString(), "Mumbai (Maharashtra, India)");

    // Choosing "Bombay → Mumbai" takes Mumbai's own name and data.
    testing::PickPlace(place, "Mumbai");
    place->lineEdit()->clear();
    QTest::keyClicks(place->lineEdit(), "Bombay");
    QCompleter* completer = place->lineEdit()->completer();
    completer->complete();
    completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    EXPECT_EQ(place->currentText(), "Mumbai");
    EXPECT_EQ(Child<QLineEdit>("txtState")->text(), "Maharashtra");
    EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "+5");
    // Return in the open list takes the first, best offer: "Surat" is Sūrat,
    // not Surat Thani.
    place->lineEdit()->clear();
    QTest::keyClicks(place->lineEdit(), "Surat");
    ASSERT_TRUE(completer->popup()->isVisible());
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    EXPECT_EQ(place->currentText(), "Sūrat");
    // Return on a typed name: "surat" is Sūrat.
    place->lineEdit()->clear();
    QTest::keyClicks(place->lineEdit(), "surat");
    completer->popup()->hide();
    QTest::keyClick(place->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(place->currentText(), "Sūrat");
    EXPECT_EQ(Child<QLineEdit>("txtState")->text(), "Gujarat");
    EXPECT_FALSE(win->placeMissing());
}

// The Style menu chooses the engine of the next Accepts and Rahu's node; the
// choice is kept for the user and shown under the buttons.
// PassWord does not give up an entry that is not stored without asking, as
// Notes asks before its text is lost.
TEST_F(MainWindowTest, PassWordAsksBeforeGivingUpAnUnsavedEntry) {
    RegisterWindows(*state);
    Open();
    TypeRequest("Asha");
    ASSERT_TRUE(win->Save());
    EXPECT_FALSE(win->HasUnsavedEntry()) << "as stored";
    TypeRequest("Meena");
    EXPECT_TRUE(win->HasUnsavedEntry()) << "never stored";

    dialogs.ClearCalls();
    dialogs.QueueConfirm(true);  // save it first
    Cmd("mnuPassword")->trigger();
    ASSERT_GE(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].kind, DialogCall::Kind::Confirm);
    EXPECT_EQ(dialogs.Calls()[0].text, "The entry \"Meena\" is not saved. Save it before logging in again?");
    ChartRequest stored;
    ASSERT_TRUE(LoadRequest(*state->db, "Meena", ChartType::Birth, stored));
    EXPECT_EQ(stored.minute, "25") << "saved before the login";
    EXPECT_NE(state->OpenedWindow(window::Login), nullptr);
    EXPECT_FALSE(win->isVisible());
}

TEST_F(MainWindowTest, TheEngineIsChosenKeptAndShown) {
    Open();
    TypeRequest("Ravi");
    auto* engine = Child<QLabel>("lblEngine");
    EXPECT_EQ(engine->text(), "Engine: built-in");
    EXPECT_FALSE(win->command("mnuNodeTrue")->isEnabled()) << "the node belongs to the precise engine";
    ClickAccept();
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
    const CurrentChart builtIn = state->chart;
    EXPECT_EQ(builtIn.engine, EngineKind::BuiltIn);

    win->command("mnuEnginePrecise")->trigger();
    EXPECT_EQ(engine->text(), "Engine: precise (Swiss Ephemeris), Rahu at the mean node");
    EXPECT_EQ(FrmDataSheet::SavedEngine().kind, EngineKind::Precise);
    ClickAccept();
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
    EXPECT_EQ(state->chart.engine, EngineKind::Precise);
    EXPECT_FALSE(state->chart.moshier);
    EXPECT_NE(state->chart.lon[planet::Sun], builtIn.lon[planet::Sun]);
    EXPECT_NEAR(state->chart.lon[planet::Sun], builtIn.lon[planet::Sun], 0.05)
        << "both engines agree closely";
    const double meanRahu = state->chart.lon[planet::Rahu];

    win->command("mnuNodeTrue")->trigger();
    EXPECT_EQ(engine->text(), "Engine: precise (Swiss Ephemeris), Rahu at the true node");
    ClickAccept();
    EXPECT_TRUE(state->chart.trueNode);
    EXPECT_NE(state->chart.lon[planet::Rahu], meanRahu);

    // Back to the built-in engine, as the other tests and a new user expect it.
    win->command("mnuNodeMean")->trigger();
    win->command("mnuEngineBuiltIn")->trigger();
    EXPECT_EQ(FrmDataSheet::SavedEngine().kind, EngineKind::BuiltIn);
    EXPECT_FALSE(FrmDataSheet::SavedEngine().trueNode);
    ClickAccept();
    EXPECT_EQ(state->chart.lon, builtIn.lon);
}

// A span chosen in the Rectify window comes back as the minute in the boxes,
// accepted: the chart shown is the one of that minute.
TEST_F(MainWindowTest, RectifyHandsTheChosenMinuteBackAndAccepts) {
    RegisterWindows(*state);
    Open();
    TypeRequest("Ravi");
    ClickAccept();
    ASSERT_TRUE(Cmd("mnuRectify")->isEnabled());
    Cmd("mnuRectify")->trigger();
    auto* w = qobject_cast<FrmRectify*>(state->OpenedWindow("frmRectify"));
    ASSERT_NE(w, nullptr);
    w->allSpansBox()->setChecked(true);
    // A span of a minute or more, well before the given time.
    int row = -1;
    for (int r = 0; r < static_cast<int>(w->rowSpans().size()) && row < 0; ++r) {
        const RectifySpan& s =
            w->result().spans[static_cast<std::size_t>(w->rowSpans()[static_cast<std::size_t>(r)])];
        if (s.last - s.first + 1 >= 60 && s.last < -120) row = r;
    }
    ASSERT_GE(row, 0);
    const RectifySpan& span =
        w->result().spans[static_cast<std::size_t>(w->rowSpans()[static_cast<std::size_t>(row)])];
    const RectifyClock m = FrmRectify::MinuteOf(w->result(), span);
    ASSERT_TRUE(w->TakeSpan(row));
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
    const ChartRequest shown = win->RequestFromControls();
    EXPECT_EQ(shown.hour, std::to_string(m.hour % 12 == 0 ? 12 : m.hour % 12));
    EXPECT_EQ(std::stoi(shown.minute), m.minute);
    EXPECT_EQ(shown.pm, m.hour >= 12);
    EXPECT_EQ(state->request.minute, shown.minute);
    EXPECT_TRUE(state->requestAccepted);
    EXPECT_TRUE(win->isVisible());
}

TEST_F(MainWindowTest, BuiltWindowsOpenFromTheMenu) {
    RegisterWindows(*state);
    Open();
    TypeRequest("Ravi");
    ClickAccept();
    win->Save();
    ClickAccept();
    // F1 in each window opens the help on that window's page.
    const auto helpAfterF1 = [](QWidget* w) {
        QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(focus, Qt::Key_F1);
        auto* help = qobject_cast<HelpWindow*>(QApplication::activeWindow());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmHelp" && top->isVisible()) help = qobject_cast<HelpWindow*>(top);
        return help ? help->browser()->source().toString(QUrl::RemoveScheme) : QString();
    };
    EXPECT_EQ(helpAfterF1(win.get()), "/help/main_window.html");
    for (auto [command, name, page] :
         {std::tuple{"mnuChart", "frmChart", "chart_view.html"},
          {"mnuSignificators", "frmSignify", "significators_and_ruling.html#significators"},
          {"mnuRuling", "frmRP", "significators_and_ruling.html#ruling"},
          {"mnuDasha", "frmDasha", "dasha.html"},
          {"mnuShodasavarga", "frmShodasavarga", "vedic_windows.html#shodasavarga"},
          {"mnuRectify", "frmRectify", "rectify.html#window"},
          {"mnuNotes", "frmNotes", "other_windows.html#notes"}}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(Cmd(command)->isEnabled());
        Cmd(command)->trigger();
        QWidget* opened = state->OpenedWindow(name);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->objectName(), name);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(helpAfterF1(opened), "/help/" + QString::fromLatin1(page));
        opened->close();
        QApplication::processEvents();
    }
    // Every window has a page, and every page named is in the help.
    for (const char* name :
         {"frmChart", "frmSignify", "frmRP", "frmDasha", "frmNotes", "frmAshtaka", "frmShodasavarga",
          "frmMarriageMatchPoints", "frmAspects", "frmAspects2", "frmEphimeris", "frmSunSign", "frmVenus",
          "Keywords", "frmPlace", "frmLogin", "frmAbout", "frmDataSheet"}) {
        QWidget probe;
        probe.setObjectName(name);
        const QString page = HelpWindow::PageOfWindow(&probe);
        ASSERT_FALSE(page.isEmpty()) << name;
        QFile file(":/help/" + page.section('#', 0, 0));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        if (page.contains('#')) {
            EXPECT_TRUE(file.readAll().contains("name=\"" + page.section('#', 1).toUtf8() + "\""))
                << page.toStdString();
        }
    }
    // A language switch with the main window alone recomputes cleanly.
    Cmd("mnuHindi")->trigger();
    Cmd("mnuChart")->trigger();
    EXPECT_NE(state->OpenedWindow("frmChart"), nullptr);
    EXPECT_TRUE(dialogs.Messages().size() == 1u) << dialogs.Messages().join("|").toStdString();  // the Save
}

// "Now" puts the session's present moment into the date and time boxes on
// the 12-hour clock, and the place's zone at that moment into the zone boxes.
TEST_F(MainWindowTest, NowFillsThePresentMoment) {
    Open();
    TypeRequest("Will it rain?");
    Pick("cmbPlace", "London");
    struct Row {
        QDateTime now;
        const char *day, *month, *year, *hour, *minute;
        bool pm, daylight;
    };
    // Instants as London's clocks show them, whatever this computer's zone.
    const QTimeZone london("Europe/London");
    for (const Row& row :
         {Row{QDateTime(QDate(2024, 1, 5), QTime(0, 7), london), "5", "1", "2024", "12", "7", false, false},
          Row{QDateTime(QDate(2025, 7, 31), QTime(12, 0), london), "31", "7", "2025", "12", "0", true, true},
          Row{QDateTime(QDate(2026, 3, 1), QTime(23, 59), london), "1", "3", "2026", "11", "59", true,
              false}}) {
        SCOPED_TRACE(row.now.toString(Qt::ISODate).toStdString());
        state->clock.Set([row] { return row.now; });
        Child<QPushButton>("cmdNow")->click();
        EXPECT_EQ(Child<QComboBox>("cmbDay")->currentText(), row.day);
        EXPECT_EQ(Child<QComboBox>("cmbMon")->currentText(), row.month);
        EXPECT_EQ(Child<QComboBox>("cmbYear")->currentText(), row.year);
        EXPECT_EQ(Child<QComboBox>("cmbHour")->currentText(), row.hour);
        EXPECT_EQ(Child<QComboBox>("cmbMin")->currentText(), row.minute);
        EXPECT_EQ(Child<QRadioButton>("optPM")->isChecked(), row.pm);
        EXPECT_EQ(Child<QRadioButton>("optAM")->isChecked(), !row.pm);
        EXPECT_EQ(Child<QCheckBox>("chkDaylight")->isChecked(), row.daylight);
    }
    EXPECT_EQ(Child<QPushButton>("cmdNow")->text(), "Now");

    // A computer that keeps UTC: Now at New York is five hours behind it.
    Pick("cmbPlace", "New York City");
    state->clock.Set([] { return QDateTime(QDate(2026, 12, 13), QTime(18, 10), QTimeZone::utc()); });
    Child<QPushButton>("cmdNow")->click();
    EXPECT_EQ(Child<QComboBox>("cmbDay")->currentText(), "13");
    EXPECT_EQ(Child<QComboBox>("cmbHour")->currentText(), "1");
    EXPECT_EQ(Child<QComboBox>("cmbMin")->currentText(), "10");
    EXPECT_TRUE(Child<QRadioButton>("optPM")->isChecked());
    // The moment used is shown until the user changes it.
    auto* nowAt = Child<QLabel>("lblNowAt");
    EXPECT_EQ(nowAt->text(), "Now at New York City: 13/12/2026 1:10 PM EST");
    EXPECT_FALSE(nowAt->isHidden());
    Pick("cmbMin", "11");
    EXPECT_TRUE(nowAt->isHidden());
}

TEST_F(MainWindowTest, PrintAndAbout) {
    Open();
    // Cancelled printer dialog prints nothing.
    dialogs.QueuePrinterCancel();
    Cmd("mnuPrint")->trigger();
    const QString pdf = dir.filePath("window.pdf");
    dialogs.QueuePrinter(pdf);
    Cmd("mnuPrint")->trigger();
    EXPECT_EQ(dialogs.CallsOf(DialogCall::Kind::Printer).size(), 2u);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_EQ(dialogs.PendingAnswers(), 0u);

    Cmd("mnuAbout")->trigger();
    auto* about = win->findChild<QWidget*>("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About Orvik");
    // The file in use, so the user can find it and back it up.
    auto* database = about->findChild<QLabel*>("lblDatabase");
    ASSERT_NE(database, nullptr);
    EXPECT_TRUE(database->isVisible());
    EXPECT_EQ(database->text(), "Database: " + QDir::toNativeSeparators(path));
}

// Accept and Save while another program holds the database file: the
// message says what was not done and why; the chart in memory and its
// request stay those of the previous Accept, while the main window, which
// shows the new details, shows no picture or dasha of the previous chart.
TEST_F(MainWindowTest, AcceptAndSaveWhileAnotherProgramHoldsTheDatabase) {
    Open();
    TypeRequest("Asha");
    ClickAccept();
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
    const CurrentChart chart = state->chart;
    const QStringList running = Items("List1");

    TypeName("Meena");
    Pick("cmbYear", "1990");
    testing::OtherConnection other(path);
    ASSERT_TRUE(other.Hold());
    ClickAccept();
    const QString reason = "the database is in use by another program (database is locked).";
    EXPECT_EQ(dialogs.Messages(), QStringList{"The new chart was not made: " + reason +
                                              " No chart is shown until Accept succeeds; the details you "
                                              "entered are kept."});
    EXPECT_EQ(state->chart.lon, chart.lon);
    EXPECT_EQ(state->CurrentRequest().name, "Asha");
    EXPECT_TRUE(Items("List1").isEmpty());
    EXPECT_TRUE(AllCellsEmpty(win->northPicture()->model()));
    EXPECT_FALSE(Cmd("mnuChart")->isEnabled());

    dialogs.ClearCalls();
    Child<QPushButton>("cmdSave")->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{"The request could not be stored: " + reason});
    EXPECT_TRUE(ListRequests(*state->db, ChartType::Birth).isEmpty());

    other.Release();
    dialogs.ClearCalls();
    ClickAccept();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
    EXPECT_EQ(state->chart.year, 1990);
    EXPECT_EQ(state->CurrentRequest().name, "Meena");
    EXPECT_NE(Items("List1"), running);
    EXPECT_FALSE(Items("List1").isEmpty());
}

// A failed Accept of another stored chart, under a write lock or with the
// write refused at the file (as on a full disk): nothing of the previous chart is on show, and Notes, like
// every chart command, is off until an Accept succeeds, so no text typed for the new name can reach the
// previous chart's notes.
TEST_F(MainWindowTest, AFailedAcceptLeavesTheNotesOfThePreviousChartAlone) {
    RegisterWindows(*state);
    Open();
    TypeRequest("Meena");
    ASSERT_TRUE(win->Save());
    TypeRequest("Asha");
    ASSERT_TRUE(win->Save());
    ClickAccept();
    ASSERT_TRUE(Cmd("mnuNotes")->isEnabled());
    const RequestKey asha = KeyOf(state->request);
    ASSERT_EQ(SaveNotes(*state->db, asha, "notes of Asha"), SaveNotesResult::Saved);

    for (const char* fault : {"write lock", "write refused"}) {
        SCOPED_TRACE(fault);
        dialogs.ClearCalls();
        Pick("cmbFname", "Meena");
        testing::OtherConnection other(path);
        QSqlQuery q(state->db->connection());
        if (std::string(fault) == "write lock") {
            ASSERT_TRUE(other.Hold());
        } else {
            // A write that fails at the file, as on a full disk: the same
            // failed commit of the chart's tables.
            ASSERT_TRUE(q.exec("PRAGMA query_only = ON"));
        }
        ClickAccept();
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages()[0].startsWith("The new chart was not made: "))
            << dialogs.Messages()[0].toStdString();
        EXPECT_TRUE(dialogs.Messages()[0].endsWith(QString::fromLatin1(kNoChartShown)));
        EXPECT_FALSE(win->showsChart());
        EXPECT_TRUE(AllCellsEmpty(win->northPicture()->model()));
        for (const char* command : {"mnuNotes", "mnuChart", "mnuSignificators", "mnuRuling", "mnuDasha"})
            EXPECT_FALSE(Cmd(command)->isEnabled()) << command;
        EXPECT_EQ(Child<QComboBox>("cmbFname")->currentText(), "Meena") << "the entry is kept";
        // Whatever opens the notes acts on the chart it names.
        if (QWidget* notes = state->OpenWindow(window::Notes, win.get(), {})) {
            EXPECT_EQ(notes->findChild<QLabel*>("lblWhose")->text(), "Notes of Asha");
            notes->close();
        }
        other.Release();
        ASSERT_TRUE(q.exec("PRAGMA query_only = OFF"));
        EXPECT_EQ(LoadNotes(*state->db, asha), std::optional<QString>("notes of Asha"));
    }
    // Once an Accept succeeds, the commands and the notes are Meena's.
    dialogs.ClearCalls();
    ClickAccept();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
    EXPECT_TRUE(Cmd("mnuNotes")->isEnabled());
    EXPECT_EQ(state->request.name, "Meena");
}

// Save keeps the chart on show, whichever name comes first in the list.
TEST_F(MainWindowTest, SaveKeepsTheChartOnShow) {
    Open();
    TypeRequest("Aarti");
    ASSERT_TRUE(win->Save());  // the first name of the list from now on
    TypeRequest("Meena");
    ClickAccept();
    ASSERT_TRUE(win->showsChart());
    ASSERT_TRUE(win->Save());
    EXPECT_TRUE(win->showsChart());
    EXPECT_FALSE(AllCellsEmpty(win->northPicture()->model()));
    EXPECT_EQ(Child<QComboBox>("cmbFname")->currentText(), "Meena");
}

}  // namespace
}  // namespace orvik
