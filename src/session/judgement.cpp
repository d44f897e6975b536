#include "session/judgement.h"

#include "session/prepare.h"
#include "store/database.h"
#include "zodiac/name_tables.h"

namespace orvik {

Judgement JudgementFor(Database* db, NameTables& names, const ChartRequest& birth,
                       const JudgementSettings& settings) {
    Judgement j;
    ChartRequest at = birth;
    const QString place = settings.place.trimmed();
    if (!place.isEmpty() &&
        place.compare(QString::fromStdString(birth.place).trimmed(), Qt::CaseInsensitive) != 0) {
        // Another place: its data and zone come from the place master.
        ChartRequest lookup = birth;
        lookup.place = place.toStdString();
        lookup.state.clear();
        lookup.country.clear();
        lookup.gmtOffset.clear();
        lookup.longDeg.clear();
        lookup.longMin.clear();
        lookup.latDeg.clear();
        lookup.latMin.clear();
        lookup.ew.clear();
        lookup.ns.clear();
        lookup.zone = 0.0f;
        PrepareSettings prepare;
        prepare.kpNumberGiven = true;
        prepare.checkFields = false;
        const PreparedRequest prepared = PrepareRequest(db, lookup, prepare);
        if (!prepared.ok()) {
            j.message = QString::fromLatin1(kMsgNoJudgementPlace).arg(place).toStdString();
            return j;
        }
        at = prepared.request;
    }
    j.moment = settings.moment ? *settings.moment : LocalMomentAt(db, at, settings.now).reading;
    j.request = ZoneInForce(db, at, j.moment);
    j.ruling = RulingPlanetsAt(names, j.request, j.moment, settings.engine);
    if (!j.ruling.ok) {
        j.message = j.ruling.message;
        return j;
    }
    j.ok = true;
    return j;
}

}  // namespace orvik
