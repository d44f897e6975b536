// The place master driven as a user drives it: browsing, finding as the user
// types, adding and editing places, refused entries and Cancel, with the main
// window's place list following the saves.
#include "ui/store/place_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "app/startup.h"
#include "store/database.h"
#include "store/place_search.h"
#include "store/places.h"
#include "ui/app_state.h"
#include "ui/main/main_window.h"
#include "ui/scripted_dialogs.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// The values of the window's fields, set as a user types and chooses them.
struct Fields {
    // The defaults make a complete place that saves without a message. N/S is typed as the word
    // "South", which the saved-places test expects stored as "S". "+" with "W" is the stored form
    // of UTC−3:00.
    QString country = "Brazil";
    QString state = "Bahia";
    QString place = "Nova Vila";
    QString longDeg = "38";
    QString longMin = "30";
    QString ew = "W";
    QString latDeg = "12";
    QString latMin = "58";
    QString ns = "South";
    QString sign = "+";
    QString hour = "3";
    QString minute = "00";
    QString zone = "America/Bahia";
};

class PlaceWindowTest : public ::testing::Test {
protected:
    // Each test works on a writable copy of the shipped database, with a fixed clock so a zone's
    // standard offset does not depend on when the test runs.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("orvikdemo.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        state = std::make_unique<AppState>();
        QString error;
        state->db = Database::Open(path, &error);
        ASSERT_NE(state->db, nullptr) << error.toStdString();
        state->dialogs = &dialogs;
        state->clock = Clock::Fixed(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
        FillSignGlyphs(state->tables);
        RegisterWindows(*state);
        main = std::make_unique<FrmDataSheet>(*state);
        main->show();
        // The main window's Master > Place command opens the window.
        main->command("mnuPlace")->trigger();
        // The window is reached through the state's record of opened windows. The cast gives null
        // if that entry is not a FrmPlace, which fails the test here.
        w = qobject_cast<FrmPlace*>(state->OpenedWindow(window::Place));
        ASSERT_NE(w, nullptr);
        // Lets the events pending from opening run, so the first place is shown before a test
        // reads the fields.
        QApplication::processEvents();
    }
    // Opened windows are closed and their deferred deletions run before the main window and the
    // state are destroyed, so no window outlives the objects it was opened with.
    void TearDown() override {
        state->CloseOpenedWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        state.reset();
    }

    template <typename T>
    T* Child(const char* name) {
        // A missing child records a failure that names it, through EXPECT rather than ASSERT.
        T* child = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    QComboBox* Combo(const char* name) { return Child<QComboBox>(name); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(name); }
    QTableView* Grid() { return Child<QTableView>("DataGrid1"); }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    // Types letter by letter; letters without a key of their own are inserted.
    void Type(const char* box, const QString& text) {
        QLineEdit* e = Edit(box);
        e->clear();
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(e, c.toLatin1());
            else
                e->insert(QString(c));
        }
    }

    // Finds the place by its name and moves to it among the matches.
    void GoTo(const QString& place) {
        Type("txtFind", place);
        // Up to 20 Next clicks, for names that several places begin with, as "Hyderabad" and
        // "Hyderabad (Sindh, Pakistan)" do; the ASSERT stops the test if the place is not reached.
        for (int i = 0; i < 20 && Edit("txtPlace")->text() != place; ++i) Click("cmdNext");
        ASSERT_EQ(Edit("txtPlace")->text(), place);
    }

    void Choose(const char* name, const QString& text) {
        QComboBox* c = Combo(name);
        // Editable lists take any text, which lets tests enter values outside the list such as
        // "60" minutes. Fixed lists select the exact, case-sensitive match. Text not in the list
        // gives index -1, an empty choice, as for the empty offset hour.
        if (c->isEditable()) {
            c->setEditText(text);
        } else {
            c->setCurrentIndex(c->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        }
    }
    // A zone id chosen in the list as the user chooses it.
    void ChooseZone(const QString& zoneId) {
        // setCurrentIndex does not emit activated, the signal of a user's choice, so it is emitted
        // here for the window to react as it would to a user.
        QComboBox* c = Combo("cmbZoneId");
        const int index = c->findText(zoneId, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << zoneId.toStdString();
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    QString Offset() {
        // Joins the three offset lists into the stored form, such as "+3:00".
        return Combo("cmbplusminus")->currentText() + Combo("cmbHour")->currentText() + ":" +
               Combo("cmbMin")->currentText();
    }
    QString Meaning() { return Child<QLabel>("lblOffsetMeaning")->text(); }
    void Fill(const Fields& f) {
        Edit("txtCountry")->setText(f.country);
        Edit("txtState")->setText(f.state);
        Edit("txtPlace")->setText(f.place);
        Choose("cmbLongDeg", f.longDeg);
        Choose("cmbLongMin", f.longMin);
        Choose("cmbEW", f.ew);
        Choose("cmbLatDeg", f.latDeg);
        Choose("cmbLatMin", f.latMin);
        Choose("cmbNS", f.ns);
        Choose("cmbplusminus", f.sign);
        Choose("cmbHour", f.hour);
        Choose("cmbMin", f.minute);
        Choose("cmbZoneId", f.zone);
    }
    // What the fields show, in the form of the stored row.
    QStringList Shown() {
        QStringList shown;
        for (const char* e : {"txtCountry", "txtState", "txtPlace"}) shown << Edit(e)->text();
        for (const char* c : {"cmbLongDeg", "cmbLongMin", "cmbEW", "cmbLatDeg", "cmbLatMin", "cmbNS"})
            shown << Combo(c)->currentText();
        shown << Offset();
        shown << Combo("cmbZoneId")->currentText();
        return shown;
    }
    // Numbers are written without padding, so a latitude minute of 9 reads "9", as it is shown for
    // 'Ali Sabieh.
    static QStringList AsShown(const PlaceRecord& r) {
        return {r.country,
                r.state,
                r.place,
                QString::number(r.longDeg),
                QString::number(r.longMin),
                r.ew,
                QString::number(r.latDeg),
                QString::number(r.latMin),
                r.ns,
                r.gmtOffset,
                r.zoneId};
    }
    // The grid's model reads rows on demand, so every remaining batch is fetched before the column
    // is read.
    QStringList GridColumn(int column) {
        QStringList values;
        QAbstractItemModel* m = Grid()->model();
        while (m->canFetchMore(QModelIndex())) m->fetchMore(QModelIndex());
        for (int r = 0; r < m->rowCount(); ++r) values << m->data(m->index(r, column)).toString();
        return values;
    }
    QString TableDump() {
        QSqlQuery q(state->db->connection());
        // A fingerprint of the unqualified place table: its row count and a sum that mixes text
        // lengths, coordinates and rowids with different weights. Adding, deleting or changing a
        // row almost always changes it.
        EXPECT_TRUE(
            q.exec("SELECT count(*), total(length(country || State || Place || gmtoffset || longew || "
                   "latns || ifnull(zoneid, '')) + LongitudeDeg * 7 + LongitudeMin * 11 + latitudedeg * 13 "
                   "+ latitudemin * 17 + rowid * 19) FROM place"));
        return q.next() ? q.value(0).toString() + "/" + q.value(1).toString() : QString();
    }
    std::optional<PlaceRecord> Stored(const QString& name) {
        const qint64 rowid = FindPlaceNamed(*state->db, name);
        // FindPlaceNamed giving 0 means no such place, and then no record is read.
        return rowid ? ReadPlace(*state->db, rowid) : std::nullopt;
    }
    // The places the main window's place box offers for the typed text
    // (their own names).
    QStringList MainOffers(const QString& typed) {
        // Types into the main window's place box as a user does and reads the completer's model,
        // so the list is what the box offers for that text.
        auto* combo = main->findChild<QComboBox*>("cmbPlace");
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), typed);
        const QAbstractItemModel* offers = combo->lineEdit()->completer()->model();
        QStringList names;
        for (int i = 0; i < offers->rowCount(); ++i)
            names << offers->index(i, 0).data(Qt::EditRole).toString();
        return names;
    }
    bool Visible(const char* button) { return Button(button)->isVisible(); }
    // Both the frame and the place box must be enabled for the fields to count as open to input.
    bool FieldsEnabled() { return Child<QGroupBox>("Frame1")->isEnabled() && Edit("txtPlace")->isEnabled(); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<AppState> state;
    std::unique_ptr<FrmDataSheet> main;
    FrmPlace* w = nullptr;
};

TEST_F(PlaceWindowTest, LoadsWithTheListsAndShowsTheFirstPlace) {
    EXPECT_EQ(w->objectName(), "frmPlace");
    EXPECT_EQ(w->windowTitle(), "Place Master Entry");
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size";
    // The first stored place, every field filled.
    EXPECT_EQ(Shown(), (QStringList{"Djibouti", "Ali Sabieh", "'Ali Sabieh", "42", "43", "E", "11", "9", "N",
                                    "+3:00", "Africa/Djibouti"}));
    // In browse mode the eight navigation and mode buttons show, and Save and Cancel are hidden.
    for (const char* b :
         {"cmdAdd", "cmdEdit", "cmdExit", "cmdBack", "cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"})
        EXPECT_TRUE(Visible(b)) << b;
    EXPECT_FALSE(Visible("cmdSave"));
    EXPECT_FALSE(Visible("cmdCancel"));
    EXPECT_TRUE(FieldsEnabled());
    const std::pair<const char*, const char*> captions[] = {
        {"cmdAdd", "&Add"},   {"cmdEdit", "&Edit"}, {"cmdSave", "&Save"}, {"cmdCancel", "&Cancel"},
        {"cmdExit", "E&xit"}, {"cmdBack", "&Back"}, {"cmdFirst", "|<"},   {"cmdPrevious", "<<"},
        {"cmdNext", ">>"},    {"cmdLast", ">|"},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(Button(name)->text(), caption);

    struct List {
        const char* name;
        int count;
        const char* first;
        const char* last;
        bool editable;
    };
    // The degree lists stop one short of the limit, at 179 and 89, so 180 and 90 can only be typed
    // into these editable lists. The offset minutes are zero-padded, as "05" shows.
    const List lists[] = {
        {"cmbLongDeg", 180, "0", "179", true}, {"cmbLongMin", 60, "0", "59", true},
        {"cmbLatDeg", 90, "0", "89", true},    {"cmbLatMin", 60, "0", "59", true},
        {"cmbplusminus", 2, "+", "-", false},  {"cmbHour", 15, "0", "14", false},
        {"cmbMin", 60, "00", "59", false},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.name);
        QComboBox* c = Combo(l.name);
        EXPECT_EQ(c->count(), l.count);
        EXPECT_EQ(c->itemText(0), l.first);
        EXPECT_EQ(c->itemText(c->count() - 1), l.last);
        EXPECT_EQ(c->isEditable(), l.editable);
    }
    EXPECT_EQ(Combo("cmbMin")->itemText(5), "05");
    // The E/W and N/S lists have no items; their text is typed, since the saves that follow store
    // "W" and "N".
    EXPECT_EQ(Combo("cmbEW")->count(), 0);
    EXPECT_EQ(Combo("cmbNS")->count(), 0);
    EXPECT_GT(Combo("cmbZoneId")->count(), 300) << "the zone ids this system knows";
    EXPECT_EQ(Combo("cmbZoneId")->itemText(0), "") << "a place may have no zone id";

    // The grid is empty until the first find, with the ten column titles.
    EXPECT_EQ(Grid()->model()->rowCount(), 0);
    QStringList titles;
    // The kPlaceGridColumns titles are read from the model's horizontal header.
    for (int c = 0; c < kPlaceGridColumns; ++c)
        titles << Grid()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"Place", "State", "Country", "GMTOffset", "Long Deg", "Long Min", "LongEW",
                                   "Lat Deg", "Lat Min", "LatNS"}));
}

TEST_F(PlaceWindowTest, FindsAsTheUserTypesOrderedByCountryAndMovesWithinTheMatches) {
    // Every place whose name begins with "De", ordered by country.
    QStringList expected;
    QStringList countries;
    {
        // The user has no places of their own yet: the atlas's, in stored order.
        QSqlQuery q(state->db->connection());
        ASSERT_TRUE(q.exec("SELECT Place, country FROM atlas.place ORDER BY rowid"));
        // Pairs are held country first for the sort below. stable_sort keeps the stored order
        // among places of one country, which the grid must match exactly.
        std::vector<std::pair<QString, QString>> rows;
        while (q.next()) {
            if (SearchKey(q.value(0).toString()).startsWith("de"))
                rows.emplace_back(q.value(1).toString(), q.value(0).toString());
        }
        // By country, letter case and accents aside.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return SearchKey(a.first) < SearchKey(b.first);
        });
        for (const auto& [country, place] : rows) {
            expected << place;
            countries << country;
        }
    }
    // More than 100 matches makes the ordering check meaningful.
    ASSERT_GT(expected.size(), 100);
    Type("txtFind", "De");
    // The grid's first column holds place names and its third countries, as the title check shows.
    EXPECT_EQ(GridColumn(0), expected);
    EXPECT_EQ(GridColumn(2), countries);
    EXPECT_EQ(Edit("txtPlace")->text(), expected.first()) << "the first match is shown";

    // Navigation stays within the matches.
    Click("cmdPrevious");
    // Previous at the first match stays on it, and Next at the last stays on the last.
    EXPECT_EQ(Edit("txtPlace")->text(), expected.first());
    Click("cmdNext");
    EXPECT_EQ(Edit("txtPlace")->text(), expected[1]);
    Click("cmdLast");
    EXPECT_EQ(Edit("txtPlace")->text(), expected.last());
    Click("cmdNext");
    EXPECT_EQ(Edit("txtPlace")->text(), expected.last());
    Click("cmdFirst");
    EXPECT_EQ(Edit("txtPlace")->text(), expected.first());
    // A row picked in the grid becomes current.
    emit Grid()->clicked(Grid()->model()->index(3, 0));
    EXPECT_EQ(Edit("txtPlace")->text(), expected[3]);

    // Typed wildcard letters and quotes match themselves.
    struct Case {
        const char* box;
        const char* typed;
        QStringList places;
    };
    // '%' and '_' find nothing, so the find text is matched literally, not as a LIKE pattern.
    // txtFind2 finds by country. Letter case and accents are folded, as "GALAFI" finding "Gâlâfi"
    // shows.
    const Case cases[] = {
        {"txtFind",
         "'",
         {"'Ali Sabieh", "'s Gravenmoer", "'s-Gravenland", "'s-Gravenzande", "'s-Hertogenbosch", "'t Hofke"}},
        {"txtFind", "'s-", {"'s-Gravenland", "'s-Gravenzande", "'s-Hertogenbosch"}},
        {"txtFind", "%", {}},
        {"txtFind", "_", {}},
        {"txtFind", "Hyderabad", {"Hyderabad", "Hyderabad (Sindh, Pakistan)"}},
        {"txtFind2",
         "Djibouti",
         {"'Ali Sabieh", "Alaïli Ḏaḏḏa‘", "Dikhil", "Djibouti", "Dorra", "Goubétto", "Gâlâfi", "Holhol",
          "Loyada", "Obock", "Tadjourah", "Ḏânan", "‘Arta"}},
        {"txtFind2",
         "DJIBOUTI",
         {"'Ali Sabieh", "Alaïli Ḏaḏḏa‘", "Dikhil", "Djibouti", "Dorra", "Goubétto", "Gâlâfi", "Holhol",
          "Loyada", "Obock", "Tadjourah", "Ḏânan", "‘Arta"}},
        {"txtFind", "hyderabad", {"Hyderabad", "Hyderabad (Sindh, Pakistan)"}},
        {"txtFind", "GALAFI", {"Gâlâfi"}},
        {"txtFind2", "%", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.box, QString::fromUtf8(c.typed));
        QStringList found = GridColumn(0);
        EXPECT_EQ(found, c.places);
        if (c.places.isEmpty()) {
            EXPECT_FALSE(FieldsEnabled()) << "no match disables the fields";
            EXPECT_EQ(Edit("txtPlace")->text(), "");
            Click("cmdNext");
            Click("cmdLast");
            EXPECT_EQ(Edit("txtPlace")->text(), "") << "nothing to move to";
        } else {
            EXPECT_EQ(Edit("txtPlace")->text(), c.places.first());
        }
    }

    // The other find box was emptied by the last find.
    EXPECT_EQ(Edit("txtFind")->text(), "");
    // An empty find box matches every place; the grid reads rows as it is scrolled.
    Type("txtFind2", "");
    QAbstractItemModel* m = Grid()->model();
    // Fewer than 1000 rows are loaded at first and more arrive after scrolling; fetching all of
    // them gives the 139180 places of the shipped database.
    EXPECT_LT(m->rowCount(), 1000);
    EXPECT_TRUE(m->canFetchMore(QModelIndex()));
    Grid()->scrollToBottom();
    QApplication::processEvents();
    EXPECT_GT(m->rowCount(), 256);
    EXPECT_EQ(GridColumn(0).size(), 139180);
}

TEST_F(PlaceWindowTest, SavedPlacesAreStoredInTheTableFormAndReachTheMainList) {
    struct Case {
        const char* what;
        std::function<void(Fields&)> change;
        std::function<void(PlaceRecord&)> stored;  // applied to the record of the default fields
    };
    // The stored form of the default Fields: "South" becomes "S", and "+3:00" keeps its sign for a
    // place west of Greenwich. The place name is filled in per case.
    const PlaceRecord base{"Brazil", "Bahia", "", "+3:00", 38, 30, "W", 12, 58, "S", "America/Bahia"};
    const Case cases[] = {
        {"offset -3:30 and North",
         [](Fields& f) {
             f.sign = "-";
             f.minute = "30";
             f.ns = "North";
         },
         [](PlaceRecord& r) {
             r.gmtOffset = "-3:30";
             r.ns = "N";
         }},
        {"South typed as a word", [](Fields& f) { f.ns = "South"; }, [](PlaceRecord&) {}},
        {"offset +13:00", [](Fields& f) { f.hour = "13"; }, [](PlaceRecord& r) { r.gmtOffset = "+13:00"; }},
        {"no zone id", [](Fields& f) { f.zone = ""; }, [](PlaceRecord& r) { r.zoneId = ""; }},
        {"quotes and SQL in every text",
         [](Fields& f) {
             f.country = "Côte d'Ivoire";
             f.state = "x'); DROP TABLE place; --";
         },
         [](PlaceRecord& r) {
             r.country = "Côte d'Ivoire";
             r.state = "x'); DROP TABLE place; --";
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases are named "A O'Brien's 50%_Town", "B O'Brien's 50%_Town" and so on. The names
        // are distinct so none is refused as a duplicate, and each holds a quote, '%' and '_' to
        // test literal storage and search.
        const QString name = QStringLiteral("%1 O'Brien's 50%_Town").arg(QChar('A' + n++));
        Fields f;
        f.place = name;
        c.change(f);
        Click("cmdAdd");
        EXPECT_EQ(Edit("txtPlace")->text(), "") << "Add empties the names";
        EXPECT_EQ(Combo("cmbZoneId")->currentText(), "") << "a new place starts without a zone id";
        EXPECT_TRUE(w->editing());
        EXPECT_TRUE(Visible("cmdSave"));
        EXPECT_FALSE(Visible("cmdAdd"));
        EXPECT_FALSE(Visible("cmdNext"));
        // Fill sets every field after Add, so each case stores exactly the changed defaults.
        Fill(f);
        Click("cmdSave");
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
        EXPECT_FALSE(w->editing());
        EXPECT_FALSE(FieldsEnabled()) << "browse mode";
        PlaceRecord expected = base;
        expected.place = name;
        c.stored(expected);
        // Read back from the table and compared with the record the case expects.
        EXPECT_EQ(Stored(name), expected);
        // Shown again as stored: "-", 3 and 30 for -3:30.
        EXPECT_EQ(Shown(), AsShown(expected));

        // Found literally by its name and country.
        Type("txtFind", name);
        // A find by the full name returns only that row, so the '%' and '_' in it were matched
        // literally.
        EXPECT_EQ(GridColumn(0), QStringList{name});
        EXPECT_EQ(Shown(), AsShown(expected));
        Type("txtFind2", expected.country);
        EXPECT_TRUE(GridColumn(0).contains(name));

        // The main window's place box offers it.
        EXPECT_TRUE(MainOffers(name).contains(name));
    }
    // Set once any place has been saved.
    EXPECT_TRUE(w->placesChanged());
}

TEST_F(PlaceWindowTest, EditAndSaveKeepsEveryFieldOfTheRow) {
    // Saving an unchanged row must write back every field as read, including the E/W and N/S
    // letters and the offset sign.
    for (const char* name : {"Buenos Aires", "Apia", "Kathmandu", "Hyderabad"}) {
        SCOPED_TRACE(name);
        const PlaceRecord before = *Stored(name);
        GoTo(name);
        Click("cmdEdit");
        EXPECT_TRUE(FieldsEnabled());
        Click("cmdSave");
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join("|").toStdString();
        EXPECT_EQ(Stored(name), before) << "E/W, N/S, the offset and the zone id are kept";
    }
    // A changed field is stored, the rest kept.
    GoTo("Apia");
    Click("cmdEdit");
    Edit("txtState")->setText("Upolu");
    Choose("cmbZoneId", "Pacific/Apia");
    Click("cmdSave");
    // The offset stays "-13:00" with "W", the stored form the zone test gives for Pacific/Apia at
    // UTC+13:00.
    PlaceRecord expected = *Stored("Apia");
    EXPECT_EQ(expected.state, "Upolu");
    EXPECT_EQ(expected.gmtOffset, "-13:00");
    EXPECT_EQ(expected.ew, "W");
    EXPECT_EQ(expected.ns, "S");
    EXPECT_TRUE(GridColumn(1).contains("Upolu")) << "the grid shows the saved row";
}

TEST_F(PlaceWindowTest, RefusedEntriesLeaveTheTableUnchangedAndTheFieldsForCorrection) {
    // The fingerprint before any attempt; every refused Save must leave it equal.
    const QString before = TableDump();
    const QString title = "Place Master Entry";
    struct Case {
        const char* what;
        std::function<void(Fields&)> change;
        QString message;
    };
    // Each case breaks one check by changing one default field. "HYDERABAD" is refused though the
    // stored place is "Hyderabad", and the message names the typed name with the existing row's
    // state and country.
    const Case cases[] = {
        {"no name", [](Fields& f) { f.place = ""; }, kMsgPlaceNameEmpty},
        {"existing name", [](Fields& f) { f.place = "HYDERABAD"; },
         QString::fromUtf8(kMsgPlaceDuplicate).arg("HYDERABAD", "Telangana, India")},
        {"minutes over 59", [](Fields& f) { f.longMin = "60"; }, kMsgLongMinRange},
        {"latitude minutes over 59", [](Fields& f) { f.latMin = "99"; }, kMsgLatMinRange},
        {"longitude 180", [](Fields& f) { f.longDeg = "180"; }, kMsgLongDegRange},
        {"latitude 90", [](Fields& f) { f.latDeg = "90"; }, kMsgLatDegRange},
        {"E/W text", [](Fields& f) { f.ew = "Left"; }, kMsgEastWest},
        {"N/S text", [](Fields& f) { f.ns = "Up"; }, kMsgNorthSouth},
        {"no offset hour", [](Fields& f) { f.hour = ""; }, kMsgOffsetChoice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.ClearCalls();
        Fields f;
        c.change(f);
        Click("cmdAdd");
        Fill(f);
        const QStringList typed = Shown();
        Click("cmdSave");
        // Exactly one message, titled with the window's title, for each refused Save.
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].text, c.message);
        EXPECT_EQ(dialogs.Calls()[0].title, title);
        EXPECT_EQ(TableDump(), before);
        EXPECT_TRUE(w->editing()) << "still editing";
        EXPECT_EQ(Shown(), typed) << "the fields are kept for correction";
        // Cancel ends the Add, so the next case starts from browse mode.
        Click("cmdCancel");
    }
    // Renaming a row to another row's name is refused too.
    GoTo("Apia");
    Click("cmdEdit");
    // Lower-case "kathmandu" collides with the stored Kathmandu, so the duplicate check folds
    // letter case on a rename too.
    Edit("txtPlace")->setText("kathmandu");
    dialogs.ClearCalls();
    Click("cmdSave");
    EXPECT_EQ(dialogs.Messages(),
              QStringList{QString::fromUtf8(kMsgPlaceDuplicate).arg("kathmandu", "Nepal")});
    EXPECT_EQ(TableDump(), before);
    // Corrected, it is stored.
    Edit("txtPlace")->setText("Apia City");
    dialogs.ClearCalls();
    Click("cmdSave");
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_TRUE(Stored("Apia City"));
    // Apia came from the shipped atlas, which is never written: the user's own
    // row holds the edit, and the atlas keeps its Apia.
    EXPECT_GT(FindPlaceNamed(*state->db, "Apia City"), 0);
    EXPECT_LT(FindPlaceNamed(*state->db, "Apia"), 0);
}

TEST_F(PlaceWindowTest, CancelDropsTheNewRowOrTheChanges) {
    const QString before = TableDump();
    // Kathmandu becomes the current row; its shown fields are the reference after each Cancel.
    Type("txtFind", "Kathmandu");
    const QStringList shown = Shown();

    Click("cmdAdd");
    // A full set of fields is typed into the new row, so Cancel must drop a complete entry.
    Fill(Fields{});
    Click("cmdCancel");
    EXPECT_EQ(TableDump(), before);
    EXPECT_FALSE(w->editing());
    EXPECT_EQ(Shown(), shown) << "the current row again";
    EXPECT_FALSE(FieldsEnabled());
    EXPECT_TRUE(Visible("cmdAdd"));
    EXPECT_FALSE(Visible("cmdSave"));

    Click("cmdEdit");
    Edit("txtPlace")->setText("Changed");
    Choose("cmbEW", "W");
    Choose("cmbHour", "9");
    Click("cmdCancel");
    EXPECT_EQ(TableDump(), before);
    EXPECT_EQ(Shown(), shown);
    // No Save happened in this test, so placesChanged stays false.
    EXPECT_FALSE(w->placesChanged());
}

// The main window's place box reads the places as the user types: a place
// saved here is offered at once, by any spelling, and the window's going
// changes nothing.
TEST_F(PlaceWindowTest, SavedPlacesAreOfferedByTheMainPlaceBoxAtOnce) {
    // No offer before the save shows that the later offer comes from the saved row.
    EXPECT_TRUE(MainOffers("Saved H").isEmpty());
    Click("cmdAdd");
    Fields f;
    f.place = "Saved Héré";
    Fill(f);
    Click("cmdSave");
    // Typed without accents or in capitals, the text still finds "Saved Héré".
    EXPECT_EQ(MainOffers("saved here"), QStringList{"Saved Héré"});
    EXPECT_EQ(MainOffers("SAVED HÉ"), QStringList{"Saved Héré"});
    // The main window is hidden first so that Back can be seen to show it. The deferred deletions
    // are run so the place window is gone before the offers are read again.
    main->hide();
    Click("cmdBack");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MainOffers("Saved"), QStringList{"Saved Héré"});
    EXPECT_TRUE(main->isVisible()) << "Back shows the main window";
    // OpenedWindow gives null once Back has closed and deleted the place window.
    EXPECT_EQ(state->OpenedWindow(window::Place), nullptr);
}

TEST_F(PlaceWindowTest, TheLineBesideTheOffsetSaysWhatItMeansAsTheListsAndEastWestChange) {
    // The stored rows as they are shown.
    EXPECT_EQ(Meaning(), "= UTC+3:00, clocks 3 hours ahead of Greenwich") << "'Ali Sabieh, +3:00 E";
    GoTo("Kathmandu");
    EXPECT_EQ(Meaning(), "= UTC+5:45, clocks 5 hours 45 minutes ahead of Greenwich");

    Click("cmdAdd");
    Fill(Fields{});
    struct Case {
        const char* ew;
        const char* sign;
        const char* hour;
        const char* minute;
        const char* meaning;
    };
    // With W, "+" means clocks behind Greenwich and "-" means ahead; with E the sign is read as
    // written. Lower-case "e" and the word "West" count as sides. Zero gives "on Greenwich time"
    // on either side, one hour is singular, and an unknown side or a missing hour gives no line.
    const Case cases[] = {
        {"W", "+", "3", "00", "= UTC−3:00, clocks 3 hours behind Greenwich"},
        {"W", "-", "7", "00", "= UTC+7:00, clocks 7 hours ahead of Greenwich"},
        {"West", "+", "7", "00", "= UTC−7:00, clocks 7 hours behind Greenwich"},
        {"E", "+", "5", "30", "= UTC+5:30, clocks 5 hours 30 minutes ahead of Greenwich"},
        {"e", "-", "5", "30", "= UTC−5:30, clocks 5 hours 30 minutes behind Greenwich"},
        {"W", "+", "0", "00", "= UTC+0:00, clocks on Greenwich time"},
        {"W", "+", "1", "00", "= UTC−1:00, clocks 1 hour behind Greenwich"},
        {"Left", "+", "1", "00", ""},
        {"W", "+", "", "00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ew) + c.sign + c.hour + ":" + c.minute);
        Choose("cmbEW", c.ew);
        Choose("cmbplusminus", c.sign);
        Choose("cmbHour", c.hour);
        Choose("cmbMin", c.minute);
        EXPECT_EQ(Meaning(), QString::fromUtf8(c.meaning));
    }
    // Cancel shows the current row's meaning again.
    Click("cmdCancel");
    EXPECT_EQ(Meaning(), "= UTC+5:45, clocks 5 hours 45 minutes ahead of Greenwich");
}

TEST_F(PlaceWindowTest, ChoosingAZoneIdFillsTheOffsetWithItsStandardOffsetInTheStoredConvention) {
    // The window's clock reads 15 June 2024: daylight time in New York and
    // Madrid is left out.
    struct Case {
        const char* ew;
        const char* zone;
        const char* offset;
        const char* meaning;
    };
    // New York's standard offset is UTC−5:00. For a place marked W the stored sign is flipped, so
    // the lists show "+5:00"; marked E, the same zone shows "-5:00".
    const Case cases[] = {
        {"W", "America/New_York", "+5:00", "= UTC−5:00, clocks 5 hours behind Greenwich"},
        {"W", "Europe/Madrid", "-1:00", "= UTC+1:00, clocks 1 hour ahead of Greenwich"},
        {"E", "Asia/Kolkata", "+5:30", "= UTC+5:30, clocks 5 hours 30 minutes ahead of Greenwich"},
        {"W", "Pacific/Apia", "-13:00", "= UTC+13:00, clocks 13 hours ahead of Greenwich"},
        {"W", "Europe/London", "+0:00", "= UTC+0:00, clocks on Greenwich time"},
        // The written offset follows the side of Greenwich the place is on.
        {"E", "America/New_York", "-5:00", "= UTC−5:00, clocks 5 hours behind Greenwich"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        Click("cmdAdd");
        Fields f;
        f.ew = c.ew;
        // Each case starts from "-9:00", which none of the zones gives, so the check shows the
        // zone replaced it.
        f.sign = "-";
        f.hour = "9";
        f.zone = "";
        Fill(f);
        ChooseZone(c.zone);
        EXPECT_EQ(Offset(), c.offset);
        EXPECT_EQ(Meaning(), QString::fromUtf8(c.meaning));
        Click("cmdCancel");
    }

    // Without a side of Greenwich, or with no zone id chosen, the lists stay.
    Click("cmdAdd");
    Fields f;
    f.ew = "";
    f.zone = "";
    Fill(f);
    ChooseZone("Asia/Tokyo");
    // Without a side, choosing Asia/Tokyo leaves the default "+3:00". Choosing the empty zone
    // after setting E leaves it too.
    EXPECT_EQ(Offset(), "+3:00");
    Choose("cmbEW", "E");
    ChooseZone("");
    EXPECT_EQ(Offset(), "+3:00");
    // Filled from the zone, the place is stored without a question.
    f.place = "Filled Town";
    f.ew = "E";
    f.zone = "";
    // Fill sets the side to E and the zone to "", then choosing Asia/Tokyo writes "+9:00". That
    // offset matches the zone, so no question is asked.
    Fill(f);
    ChooseZone("Asia/Tokyo");
    Click("cmdSave");
    EXPECT_TRUE(dialogs.Calls().empty());
    ASSERT_TRUE(Stored("Filled Town"));
    EXPECT_EQ(Stored("Filled Town")->gmtOffset, "+9:00");
    EXPECT_EQ(Stored("Filled Town")->zoneId, "Asia/Tokyo");
}

TEST_F(PlaceWindowTest, AnOffsetFarFromSolarTimeWithoutAZoneIdIsStoredOnlyWhenConfirmed) {
    // Ward Ranch, Colorado, 105°30′W, with "-7:00" written for UTC−7.
    Fields ward;
    ward.country = "United States";
    ward.state = "Colorado";
    ward.place = "Ward Ranch";
    ward.longDeg = "105";
    ward.longMin = "30";
    ward.latDeg = "40";
    ward.latMin = "2";
    ward.ns = "N";
    ward.sign = "-";
    ward.hour = "7";
    ward.zone = "";
    // 105°30′W is 105.5°, about 7 hours of solar time behind Greenwich at 15° an hour, so UTC−7 is
    // expected. "-7:00", which for a west place means UTC+7, is 14 hours away from it.
    const QString question = QString::fromUtf8(
        "The offset -7:00 means UTC+7:00 (clocks 7 hours ahead of Greenwich), but a place at 105°30′W keeps "
        "about "
        "UTC−7:00 (+7:00 as Orvik writes it). Save it as it is?");

    // Refused: nothing stored, still editing, the cursor on the offset.
    const QString before = TableDump();
    Click("cmdAdd");
    Fill(ward);
    dialogs.QueueConfirm(false);
    // Save called directly returns false when the answer is No.
    EXPECT_FALSE(w->Save());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].kind, DialogCall::Kind::Confirm);
    EXPECT_EQ(dialogs.Calls()[0].text, question);
    EXPECT_EQ(dialogs.Calls()[0].title, "Place Master Entry");
    EXPECT_EQ(TableDump(), before);
    EXPECT_TRUE(w->editing());
    EXPECT_EQ(w->focusWidget(), Combo("cmbplusminus"));
    EXPECT_EQ(Offset(), "-7:00") << "the fields stay as typed";

    // Confirmed: stored as it is.
    dialogs.ClearCalls();
    dialogs.QueueConfirm(true);
    Click("cmdSave");
    // Clicking Save runs the same check and asks once more; the queued Yes stores the row as
    // typed.
    EXPECT_EQ(dialogs.CallsOf(DialogCall::Kind::Confirm).size(), 1u);
    EXPECT_FALSE(w->editing());
    ASSERT_TRUE(Stored("Ward Ranch"));
    EXPECT_EQ(Stored("Ward Ranch")->gmtOffset, "-7:00");

    // Not asked: an offset near solar time, or one a zone id gives.
    struct Case {
        const char* place;
        const char* sign;
        const char* zone;
    };
    // "+" gives +7:00, UTC−7, near solar time. The "-" row has America/Denver as its zone, which
    // stops the question.
    const Case quiet[] = {
        {"Ward Ranch East", "+", ""},
        {"Ward Ranch Zoned", "-", "America/Denver"},
    };
    for (const Case& c : quiet) {
        SCOPED_TRACE(c.place);
        dialogs.ClearCalls();
        Fields f = ward;
        f.place = c.place;
        f.sign = c.sign;
        f.zone = c.zone;
        Click("cmdAdd");
        Fill(f);
        Click("cmdSave");
        EXPECT_TRUE(dialogs.Calls().empty());
        EXPECT_TRUE(Stored(c.place));
    }

    // Editing a stored row asks the same question.
    GoTo("Ward Ranch East");
    Click("cmdEdit");
    Choose("cmbplusminus", "-");
    dialogs.ClearCalls();
    Click("cmdSave");
    ASSERT_EQ(dialogs.Calls().size(), 1u) << "with no answer queued: No";
    EXPECT_EQ(dialogs.Calls()[0].text, question);
    // With the question unanswered the edit is not stored: the row keeps "+7:00" and the window
    // stays in editing.
    EXPECT_EQ(Stored("Ward Ranch East")->gmtOffset, "+7:00");
    EXPECT_TRUE(w->editing());
}

}  // namespace
}  // namespace orvik
