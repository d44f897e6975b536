/*
 * Builds the JSON members of a single chart run, along with the pieces that match mode shares.
 * MemberSet records the chosen members, either parsed from --fields or all of them.
 * AddChartMembers prepares the request and opens the database only when preparing or writing
 * tables needs it. It then accepts the chart and writes each chosen member in a fixed order
 * through the Write helpers. ShownNames converts stored names to Unicode only for Hindi tables.
 * Aspects, directions and rulingNow come last because they depend on an optional moment, which
 * --now-utc turns into the place's local clock reading.
 */
#include "members.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <cstdio>
#include <type_traits>
#include <variant>
#include <vector>

#include "chart/chart_tables.h"
#include "chart/compute.h"
#include "engine/houses.h"
#include "kp/ruling_now.h"
#include "kp/significators.h"
#include "session/accept.h"
#include "store/chart_rows.h"
#include "vedic/ashtakavarga.h"
#include "vedic/match.h"
#include "vedic/shodasavarga.h"
#include "vedic/vargas.h"
#include "western/aspects.h"
#include "western/directions.h"
#include "zodiac/legacy_to_unicode.h"

namespace orvik::chart_tool {

// ---- the choice of members -----------------------------------------------------

namespace {

// Parse matches a name to its position in this table, so the order of the names decides which
// chosen_ slot each one sets.
constexpr const char* kMemberNames[kMemberCount] = {
    "request",    "chart",        "house",        "planet", "psignify", "markers",    "dasha",
    "saptavarga", "shodasavarga", "ashtakavarga", "match",  "aspects",  "directions", "rulingNow"};

}  // namespace

MemberSet MemberSet::All() {
    MemberSet all;
    all.chosen_.fill(true);
    return all;
}

MemberSet MemberSet::Parse(const std::string& list) {
    MemberSet set;
    // Items are split on commas and trimmed, so "chart, house" works. A repeated name sets the
    // same slot again, and an empty item, such as the one after a trailing comma, is refused as
    // unknown.
    const QStringList names = QString::fromStdString(list).split(QLatin1Char(','));
    for (const QString& item : names) {
        const std::string want = item.trimmed().toStdString();
        std::size_t i = 0;
        while (i < kMemberCount && want != kMemberNames[i]) ++i;
        if (i == kMemberCount) {
            std::string known;
            // The message lists every known name, joined by ", ", so the user sees the whole
            // choice.
            for (const char* n : kMemberNames) known += (known.empty() ? "" : ", ") + std::string(n);
            throw BadOption{"--fields names \"" + want + "\", which is none of " + known};
        }
        set.chosen_[i] = true;
    }
    return set;
}

// Only these four members need the chart's table rows; AddChartMembers uses this to decide whether
// rows are built and tables written.
bool MemberSet::NeedsTables() const {
    return Has(Member::House) || Has(Member::Planet) || Has(Member::Psignify) || Has(Member::Markers);
}

// Conversion is on only when Unicode is asked for and the name tables are Hindi; otherwise names
// are written as stored.
ShownNames::ShownNames(const NameTables& names, bool unicode) : convert_(unicode && names.IsHindi()) {}

JsonWriter& ShownNames::Write(JsonWriter& w, const std::string& name) const {
    return convert_ ? w.String(legacyToUnicode(name)) : w.String(name);
}

// ---- the zone of the request ------------------------------------------------------

ZoneSources SourcesOf(const Run& run, const ChartRequest& asGiven, const ZoneChoice& choice) {
    ZoneSources z;
    z.choice = choice;
    // A zone from the zone database gives both the offset and daylight that one source; otherwise
    // each names the option that set it or its fallback.
    if (choice.fromZoneDatabase) {
        z.offsetSource = z.daylightSource = "zone database";
    } else {
        z.offsetSource = run.offsetGiven ? "--offset" : "place master";
        // Daylight on in the request is reported as --daylight, off but given as --no-daylight,
        // and otherwise as "not given".
        z.daylightSource = asGiven.daylight    ? "--daylight"
                           : run.daylightGiven ? "--no-daylight"
                                               : "not given";
    }
    return z;
}

PrepareSettings SettingsOf(const Run& run) {
    PrepareSettings settings;
    settings.offsetGiven = run.offsetGiven;
    settings.daylightGiven = run.daylightGiven;
    settings.kpNumberGiven = run.kpNumberGiven;
    settings.storedKpNumberForEveryChart = run.storedKpNumberForEveryChart;
    settings.places = run.places;
    return settings;
}

void WriteZoneChoice(JsonWriter& w, const ZoneSources& zone) {
    const auto textOrNull = [&w](const char* key, const QString& text) {
        w.Key(key);
        // An empty zone id or zone line is written as null rather than as an empty string.
        if (text.isEmpty()) {
            w.Null();
        } else {
            w.String(text.toStdString());
        }
    };
    w.Text("offsetSource", zone.offsetSource).Text("daylightSource", zone.daylightSource);
    textOrNull("zoneId", zone.choice.zoneId);
    textOrNull("zoneLine", zone.choice.zoneLine());
}

int WriteMoonStar(JsonWriter& w, NameTables& names, double moon, const ShownNames& shown) {
    // Returns the Moon's segment so that the match can score it; the other fields only go into the
    // JSON.
    const MoonStar s = MoonStarOf(names, moon);
    w.Member("moon", moon);
    shown.Write(w.Key("nakshatra"), s.nakshatra);
    w.Member("nakshatraNumber", s.nakshatraNumber);
    shown.Write(w.Key("rasi"), s.rasi);
    w.Member("rasiNumber", s.rasiNumber).Member("segment", s.segment);
    return s.segment;
}

namespace {

const char* MethodName(Method m) {
    switch (m) {
        case Method::Vedic:
            return "vedic";
        case Method::KP:
            return "kp";
        case Method::Western:
            return "western";
        case Method::Ramana:
            return "ramana";
        case Method::None:
            // Method::None, and any value outside the enum, falls through to "none".
            break;
    }
    return "none";
}

const char* ChartTypeName(ChartType t) {
    switch (t) {
        case ChartType::Horary:
            return "horary";
        case ChartType::KpHorary:
            return "kp-horary";
        case ChartType::Birth:
            break;
    }
    return "birth";
}

// A moment as --now takes it: "YYYY-MM-DD HH:MM".
std::string MomentText(const ClockReading& now) {
    // 40 bytes hold the 16 characters of "YYYY-MM-DD HH:MM" with room for wider numbers.
    char moment[40];
    std::snprintf(moment, sizeof moment, "%04d-%02d-%02d %02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute);
    return moment;
}

// ---- the members ------------------------------------------------------------------

// Member request: the request as the chart was computed from it.
void WriteRequest(JsonWriter& w, const Run& run, const ZoneSources& zone) {
    const ChartRequest& request = run.request;
    w.BeginObject()
        .Text("name", request.name)
        .Text("lastName", request.lastName)
        .Text("day", request.day)
        .Text("month", request.month)
        .Text("year", request.year)
        .Text("hour", request.hour)
        .Text("minute", request.minute)
        .Member("am", request.am)
        .Member("pm", request.pm)
        .Member("daylight", request.daylight)
        .Text("place", request.place)
        .Text("state", request.state)
        .Text("country", request.country)
        .Text("longDeg", request.longDeg)
        .Text("longMin", request.longMin)
        .Text("ew", request.ew)
        .Text("latDeg", request.latDeg)
        .Text("latMin", request.latMin)
        .Text("ns", request.ns)
        .Text("gmtOffset", request.gmtOffset)
        .Member("zone", request.zone)
        .Member("optBirth", request.optBirth)
        .Member("optHorary", request.optHorary)
        .Member("optKPhorary", request.optKPhorary)
        .Member("optVedic", request.optVedic)
        .Member("optKP", request.optKP)
        .Member("optWestern", request.optWestern)
        .Member("optRamana", request.optRamana)
        .Member("eminent", request.eminent)
        .Member("kpNumber", request.kpNumber)
        .Text("language", run.language)
        .Text("today",
              QDate(run.today.year, run.today.month, run.today.day).toString(Qt::ISODate).toStdString());
    WriteZoneChoice(w, zone);
    w.End();
}

// Member chart: the computed chart. Index 0 of cusp, retro and houseSign is
// unused.
void WriteChart(JsonWriter& w, const CurrentChart& chart, const NameTables& names, const ShownNames& shown) {
    static const std::string kNoName;
    // A weekday outside 1..7 gets an empty name instead of reading outside the table.
    const std::string& weekdayName =
        chart.weekday >= 1 && chart.weekday <= 7 ? names.weekdayNames[chart.weekday] : kNoName;
    w.BeginObject()
        .Member("day", chart.day)
        .Member("month", chart.month)
        .Member("year", chart.year)
        .Member("latitude", chart.latitude)
        .Member("longitude", chart.longitude)
        .Member("zone", chart.zone)
        .Member("universalTime", chart.universalTime)
        .Member("dayNumber", chart.dayNumber)
        .Member("centuries", chart.centuries)
        .Member("ayanamsa", chart.ayanamsa)
        .Member("obliquity", chart.obliquity)
        .Member("siderealTime", chart.siderealTime)
        .Member("kpNumber", chart.kpNumber)
        .Member("kpAscendant", chart.kpAscendant);
    // lon is written whole, while cusp, retro and houseSign skip their unused index 0.
    w.Key("lon").Numbers(chart.lon.begin(), chart.lon.end());
    w.Key("cusp").Numbers(chart.cusp.begin() + 1, chart.cusp.end());
    w.Key("retro").Numbers(chart.retro.begin() + 1, chart.retro.end());
    w.Key("houseSign").Numbers(chart.houseSign.begin() + 1, chart.houseSign.end());
    w.Member("fortuna", chart.fortuna).Member("tithi", chart.tithi);
    shown.Write(w.Key("tithiName"), chart.tithiName);
    w.Member("yoga", chart.yoga);
    shown.Write(w.Key("yogaName"), chart.yogaName);
    w.Member("weekday", chart.weekday);
    shown.Write(w.Key("weekdayName"), weekdayName);
    w.Text("method", MethodName(chart.method))
        .Text("chartType", ChartTypeName(chart.chartType))
        .Member("sunX", chart.sunX)
        .Member("sunY", chart.sunY);
    w.Key("jupiterPert").Numbers(chart.jupiterPert.begin(), chart.jupiterPert.end());
    w.Key("saturnPert").Numbers(chart.saturnPert.begin(), chart.saturnPert.end());
    w.Member("secondSlot", chart.secondSlot);
    // The precise engine says so; a chart of the built-in engine reads as it
    // always has.
    if (chart.engine == EngineKind::Precise) {
        w.Text("engine", "precise")
            .Text("ephemeris", chart.moshier ? "moshier" : "files")
            .Text("node", chart.trueNode ? "true" : "mean");
    }
    w.End();
}

// The rows of a table, one object per row with a member per column of its
// map, in the map's order. Names are shown as `shown` shows them; a glyph
// character is printed as it is stored.
template <typename Row>
void WriteTable(JsonWriter& w, const std::vector<Row>& rows, const ColumnMap<Row>& columns,
                const ShownNames& shown) {
    w.BeginArray();
    for (const Row& row : rows) {
        w.BeginObject();
        for (const Column<Row>& column : columns) {
            w.Key(column.name);
            std::visit(
                [&](const auto& field) {
                    using F = std::decay_t<decltype(field)>;
                    // The column's field is a variant. A string member is written through
                    // ShownNames, or as stored for a glyph column. A Custom column writes the text
                    // its write function returns, and any other member is written as a number.
                    if constexpr (std::is_same_v<F, std::string Row::*>) {
                        if (column.kept == Kept::AsGlyph) {
                            w.String(row.*field);
                        } else {
                            shown.Write(w, row.*field);
                        }
                    } else if constexpr (std::is_same_v<F, typename Column<Row>::Custom>) {
                        w.String(field.write(row).toString().toStdString());
                    } else {
                        // Number writes whole types through int, and floating values and flags as
                        // AppendNumber writes them.
                        w.Number(row.*field);
                    }
                },
                column.field);
        }
        w.End();
    }
    w.End();
}

template <typename Texts>
void WriteNames(JsonWriter& w, const Texts& lines, const ShownNames& shown) {
    w.BeginInlineArray();
    // Each line goes through ShownNames, so Hindi names can come out in Unicode.
    for (const std::string& line : lines) shown.Write(w, line);
    w.End();
}

// Member saptavarga: the 13 rows of sign numbers, one row per line.
void WriteSaptavarga(JsonWriter& w, const CurrentChart& chart) {
    const SaptavargaTable table = buildSaptavargaTable(chart);
    w.BeginArray();
    // Each row is an inline array on a line of its own in the indented layout.
    for (const VargaSigns& row : table.rows) w.Numbers(row.begin(), row.end());
    w.End();
}

// Member shodasavarga: "D1" .. "D60", each the signs of Sun .. Ketu and the
// ascendant.
void WriteShodasavarga(JsonWriter& w, const CurrentChart& chart) {
    const ShodasavargaTable table = BuildShodasavarga(chart);
    w.BeginObject();
    for (int d = 0; d < kShodasavargaCount; ++d) {
        const auto& signs = table.signs[static_cast<std::size_t>(d)];
        // The key is "D" followed by the division number; for example, a division of 9 gives "D9".
        std::string key = "D";
        key += std::to_string(kShodasavargaDivisions[static_cast<std::size_t>(d)]);
        w.Key(key).Numbers(signs.begin(), signs.end());
    }
    w.End();
}

// Member ashtakavarga: reference signs, planet rows, totals and House row.
void WriteAshtakavarga(JsonWriter& w, const CurrentChart& chart, const NameTables& names,
                       const ShownNames& shown) {
    const ReferenceSigns signs = AshtakavargaReferenceSigns(chart);
    const AshtakavargaPoints points = ashtakavargaPoints(signs);
    w.BeginObject();
    w.Key("referenceSigns").Numbers(signs.begin(), signs.end());
    w.Key("rows").BeginArray();
    for (const auto& row : points.rows) w.Numbers(row.begin(), row.end());
    w.End();
    w.Key("totals").Numbers(points.totals.begin(), points.totals.end());
    // The house row is built from the ascendant's reference sign; the -1 turns kAshtakaLagna into
    // an index into the array.
    WriteNames(w.Key("houseRow"), AshtakavargaHouseRow(signs[kAshtakaLagna - 1], names), shown);
    w.End();
}

// Member match: the request's Moon under Vedic and under KP.
void WriteMatchMoons(JsonWriter& w, const ChartRequest& request, NameTables& names, const ShownNames& shown,
                     const EngineChoice& engine) {
    w.BeginObject();
    // The request is copied and computed twice, Vedic first and then KP. A Moon that cannot be
    // computed is written as null instead of failing the run.
    for (const bool vedic : {true, false}) {
        ChartRequest r = request;
        r.optVedic = vedic;
        const MoonOfRequest moon = computeMoonOfRequest(r, engine);
        w.Key(vedic ? "vedic" : "kp");
        if (moon.ok) {
            w.BeginObject();
            WriteMoonStar(w, names, moon.moon, shown);
            w.End();
        } else {
            w.Null();
        }
    }
    w.End();
}

// The cells of an aspect grid, one per line, each on one line.
void WriteAspectCells(JsonWriter& w, const std::vector<AspectCell>& cells) {
    w.BeginArray();
    for (const AspectCell& c : cells) {
        // Each cell is an inline object inside a by-line array, so the grid reads one cell per
        // line.
        w.BeginInlineObject().Member("row", c.row).Member("col", c.col).Member("separation", c.separation);
        w.Key("label");
        // A cell with no aspect gets a null label, and a cell with no colour a null colour.
        if (c.kind == AspectKind::None) {
            w.Null();
        } else {
            w.String(AspectStyleOf(c.kind).label);
        }
        w.Key("colour");
        if (c.colour) {
            w.String(ColourText(*c.colour));
        } else {
            w.Null();
        }
        w.Member("bold", c.bold).Text("text", c.text).End();
    }
    w.End();
}

// Writes aspects (the natal grid) and, for a given moment, directions, as far
// as they are chosen. Returns the refusal of the moment's chart, if any.
std::optional<std::string> WriteAspects(JsonWriter& top, const CurrentChart& chart,
                                        const ChartRequest& request, const std::optional<ClockReading>& now,
                                        const MemberSet& members, const EngineChoice& engine) {
    const AspectPoints natal = AspectPointLongitudes(chart);
    if (members.Has(Member::Aspects)) WriteAspectCells(top.Key("aspects"), NatalAspectCells(natal));
    // Directions need both a moment and the member; otherwise only the aspects, if chosen, have
    // been written.
    if (!now || !members.Has(Member::Directions)) return std::nullopt;
    const ChartForNow today = computeChartForNow(request, *now, engine);
    // A failed chart of the moment is returned as a message, and the aspects may already be in the
    // output by then.
    if (!today.ok) return today.message;
    const AspectPoints points = AspectPointLongitudes(today.chart);
    top.Key("directions").BeginObject().Text("now", MomentText(*now));
    // Index 0 of the moment's points is left out, as with the chart's cusps.
    top.Key("points").Numbers(points.begin() + 1, points.end());
    WriteAspectCells(top.Key("cells"), DirectionCells(natal, points));
    top.End();
    return std::nullopt;
}

}  // namespace

// Member rulingNow: the five ruling planets of the moment at the chart's
// place, as the ruling planets window shows them beside the chart's own.
void WriteRulingNow(JsonWriter& w, const ClockReading& now, const RulingPlanetsOfMoment& ruling,
                    const ShownNames& shown) {
    // The default colour writes null, and red and violet write their names.
    const auto colour = [&w](RulingColour c) {
        switch (c) {
            case RulingColour::Red:
                w.String("red");
                return;
            case RulingColour::Violet:
                w.String("violet");
                return;
            case RulingColour::Default:
                break;
        }
        w.Null();
    };
    w.BeginObject().Text("now", MomentText(now));
    // The rows sit at the indentation of the member itself.
    w.Key("planets").BeginArray(2);
    for (const RulingPlanetRow& row : ruling.rows) {
        w.BeginObject();
        shown.Write(w.Key("label"), row.label);
        shown.Write(w.Key("planet"), row.planet);
        shown.Write(w.Key("text"), row.mainText);
        shown.Write(w.Key("node"), row.nodeText);
        w.Key("colour");
        colour(row.mainColour);
        w.Key("nodeColour");
        colour(row.nodeColour);
        w.End();
    }
    // The first End closes the planets array and the second closes the rulingNow object.
    w.End().End();
}

namespace {

ChartOutcome Refused(const std::string& message, bool seeHelp = false) {
    // Refusals exit with kExitBadOptions, and seeHelp asks the caller to point to --help; Failed
    // uses kExitFailed.
    return {false, kExitBadOptions, message, seeHelp};
}

ChartOutcome Failed(const std::string& message) { return {false, kExitFailed, message, false}; }

}  // namespace

ChartOutcome AddChartMembers(JsonWriter& top, Run& run, NameTables& names,
                             const std::optional<ClockReading>& now, const MemberSet& members,
                             const DatabaseSource& database, CurrentChart* computed) {
    // db stays null until open is first called and is reused after that. An open that fails is
    // tried again on the next call, and dbError holds its message.
    Database* db = nullptr;
    std::string dbError;
    const auto open = [&] {
        if (db == nullptr) db = database(&dbError);
        return db != nullptr;
    };

    const PrepareSettings settings = SettingsOf(run);
    // The database is opened before preparing only if the request needs it; otherwise
    // PrepareRequest gets a null db.
    if (PrepareNeedsDatabase(run.request, settings) && !open()) return Failed(dbError);
    const PreparedRequest prepared = PrepareRequest(db, run.request, settings);
    switch (prepared.refusal) {
        case PreparedRequest::Refusal::None:
            break;
        case PreparedRequest::Refusal::PlaceNotInMaster:
            return Refused("no place \"" + run.request.place + "\" in the place master", true);
        case PreparedRequest::Refusal::NoKpNumber:
            return Refused("a KP horary chart needs --kp-number 1.." + std::to_string(kHighestKpNumber),
                           true);
        case PreparedRequest::Refusal::Field:
            return Refused(prepared.problem.message);
        case PreparedRequest::Refusal::NoDatabase:
            return Failed(dbError);
    }
    // The zone sources are taken from the request as given, before run.request is replaced by the
    // prepared one, so the daylight source reflects the options.
    const ZoneSources zone = SourcesOf(run, run.request, prepared.zone);
    run.request = prepared.request;
    const ChartRequest& request = run.request;

    CurrentChart chart;
    AcceptSettings accept;
    // Tables go to the database only when a table member is chosen and the run asks for writing;
    // otherwise they stay in memory, and rows are built only for a table member.
    accept.tables = members.NeedsTables() && run.writeTables ? ChartTables::Write : ChartTables::InMemory;
    accept.rows = members.NeedsTables();
    accept.dasha = members.Has(Member::Dasha);
    accept.engine = run.engine;
    // Writing tables needs the database even if preparing did not, so it is opened here if not yet
    // open.
    if (accept.tables == ChartTables::Write && !open()) return Failed(dbError);
    const AcceptResult result = AcceptChart(db, names, prepared, chart, run.today, accept);
    // A refused chart ends as bad options, and any other failure ends as failed.
    if (!result.ok) return result.refused ? Refused(result.message) : Failed(result.message);
    // The caller's copy of the chart, if one was asked for, is filled before any member is
    // written.
    if (computed) *computed = chart;

    const ShownNames shown(names, run.unicode);
    // Members are written in this fixed order, whatever order --fields lists them in.
    if (members.Has(Member::Request)) WriteRequest(top.Key("request"), run, zone);
    if (members.Has(Member::Chart)) WriteChart(top.Key("chart"), chart, names, shown);
    if (members.Has(Member::House))
        WriteTable(top.Key("house"), result.tableRows.houses, HouseColumns(), shown);
    if (members.Has(Member::Planet))
        WriteTable(top.Key("planet"), result.tableRows.planets, PlanetColumns(), shown);
    if (members.Has(Member::Psignify))
        WriteTable(top.Key("psignify"), result.signifyRows, SignifyColumns(), shown);
    if (members.Has(Member::Markers)) {
        const auto pair = [&top](const char* key, const std::array<int, 2>& a) {
            top.Key(key).Numbers(a.begin(), a.end());
        };
        top.Key("markers").BeginObject();
        pair("mars", result.markers.mars);
        pair("jupiter", result.markers.jupiter);
        pair("saturn", result.markers.saturn);
        top.End();
    }
    if (members.Has(Member::Dasha)) {
        top.Key("dasha").BeginObject();
        WriteNames(top.Key("running"), result.running, shown);
        WriteNames(top.Key("subPeriods"), result.subPeriods, shown);
        top.Member("found", result.dashaFound).End();
    }
    if (members.Has(Member::Saptavarga)) WriteSaptavarga(top.Key("saptavarga"), chart);
    if (members.Has(Member::Shodasavarga)) WriteShodasavarga(top.Key("shodasavarga"), chart);
    if (members.Has(Member::Ashtakavarga)) WriteAshtakavarga(top.Key("ashtakavarga"), chart, names, shown);
    if (members.Has(Member::Match)) WriteMatchMoons(top.Key("match"), request, names, shown, run.engine);
    // --now-utc: the instant as the clocks at the place showed it.
    std::optional<ClockReading> moment = now;
    if (run.nowUtc) {
        const ClockReading& u = *run.nowUtc;
        const QDateTime instant(QDate(u.year, u.month, u.day), QTime(u.hour, u.minute), QTimeZone::utc());
        // With --now-utc, the moment is replaced by the place's local clock reading at that UTC
        // instant.
        moment = LocalMomentAt(db, request, instant).reading;
    }
    // Without aspects and without a moment there is nothing left to write, since directions and
    // rulingNow both need a moment.
    if (!members.Has(Member::Aspects) && !moment) return {};
    // The chart of the moment takes the zone in force then when the request's
    // own came from the zone database.
    const ChartRequest atMoment =
        moment && zone.choice.fromZoneDatabase ? ZoneInForce(db, request, *moment) : request;
    if (const auto refused = WriteAspects(top, chart, atMoment, moment, members, run.engine))
        return Refused(*refused);
    // rulingNow is written only when there is a moment; a refusal here comes after earlier members
    // are already in top.
    if (moment && members.Has(Member::RulingNow)) {
        const RulingPlanetsOfMoment ruling = RulingPlanetsAt(names, atMoment, *moment, run.engine);
        if (!ruling.ok) return Refused(ruling.message);
        WriteRulingNow(top.Key("rulingNow"), *moment, ruling, shown);
    }
    return {};
}

}  // namespace orvik::chart_tool
