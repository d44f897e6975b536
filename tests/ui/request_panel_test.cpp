/*
 * Tests RequestPanel by building its name, date and place boxes in a bare window, putting a
 * ChartRequest or a moment into them, and reading them back with Read. The Panel helper builds the
 * boxes before FillNumberLists runs. A Style picks the variant under test: fixed widths, a zone
 * shown only, and hours counted from zero. The two SetComboText and FillNumbers helpers are
 * checked on plain combo boxes.
 */
#include "ui/request_panel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <string>
#include <utility>

#include "ui/app_state.h"

namespace orvik {
namespace {

// The panel's boxes in a window of their own, with the number lists filled
// as the windows fill them.
struct Panel {
    // state and window are declared before panel, so both exist when panel is built from them.
    explicit Panel(const RequestPanel::Style& style) : panel(state, style, &window) {
        panel.BuildNameBoxes(&window);
        panel.BuildDateFrame(&window);
        panel.BuildPlaceFrame(&window);
        // The number lists are filled only after the boxes they go into have been built.
        panel.FillNumberLists();
    }
    AppState state;
    QWidget window;
    RequestPanel panel;
};

// Only the hour, AM/PM, offset and daylight vary. am is always the opposite of pm, and every other
// field is fixed.
ChartRequest Request(std::string hour, bool pm, std::string offset, bool daylight) {
    return ChartRequest{.name = "Asha",
                        .lastName = "Rao",
                        .day = "15",
                        .month = "8",
                        .year = "1947",
                        .hour = std::move(hour),
                        .minute = "5",
                        .am = !pm,
                        .pm = pm,
                        .daylight = daylight,
                        .place = "Somewhere",
                        .state = "A State",
                        .country = "A Country",
                        .longDeg = "78",
                        .longMin = "27",
                        .ew = "W",
                        .latDeg = "17",
                        .latMin = "23",
                        .ns = "S",
                        .gmtOffset = std::move(offset),
                        .eminent = true};
}

// What is shown reads back as it was, in both windows' styles; the zone
// follows the zone boxes, and both boxes empty is no zone at all.
TEST(RequestPanel, ShownRequestReadsBack) {
    RequestPanel::Style match;
    match.fixedWidths = match.zoneShownOnly = match.hoursFromZero = true;
    // Example: "+5:53:28" should read back as a zone of 5 + 53/60 + 28/3600, about 5.891 hours. An
    // empty offset gives a zone of 0.
    const struct {
        const char* what;
        RequestPanel::Style style;
        ChartRequest request;
        float zone;
    } cases[] = {
        {"east of Greenwich, daylight", {}, Request("10", false, "+5:30", true), 5.5f},
        {"west of Greenwich, PM", {}, Request("12", true, "-3:00", false), -3.0f},
        {"no zone", {}, Request("1", false, "", false), 0.0f},
        {"a local mean time, shown only", match, Request("0", true, "+5:53:28", false),
         static_cast<float>(5 + 53 / 60.0 + 28 / 3600.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Panel for each case keeps earlier values out of the boxes.
        Panel p(c.style);
        p.panel.ShowRequest(c.request);
        const ChartRequest r = p.panel.Read();
        for (const auto& [read, shown] : {std::pair{r.lastName, c.request.lastName},
                                          {r.day, c.request.day},
                                          {r.month, c.request.month},
                                          {r.year, c.request.year},
                                          {r.hour, c.request.hour},
                                          {r.minute, c.request.minute},
                                          {r.place, c.request.place},
                                          {r.state, c.request.state},
                                          {r.country, c.request.country},
                                          {r.longDeg, c.request.longDeg},
                                          {r.longMin, c.request.longMin},
                                          {r.ew, c.request.ew},
                                          {r.latDeg, c.request.latDeg},
                                          {r.latMin, c.request.latMin},
                                          {r.ns, c.request.ns},
                                          {r.gmtOffset, c.request.gmtOffset}})
            EXPECT_EQ(read, shown);
        EXPECT_EQ(r.am, c.request.am);
        EXPECT_EQ(r.pm, c.request.pm);
        EXPECT_EQ(r.daylight, c.request.daylight);
        EXPECT_EQ(r.eminent, c.request.eminent);
        // EXPECT_FLOAT_EQ allows a few units of float rounding in the computed zone.
        EXPECT_FLOAT_EQ(r.zone, c.zone);
    }
}

// The hour of a moment on either clock: from 1 (noon is 12 PM) in the main
// window, from 0 (noon is 0 PM) in the match window.
TEST(RequestPanel, MomentOnEitherClock) {
    // Midnight is 12 AM on the clock that starts at one and 0 AM on the clock that starts at zero.
    // Noon is 12 PM or 0 PM. 23:01 is 11 PM on both.
    const struct {
        QTime time;
        const char* fromOne;
        const char* fromZero;
        bool pm;
    } cases[] = {{QTime(0, 0), "12", "0", false},
                 {QTime(11, 59), "11", "11", false},
                 {QTime(12, 0), "12", "0", true},
                 {QTime(23, 1), "11", "11", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.toString().toStdString());
        for (const bool fromZero : {false, true}) {
            RequestPanel::Style style;
            style.hoursFromZero = fromZero;
            Panel p(style);
            // A leap day checks that 29 February survives the round trip.
            p.panel.ShowMoment(QDateTime(QDate(2024, 2, 29), c.time));
            const ChartRequest r = p.panel.Read();
            EXPECT_EQ(r.hour, fromZero ? c.fromZero : c.fromOne);
            // Minutes come back without zero padding: 23:01 reads as "1".
            EXPECT_EQ(r.minute, std::to_string(c.time.minute()));
            EXPECT_EQ(r.day, "29");
            EXPECT_EQ(r.month, "2");
            EXPECT_EQ(r.year, "2024");
            EXPECT_EQ(r.pm, c.pm);
            EXPECT_EQ(r.am, !c.pm);
        }
    }
}

// A list that takes no typing keeps its entry for a text it does not hold;
// refilling a list replaces its entries.
TEST(RequestPanel, ComboHelpers) {
    QComboBox fixed;
    fixed.addItems({"E", "W"});
    fixed.setCurrentIndex(1);
    // A combo box that takes no typing has no "Q", so it stays on "W".
    SetComboText(&fixed, "Q");
    EXPECT_EQ(fixed.currentText(), "W");
    SetComboText(&fixed, "E");
    EXPECT_EQ(fixed.currentText(), "E");
    QComboBox typed;
    typed.setEditable(true);
    FillNumbers(&typed, 1, 12);
    // Filling twice replaces the entries instead of adding to them, so there are 12, not 24.
    FillNumbers(&typed, 1, 12);
    EXPECT_EQ(typed.count(), 12);
    EXPECT_EQ(typed.currentText(), "1");
    // An editable box shows "0" even though no entry holds it, so the index becomes -1.
    SetComboText(&typed, "0");
    EXPECT_EQ(typed.currentIndex(), -1);
    EXPECT_EQ(typed.currentText(), "0");
}

}  // namespace
}  // namespace orvik
