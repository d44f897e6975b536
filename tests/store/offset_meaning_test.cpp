// What an offset in the program's convention means, checked against the
// universal time the chart computation makes of the same offset; how far it
// puts the clock from solar time; the question asked about a far one.
#include "store/offset_meaning.h"

#include <gtest/gtest.h>

#include <QDate>
#include <optional>
#include <string>
#include <utility>

#include "chart/compute.h"
#include "store/places.h"

namespace orvik {
namespace {

// A noon chart with the offset and the longitude as the main window holds
// them: the universal time the computation casts it for, in hours.
double NoonUniversalTime(const QString& offset, float zone, bool daylight, const PlaceLongitude& longitude) {
    // Only the offset, daylight and longitude vary; PM with hour 12 and minute 0 makes the local
    // clock time noon.
    const ChartRequest r{.name = "Offset",
                         .lastName = "",
                         .day = "15",
                         .month = "6",
                         .year = "2024",
                         .hour = "12",
                         .minute = "0",
                         .am = false,
                         .pm = true,
                         .daylight = daylight,
                         .place = "Here",
                         .state = "",
                         .country = "",
                         .longDeg = std::to_string(longitude.degrees),
                         .longMin = std::to_string(longitude.minutes),
                         .ew = longitude.east ? "E" : "W",
                         .latDeg = "20",
                         .latMin = "0",
                         .ns = "N",
                         .gmtOffset = offset.toStdString(),
                         .zone = zone};
    // ReadRequest is the reading the chart computation uses. A failed read is reported without
    // stopping, and its universal time is still returned, so the case's other checks still run.
    const ReadRequestResult read = ReadRequest(r);
    EXPECT_TRUE(read.ok) << read.message;
    return read.universalTime;
}

// Near: within the allowed distance of solar time. Far: beyond it. DayApart: far as well, and also
// across the date line, as the loop's checks map these onto farFromSolarTime and acrossDateLine.
enum class Solar { Near, Far, DayApart };

TEST(OffsetMeaning, SaysWhatTheComputationMakesOfTheOffsetAndHowFarItIsFromSolarTime) {
    struct Case {
        const char* place;
        int degrees, minutes;
        char ew;
        // The zone is in hours, with its sign relative to the longitude's own side. For example,
        // 5.0 at a western longitude is UTC−5:00, 5.5 at an eastern one is UTC+5:30, and −1.0 at
        // Madrid's western longitude is UTC+1:00.
        float zone;
        // Daylight adds an hour east, so New York's UTC−5:00 becomes UTC−4:00.
        bool daylight;
        const char* line;
        Solar solar;
        int suggested;  // seconds east of Greenwich
    };
    using enum Solar;
    // Far means more than 3½ hours from the longitude's solar time. At 52°30′E solar time is
    // exactly UTC+3:30, so UTC+7:00 is exactly 3½ hours off and still near; at 52°29′E it is four
    // seconds over and far.
    const Case cases[] = {
        {"New York", 74, 0, 'W', 5.0f, false, "= UTC−5:00, clocks 5 hours behind Greenwich", Near, -18000},
        {"New York, Day Light", 74, 0, 'W', 5.0f, true, "= UTC−4:00, clocks 4 hours behind Greenwich", Near,
         -18000},
        {"Hyderabad", 78, 29, 'E', 5.5f, false, "= UTC+5:30, clocks 5 hours 30 minutes ahead of Greenwich",
         Near, 18000},
        {"Kathmandu", 85, 19, 'E', 5.75f, false, "= UTC+5:45, clocks 5 hours 45 minutes ahead of Greenwich",
         Near, 19800},
        {"London", 0, 7, 'W', 0.0f, false, "= UTC+0:00, clocks on Greenwich time", Near, 0},
        {"Madrid", 3, 42, 'W', -1.0f, false, "= UTC+1:00, clocks 1 hour ahead of Greenwich", Near, 0},
        // "-7:00" written for UTC−7: the clocks 14 hours from solar time.
        {"Ward Ranch", 105, 30, 'W', -7.0f, false, "= UTC+7:00, clocks 7 hours ahead of Greenwich", Far,
         -25200},
        {"Ward Ranch, as meant", 105, 30, 'W', 7.0f, false, "= UTC−7:00, clocks 7 hours behind Greenwich",
         Near, -25200},
        // Near 180°: both sides of the date line keep the hours of the sun;
        // the other side's date is a day from the longitude's.
        {"Suva", 178, 25, 'E', 12.0f, false, "= UTC+12:00, clocks 12 hours ahead of Greenwich", Near, 43200},
        {"179°59′W", 179, 59, 'W', 12.0f, false, "= UTC−12:00, clocks 12 hours behind Greenwich", Near,
         -43200},
        {"Apia", 171, 45, 'W', -13.0f, false, "= UTC+13:00, clocks 13 hours ahead of Greenwich", DayApart,
         -41400},
        {"Wellington, sign backwards", 174, 46, 'E', -12.0f, false,
         "= UTC−12:00, clocks 12 hours behind Greenwich", DayApart, 41400},
        // 52°30′E keeps solar time at exactly UTC+3:30: UTC+7:00 is 3½ hours
        // off; a minute of arc further west it is four seconds more.
        {"exactly 3½ hours", 52, 30, 'E', 7.0f, false, "= UTC+7:00, clocks 7 hours ahead of Greenwich", Near,
         12600},
        {"just over 3½ hours", 52, 29, 'E', 7.0f, false, "= UTC+7:00, clocks 7 hours ahead of Greenwich", Far,
         12600},
        {"UTC−3:30 on the meridian, exactly 3½ hours", 0, 0, 'W', 3.5f, false,
         "= UTC−3:30, clocks 3 hours 30 minutes behind Greenwich", Near, 0},
        {"UTC+3:30 at 0°01′E, four seconds nearer", 0, 1, 'E', 3.5f, false,
         "= UTC+3:30, clocks 3 hours 30 minutes ahead of Greenwich", Near, 0},
        {"UTC+3:30 at 0°01′W, four seconds over", 0, 1, 'W', -3.5f, false,
         "= UTC+3:30, clocks 3 hours 30 minutes ahead of Greenwich", Far, 0},
    };
    // SCOPED_TRACE puts the place's label on any failure within the case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // Any letter other than 'E' counts as west.
        const PlaceLongitude longitude{c.degrees, c.minutes, c.ew == 'E'};
        const OffsetMeaning m = MeaningOfOffset(c.zone, c.daylight, longitude);
        EXPECT_EQ(OffsetMeaningLine(m), QString::fromUtf8(c.line));
        // Apia's UTC+13:00 against its solar UTC−11:27 is 24 h 27 min apart. A day less, it is 27
        // minutes, so the hours agree but the date differs: far, and across the date line.
        EXPECT_EQ(m.farFromSolarTime, c.solar != Near);
        EXPECT_EQ(m.acrossDateLine, c.solar == DayApart);
        // The expected suggestions match the solar offset rounded to the nearest half hour.
        // Hyderabad at 78°29′E is solar UTC+5:13:56, giving 18000 (5:00); Kathmandu at 85°19′E is
        // UTC+5:41, giving 19800 (5:30).
        EXPECT_EQ(m.suggestedOffset, c.suggested);
        // The meaning is the computation's: a noon chart is cast for noon
        // less the offset east of Greenwich.
        const double ut = NoonUniversalTime(m.offsetText, c.zone, c.daylight, longitude);
        // utcOffset is in seconds east of Greenwich. For Hyderabad, 19800 s gives 12 − 5.5 = 6.5
        // hours universal time.
        EXPECT_NEAR(ut, 12.0 - m.utcOffset / 3600.0, 1e-6);
    }
}

TEST(OffsetMeaning, TextsOfOffsetsWithSecondsAndSingleUnits) {
    // UtcText adds seconds only when the offset has them, and ClockWords uses the singular for a
    // count of one. For example, 4772 s is 1 hour, 19 minutes and 32 seconds.
    const std::pair<int, const char*> cases[] = {
        {4772, "UTC+1:19:32 clocks 1 hour 19 minutes 32 seconds ahead of Greenwich"},
        {-60, "UTC−0:01 clocks 1 minute behind Greenwich"},
        {-1, "UTC−0:00:01 clocks 1 second behind Greenwich"},
        {-36000, "UTC−10:00 clocks 10 hours behind Greenwich"},
    };
    // The two texts are joined with a single space.
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UtcText(seconds) + " " + ClockWords(seconds), QString::fromUtf8(text));
}

TEST(OffsetMeaning, TheQuestionSaysWhatTheOffsetMeansAndWhatTheLongitudeSuggests) {
    struct Case {
        PlaceLongitude longitude;
        float zone;
        bool daylight;
        const char* question;
    };
    // Every case is far from solar time. The question names the offset as typed, what it means,
    // and the longitude's suggested offset both in UTC form and in the program's own form. The
    // date-line sentence is added only for the case across it.
    const Case cases[] = {
        {{105, 30, false},
         -7.0f,
         false,
         "The offset -7:00 means UTC+7:00 (clocks 7 hours ahead of Greenwich), but a place at 105°30′W keeps "
         "about UTC−7:00 (+7:00 as Orvik writes it). Save it as it is?"},
        {{88, 22, true},
         -5.5f,
         true,
         "The offset -5:30 with Day Light means UTC−4:30 (clocks 4 hours 30 minutes behind Greenwich), but a "
         "place at 88°22′E keeps about UTC+6:00 (+6:00 as Orvik writes it). Save it as it is?"},
        {{171, 45, false},
         -13.0f,
         false,
         "The offset -13:00 means UTC+13:00 (clocks 13 hours ahead of Greenwich), but a place at 171°45′W "
         "keeps "
         "about UTC−11:30 (+11:30 as Orvik writes it). The offset keeps the date of the other side of the "
         "date "
         "line. Save it as it is?"},
        {{0, 7, false},
         -4.0f,
         false,
         "The offset -4:00 means UTC+4:00 (clocks 4 hours ahead of Greenwich), but a place at 0°07′W keeps "
         "about UTC+0:00 (+0:00 as Orvik writes it). Save it as it is?"},
    };
    for (const Case& c : cases) {
        const OffsetMeaning m = MeaningOfOffset(c.zone, c.daylight, c.longitude);
        // The question is only meant for far offsets, so each case first confirms it is one.
        EXPECT_TRUE(m.farFromSolarTime);
        EXPECT_EQ(OffsetQuestion(m), QString::fromUtf8(c.question));
    }
}

// The east flag sets the convention of the result. With it, the sign is east-positive, so Kolkata
// reads +5:30. Without it, the sign is west-positive, so New York's UTC−5 reads +5:00 and Apia's
// UTC+13 reads -13:00. An unknown or empty zone id gives an empty text.
TEST(OffsetMeaning, StandardOffsetOfAZoneInTheConventionOfThePlacesSide) {
    struct Case {
        const char* zone;
        bool east;
        const char* offset;
    };
    // In June: daylight time in New York and Madrid, left out.
    const Case cases[] = {
        {"America/New_York", false, "+5:00"}, {"Europe/Madrid", false, "-1:00"},
        {"Asia/Kolkata", true, "+5:30"},      {"Pacific/Apia", false, "-13:00"},
        {"Europe/London", false, "+0:00"},    {"Asia/Kathmandu", true, "+5:45"},
        {"Mars/Olympus_Mons", true, ""},      {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // The same mid-year date is used for every zone, so places keeping daylight time then must
        // still show their standard offset.
        EXPECT_EQ(StandardOffsetText(c.zone, QDate(2024, 6, 15), c.east), QString::fromUtf8(c.offset));
    }
}

// EntryOffsetMeaning reads the raw text fields of a place entry. It accepts words such as "west"
// for E/W, and gives nothing unless every field it needs is present and readable.
TEST(OffsetMeaning, EntriesAreReadOnlyWhenTheLongitudeAndTheOffsetAreComplete) {
    PlaceEntry ward;
    ward.longDeg = "105";
    ward.longMin = "30";
    ward.ew = "west";
    ward.sign = "-";
    ward.hour = "7";
    ward.minute = "00";
    const std::optional<OffsetMeaning> read = EntryOffsetMeaning(ward);
    ASSERT_TRUE(read);
    // On the west side, "-7:00" means UTC+7:00 (25200 s east). That is 14 hours from the solar
    // UTC−7:02 of 105°30′W, hence far.
    EXPECT_EQ(read->utcOffset, 25200);
    EXPECT_EQ(read->longitude.Text(), QString::fromUtf8("105°30′W"));
    EXPECT_TRUE(read->farFromSolarTime);

    ward.minute = "45";
    ward.ew = "E";
    // On the east side the same minus sign means UTC−7:45, so the offset turns negative.
    EXPECT_EQ(EntryOffsetMeaning(ward)->utcOffset, -(7 * 3600 + 45 * 60));

    // Each change spoils one field of an otherwise complete entry; 180 is past the largest
    // accepted longitude degree.
    const std::pair<const char*, void (*)(PlaceEntry&)> incomplete[] = {
        {"no E/W", [](PlaceEntry& e) { e.ew = ""; }},
        {"E/W unreadable", [](PlaceEntry& e) { e.ew = "Left"; }},
        {"degrees out of range", [](PlaceEntry& e) { e.longDeg = "180"; }},
        {"no minutes", [](PlaceEntry& e) { e.longMin = ""; }},
        {"no sign", [](PlaceEntry& e) { e.sign = ""; }},
        {"no hour", [](PlaceEntry& e) { e.hour = ""; }},
        {"no offset minutes", [](PlaceEntry& e) { e.minute = ""; }},
    };
    for (const auto& [what, change] : incomplete) {
        SCOPED_TRACE(what);
        // Each copy starts from the entry as last changed above (minute 45, east), so only the one
        // spoiled field differs.
        PlaceEntry e = ward;
        change(e);
        EXPECT_FALSE(EntryOffsetMeaning(e));
    }
}

}  // namespace
}  // namespace orvik
