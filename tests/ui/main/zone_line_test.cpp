// The main window's time zone from the place's zone at the request's date:
// the zone boxes, "Day Light", the line under the place, hand changes,
// stored requests and places without a zone id.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "store/database.h"
#include "store/requests.h"
#include "ui/app_state.h"
#include "ui/main/main_window.h"
#include "ui/place_picking.h"
#include "ui/scripted_dialogs.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

class ZoneLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("orvikdemo.db");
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
    // A choice from a list, as the user makes it.
    void Pick(const char* comboName, const QString& text) {
        auto* combo = Child<QComboBox>(comboName);
        if (QLatin1String(comboName) == QLatin1String("cmbPlace")) return testing::PickPlace(combo, text);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << comboName << " has no " << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->textActivated(text);
    }
    void Moment(int day, int month, int year, int hour, int minute, bool pm) {
        Pick("cmbDay", QString::number(day));
        Pick("cmbMon", QString::number(month));
        Pick("cmbYear", QString::number(year));
        Pick("cmbHour", QString::number(hour));
        Pick("cmbMin", QString::number(minute));
        Child<QRadioButton>(pm ? "optPM" : "optAM")->click();
    }
    QString Line() { return Child<QLabel>("lblZoneLine")->text(); }
    QString Boxes() {
        return Child<QLineEdit>("Text2")->text() + "|" + Child<QLineEdit>("Text3")->text() + "|" +
               (Child<QCheckBox>("chkDaylight")->isChecked() ? "DL" : "-");
    }
    double AcceptedUniversalTime() {
        auto* name = Child<QComboBox>("cmbFname");
        if (name->currentText().isEmpty()) QTest::keyClicks(name->lineEdit(), "Zone");
        Child<QPushButton>("cmdAccept")->click();
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
        return state->chart.universalTime;
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<AppState> state;
    std::unique_ptr<FrmDataSheet> win;
};

TEST_F(ZoneLineTest, PlaceAndDateFillTheZoneBoxesAndTheLine) {
    Open();
    EXPECT_TRUE(Child<QLabel>("lblZoneLine")->isHidden());  // no place yet

    // Hyderabad during the war: +5:30 with Day Light, 10:30 AM is 4:00 UT.
    Moment(15, 8, 1943, 10, 30, false);
    Pick("cmbPlace", "Hyderabad");
    EXPECT_EQ(Boxes(), "+5|30|DL");
    EXPECT_FALSE(Child<QLabel>("lblZoneLine")->isHidden());
    EXPECT_EQ(Line(), "Asia/Kolkata, 15-Aug-1943: +5:30, daylight (war time) in force");
    EXPECT_NEAR(AcceptedUniversalTime(), 4.0, 1e-9);

    // Another year with the place chosen: standard time again.
    Pick("cmbYear", "1975");
    EXPECT_EQ(Boxes(), "+5|30|-");
    EXPECT_EQ(Line(), "Asia/Kolkata, 15-Aug-1975: +5:30, standard time (IST)");
    EXPECT_NEAR(AcceptedUniversalTime(), 5.0, 1e-9);

    // Typed over by the user: kept, and the line says so.
    Child<QCheckBox>("chkDaylight")->click();
    EXPECT_EQ(Boxes(), "+5|30|DL");
    EXPECT_EQ(Line(),
              "Asia/Kolkata, 15-Aug-1975: +5:30 with Day Light, set by hand; the zone database gives +5:30, "
              "standard time (IST)");
    auto* minutes = Child<QLineEdit>("Text3");
    minutes->clear();
    QTest::keyClicks(minutes, "45");
    EXPECT_TRUE(Line().contains("+5:45 with Day Light, set by hand")) << Line().toStdString();
    EXPECT_NEAR(AcceptedUniversalTime(), 10.5 - 6.75, 1e-6);

    // A new time refills the boxes from the zone database.
    Pick("cmbMin", "0");
    EXPECT_EQ(Boxes(), "+5|30|-");
    EXPECT_FALSE(Line().contains("by hand"));
}

TEST_F(ZoneLineTest, SkippedRepeatedAndOldLocalTimesGiveTheRightUniversalTime) {
    Open();
    // 1:30 AM came twice in New York on 7 November 2021: the first (EDT).
    Moment(7, 11, 2021, 1, 30, false);
    Pick("cmbPlace", "New York City");
    EXPECT_EQ(Boxes(), "+5|0|DL");
    EXPECT_TRUE(Line().contains("1:30 AM came twice when the clocks went back")) << Line().toStdString();
    EXPECT_NEAR(AcceptedUniversalTime(), 5.5, 1e-9);
    // 2:30 AM did not exist on 14 March 2021: read on standard time.
    Moment(14, 3, 2021, 2, 30, false);
    EXPECT_EQ(Boxes(), "+5|0|-");
    EXPECT_TRUE(Line().contains("2:30 AM was skipped when the clocks went forward")) << Line().toStdString();
    EXPECT_NEAR(AcceptedUniversalTime(), 7.5, 1e-9);

    // A place typed and entered: Kathmandu kept +5:30 until 1986, where the
    // place master has today's +5:45.
    Moment(15, 1, 1980, 12, 0, true);
    auto* place = Child<QComboBox>("cmbPlace");
    place->lineEdit()->clear();
    QTest::keyClicks(place->lineEdit(), "Kathmandu");
    QTest::keyClick(place->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Boxes(), "+5|30|-");
    EXPECT_NEAR(AcceptedUniversalTime(), 6.5, 1e-9);

    // Amsterdam time +0:19:32 in 1920, with its summer hour: the seconds
    // stay in the minutes box and in the universal time.
    Moment(15, 7, 1920, 12, 0, true);
    Pick("cmbPlace", "Amsterdam");
    EXPECT_EQ(Boxes(), "+0|19:32|DL");
    EXPECT_NEAR(AcceptedUniversalTime(), 12.0 - (1.0 + 19.0 / 60 + 32.0 / 3600), 1e-6);
}

TEST_F(ZoneLineTest, StoredRequestKeepsItsOffsetAndFlagAndTheLineSaysWhenTheyDisagree) {
    // Stored without Day Light for a date when India's clocks were at +6:30.
    ChartRequest r;
    r.name = "Lata";
    r.day = "15";
    r.month = "8";
    r.year = "1943";
    r.hour = "10";
    r.minute = "30";
    r.place = "Hyderabad";
    ASSERT_TRUE(LoadPlace(*state->db, "Hyderabad", r));
    r.daylight = false;
    ASSERT_EQ(StoreRequest(*state->db, r), StoreResult::Stored);
    ChartRequest agreeing = r;
    agreeing.name = "Usha";
    agreeing.daylight = true;
    ASSERT_EQ(StoreRequest(*state->db, agreeing), StoreResult::Stored);

    Open();  // loads the first stored request, Lata
    EXPECT_EQ(Child<QComboBox>("cmbFname")->currentText(), "Lata");
    EXPECT_EQ(Boxes(), "+5|30|-");
    EXPECT_EQ(
        Line(),
        "Asia/Kolkata, 15-Aug-1943: +5:30 without Day Light as stored, but the zone database gives +5:30, "
        "daylight (war time) in force");
    Pick("cmbFname", "Usha");
    EXPECT_EQ(Boxes(), "+5|30|DL");
    EXPECT_EQ(Line(), "Asia/Kolkata, 15-Aug-1943: +5:30, daylight (war time) in force, as stored");
    Pick("cmbFname", "Lata");
    EXPECT_EQ(Boxes(), "+5|30|-");

    // Nothing stored was changed.
    QSqlQuery rows(state->db->connection());
    ASSERT_TRUE(rows.exec(QStringLiteral("SELECT daylight, gmtoffset FROM usersdata ORDER BY rowid")));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toInt(), 0);
    EXPECT_EQ(rows.value(1).toString(), "+5:30");
}

TEST_F(ZoneLineTest, PlaceWithoutZoneIdBehavesAsBefore) {
    QSqlQuery clear(state->db->connection());
    ASSERT_TRUE(clear.exec(QStringLiteral(
        "INSERT INTO place (country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin, longew, "
        "latitudedeg, latitudemin, latns, zoneid, placekey, countrykey) "
        "SELECT country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin, longew, latitudedeg, "
        "latitudemin, latns, NULL, placekey, countrykey FROM atlas.place WHERE Place = 'Chennai'")));
    Open();
    Moment(15, 8, 1943, 10, 30, false);
    Pick("cmbPlace", "Hyderabad");
    ASSERT_EQ(Boxes(), "+5|30|DL");
    // Chennai has no zone id: the place master's offset, and no line. (Its
    // name typed cleared the previous place's data, Day Light with it.)
    Pick("cmbPlace", "Chennai");
    EXPECT_EQ(Boxes(), "+5|30|-");
    EXPECT_TRUE(Child<QLabel>("lblZoneLine")->isHidden());
    Child<QCheckBox>("chkDaylight")->click();
    Pick("cmbYear", "1944");
    EXPECT_EQ(Boxes(), "+5|30|DL");
    EXPECT_TRUE(Child<QLabel>("lblZoneLine")->isHidden());
}

}  // namespace
}  // namespace orvik
