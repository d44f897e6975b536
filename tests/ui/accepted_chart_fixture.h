/*
 * BirthRequest fills the place, coordinates and offset directly, and AcceptedChart turns that
 * request into a live AppState whose chart the window tests open. The constructor fills the state
 * in a fixed order and calls Accept last, only when the database opened, so a failed open is
 * reported through the EXPECT and leaves a state without a chart rather than a crash. The
 * destructor closes the windows the state opened, runs pending events and switches the Hindi texts
 * back off so later tests do not inherit them. Exec, Open and the cell readers give tests SQL
 * access, typed window opening and null-tolerant reads of grid cells.
 */
#pragma once
// An application state with an accepted chart, for the tests of the windows
// that show the current chart: an in-memory copy of the shipped database,
// scripted dialogs, a fixed today, the name tables of a language and every
// window registered, then Accept of a request.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <QTableWidget>
#include <memory>
#include <string>

#include "app/startup.h"
#include "store/database.h"
#include "ui/app_state.h"
#include "ui/colours.h"
#include "ui/display.h"
#include "ui/scripted_dialogs.h"
#include "ui/translation.h"
#include "zodiac/name_tables.h"

namespace orvik::testing {

// Hyderabad, 10:30 AM, zone +5:30, KP birth chart, on the date given.
inline ChartRequest BirthRequest(const std::string& name, int day, int month, int year) {
    // The last name is fixed; callers vary only the first name and the date, and zone 5.5 is the
    // +5:30 offset in hours.
    return ChartRequest{.name = name,
                        .lastName = "Rao",
                        .day = std::to_string(day),
                        .month = std::to_string(month),
                        .year = std::to_string(year),
                        .hour = "10",
                        .minute = "30",
                        .place = "Hyderabad",
                        .state = "Telangana",
                        .country = "India",
                        .longDeg = "78",
                        .longMin = "29",
                        .ew = "E",
                        .latDeg = "17",
                        .latMin = "23",
                        .ns = "N",
                        .gmtOffset = "+5:30",
                        .zone = 5.5f};
}

struct AcceptedChart {
    ScriptedDialogs dialogs;
    AppState state;
    int mainWindowShown = 0;  // times a window asked for the main window

    explicit AcceptedChart(const char* language,
                           const ChartRequest& request = BirthRequest("Ravi", 15, 8, 1975)) {
        QString error;
        // An in-memory copy, so changes made through Exec never reach the shipped file.
        state.db = Database::OpenInMemoryCopy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), &error);
        EXPECT_NE(state.db, nullptr) << error.toStdString();
        state.dialogs = &dialogs;
        state.clock = Clock::Fixed(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        state.tables = MakeNameTables(language);
        UseHindiTexts(std::string(language) == kHindi);
        // Counts requests for the main window instead of showing one.
        state.showMainWindow = [this] { ++mainWindowShown; };
        RegisterWindows(state);
        if (state.db) {
            const AcceptResult r = state.Accept(request);
            EXPECT_TRUE(r.ok) << r.message;
        }
    }
    ~AcceptedChart() {
        state.CloseOpenedWindows();
        QApplication::processEvents();
        UseHindiTexts(false);
    }

    // Returns whether the statement ran, for the test to check; it uses the connection the state
    // reads.
    bool Exec(const QString& statement) {
        QSqlQuery q(state.db->connection());
        return q.exec(statement);
    }
    DisplayLanguage lang() const { return DisplayLanguage(state.uiLanguage()); }
    // Converts a stored string to its shown form in the state's current UI language.
    QString Shown(const std::string& stored) const { return DisplayText(stored, lang()); }

    template <typename W>
    W* Open(const char* name, const WindowArgs& args = {}) {
        // Opens through the state's registered factory and processes events before returning; the
        // result is null when the opened widget is not a W.
        W* w = qobject_cast<W*>(state.OpenWindow(QLatin1String(name), nullptr, args));
        QApplication::processEvents();
        return w;
    }
};

// The three cell readers return an empty text or an invalid colour for a cell with no item instead
// of dereferencing null.
inline QString CellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}
inline QColor CellBack(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->background().color() : QColor();
}
inline QColor CellFore(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->foreground().color() : QColor();
}

}  // namespace orvik::testing
