/*
 * Works out the moment of judgement for a birth request in a fixed order: another place from the
 * place master if one is named, then the local moment there, then the zone in force at that
 * moment, then its ruling planets. Each early return leaves ok false and sets a message.
 */
#include "session/judgement.h"

#include "session/prepare.h"
#include "store/database.h"
#include "store/requests.h"
#include "zodiac/name_tables.h"

namespace orvik {

Judgement JudgementFor(Database* db, NameTables& names, const ChartRequest& birth,
                       const JudgementSettings& settings) {
    Judgement j;
    ChartRequest at = birth;
    const QString place = settings.place.trimmed();
    // A place equal to the birth place, ignoring case and outer blanks, keeps the birth request's
    // own place data.
    if (!place.isEmpty() &&
        place.compare(QString::fromStdString(birth.place).trimmed(), Qt::CaseInsensitive) != 0) {
        // Another place: its data from the place master, its zone in force
        // at the moment below.
        at.place = place.toStdString();
        if (db == nullptr || !LoadPlace(*db, place, at)) {
            j.message = QString::fromLatin1(kMsgNoJudgementPlace).arg(place).toStdString();
            return j;
        }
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
