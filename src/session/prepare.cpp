/*
 * Turns a chart request as given into one a chart can be cast from, and reads instants and zones
 * at a request's place. PrepareRequest works on a copy and runs the place, zone, field-check and
 * KP-number steps in that order. It stops at the first refusal and returns the request as far as
 * it got. PrepareNeedsDatabase repeats the tests of the place and KP steps, and every ZoneInForce
 * overload ends in the one that takes a date and a time.
 */
#include "session/prepare.h"

#include <QTimeZone>

#include "engine/houses.h"
#include "engine/values.h"
#include "session/clock.h"
#include "store/database.h"
#include "store/place_memo.h"
#include "store/requests.h"
#include "store/zone_at_date.h"

namespace orvik {

namespace {

// A blank offset text, after trimming, marks a request that does not carry its own zone.
bool WithoutZone(const ChartRequest& r) { return TrimBlanks(r.gmtOffset).empty(); }

bool LooksUpKpNumber(const ChartRequest& r, const PrepareSettings& s) {
    // A KP number the user gave is never looked up; otherwise a KP horary request looks one up,
    // and so does every request when the setting asks for it.
    return !s.kpNumberGiven && (r.optKPhorary || s.storedKpNumberForEveryChart);
}

// A field the check names before the place (the name, the date, the time).
bool BeforePlace(RequestField field) {
    switch (field) {
        case RequestField::Name:
        case RequestField::Day:
        case RequestField::Month:
        case RequestField::Year:
        case RequestField::Hour:
        case RequestField::Minute:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool PrepareNeedsDatabase(const ChartRequest& request, const PrepareSettings& settings) {
    return (settings.loadPlace && WithoutZone(request)) || LooksUpKpNumber(request, settings);
}

PreparedRequest PrepareRequest(Database* db, const ChartRequest& request, const PrepareSettings& settings) {
    PreparedRequest out;
    out.request = request;
    ChartRequest& r = out.request;
    // A KP horary request is cast as KP only, whatever chart types were ticked.
    if (r.optKPhorary) {  // as the Accept button selects it
        r.optVedic = r.optWestern = r.optRamana = false;
        r.optKP = true;
    }

    // 1. The place's data from the place master.
    bool placeFromMaster = false;
    if (settings.loadPlace && WithoutZone(r)) {
        if (db == nullptr) {
            out.refusal = PreparedRequest::Refusal::NoDatabase;
            return out;
        }
        const QString place = QString::fromStdString(r.place);
        placeFromMaster =
            settings.places ? settings.places->LoadPlace(*db, place, r) : LoadPlace(*db, place, r);
        if (!placeFromMaster) {
            // A box before the place is named first, as the window's order has it.
            out.problem = CheckRequestFields(db, r);
            // The field check runs here only so that a bad name, date or time box is named ahead
            // of the place; any other problem, or none, still refuses as a place not in the
            // master.
            out.refusal = out.problem && BeforePlace(out.problem.field)
                              ? PreparedRequest::Refusal::Field
                              : PreparedRequest::Refusal::PlaceNotInMaster;
            return out;
        }
    }

    // 2. The zone in force at the request's date.
    if (!settings.offsetGiven && db != nullptr) {
        // This step is skipped without a database. The zone id and its result are kept even when
        // they are not applied, so the caller can show them.
        const ZoneAtDateResult zone =
            settings.places ? settings.places->ZoneOfRequest(*db, r) : ZoneOfRequest(*db, r);
        out.zone.zoneId = zone.zoneId;
        out.zone.atDate = zone;
        // A given Day Light flag blocks the whole zone result, the offset included, and so does a
        // failed lookup.
        if (!settings.daylightGiven && zone.ok) {
            ApplyZone(zone, r);
            out.zone.fromZoneDatabase = true;
        }
    }

    // 3. The boxes.
    if (FieldProblem problem = settings.checkFields ? CheckRequestFields(db, r) : FieldProblem{}) {
        out.problem = std::move(problem);
        out.refusal = PreparedRequest::Refusal::Field;
        return out;
    }

    // 4. The KP number: a stored KP horary request of the same name lends
    // its number.
    if (LooksUpKpNumber(r, settings)) {
        if (db == nullptr) {
            out.refusal = PreparedRequest::Refusal::NoDatabase;
            return out;
        }
        r.kpNumber = StoredKpNumber(*db, QString::fromStdString(r.name));
    }
    // Checked after any lookup, whether the number was given or stored; the prepared request is
    // still returned along with the refusal.
    if (r.optKPhorary && (r.kpNumber < 1 || r.kpNumber > kHighestKpNumber))
        out.refusal = PreparedRequest::Refusal::NoKpNumber;
    return out;
}

ChartRequest ZoneInForce(Database* db, ChartRequest request, const QDate& date, const QTime& time) {
    if (db != nullptr) ApplyZone(ZoneOfRequestAt(*db, request, date, time), request);
    return request;
}

ChartRequest ZoneInForce(Database* db, const ChartRequest& request, const ClockReading& moment) {
    return ZoneInForce(db, request, QDate(moment.year, moment.month, moment.day),
                       QTime(moment.hour, moment.minute));
}

ChartRequest ZoneInForceAtItsDate(Database* db, const ChartRequest& request) {
    const LocalMoment m = RequestMoment(request);
    return ZoneInForce(db, request, m.date, m.time);
}

std::optional<OffsetMeaning> ZoneFarFromSolarTime(const ChartRequest& r) {
    // Both longitude boxes must read as whole numbers; a blank or non-numeric box gives nullopt
    // rather than a guess.
    const std::optional<int> degrees = ReadWholeNumber(r.longDeg);
    const std::optional<int> minutes = ReadWholeNumber(r.longMin);
    if (!degrees || !minutes) return std::nullopt;
    OffsetMeaning meaning =
        MeaningOfOffset(r.zone, r.daylight, PlaceLongitude{*degrees, *minutes, r.ew == "E"});
    if (!meaning.farFromSolarTime) return std::nullopt;
    return meaning;
}

MomentAtPlace LocalMomentAt(Database* db, const ChartRequest& request, const QDateTime& instant) {
    MomentAtPlace m;
    const QString zoneId =
        db != nullptr ? PlaceZoneId(*db, QString::fromStdString(request.place)) : QString();
    // An empty zone id, or one QTimeZone does not know, leaves the zone invalid, and the request's
    // own offset and Day Light flag are used instead.
    const QTimeZone zone = zoneId.isEmpty() ? QTimeZone() : QTimeZone(zoneId.toUtf8());
    if (zone.isValid()) {
        m.local = instant.toTimeZone(zone);
        m.zone = zone.abbreviation(instant);
    } else {
        const int offset = EffectiveOffset(request.zone, request.daylight, RequestLongitude(request));
        m.local = instant.toOffsetFromUtc(offset);
        m.zone = QStringLiteral("UTC") + OffsetTextOfSeconds(offset);
    }
    m.reading = Clock::ReadingOf(m.local);
    return m;
}

QString NowAtText(const QString& place, const MomentAtPlace& moment) {
    // With an empty zone label, trimming removes the trailing space, so the text ends at the time.
    const QString when = QStringLiteral("%1 %2 %3")
                             .arg(moment.local.date().toString(QStringLiteral("d/M/yyyy")),
                                  moment.local.time().toString(QStringLiteral("h:mm AP")), moment.zone)
                             .trimmed();
    return place.isEmpty() ? QStringLiteral("Now: %1").arg(when)
                           : QStringLiteral("Now at %1: %2").arg(place, when);
}

}  // namespace orvik
