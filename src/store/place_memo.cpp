#include "store/place_memo.h"

#include "store/requests.h"

namespace orvik {

const PlaceMemo::Place& PlaceMemo::Of(Database& db, const QString& place) {
    auto it = places_.find(place);
    if (it != places_.end()) return *it;
    Place p;
    p.fields.place = place.toStdString();
    p.found = orvik::LoadPlace(db, place, p.fields);
    p.zoneId = PlaceZoneId(db, place);
    if (!p.zoneId.isEmpty()) {
        auto zone = zones_.find(p.zoneId);
        if (zone == zones_.end())
            zone = zones_.insert(p.zoneId, std::make_shared<const ZoneChanges>(QTimeZone(p.zoneId.toUtf8())));
        p.zone = *zone;
    }
    return *places_.insert(place, std::move(p));
}

bool PlaceMemo::LoadPlace(Database& db, const QString& place, ChartRequest& request) {
    const Place& p = Of(db, place);
    if (!p.found) return false;
    // LoadPlace keeps the name asked by when it is the place's own name;
    // the memo is kept by the name asked by, so its fields say the same.
    CopyPlaceFields(p.fields, request);
    return true;
}

ZoneAtDateResult PlaceMemo::ZoneOfRequest(Database& db, const ChartRequest& request) {
    const LocalMoment m = RequestMoment(request);
    const Place& p = Of(db, QString::fromStdString(request.place));
    if (p.zoneId.isEmpty()) return ZoneOfRequestAt(db, request, m.date, m.time);  // says why not
    return ZoneAtDate(*p.zone, p.zoneId, m.date, m.time, RequestLongitude(request));
}

}  // namespace orvik
