#pragma once
// The place master read once per place, for a run that names the same
// places request after request and never changes the file (orvik-chart
// --batch over its in-memory copy). Each place name is looked up the first
// time it is asked for and each time zone made once; the zone in force is
// still found at each request's own date.
#include <QHash>
#include <QString>
#include <memory>

#include "store/chart_request.h"
#include "store/zone_at_date.h"

namespace orvik {

class Database;

// One memo serves one database, which must not change while it is used.
class PlaceMemo {
public:
    // As LoadPlace(db, place, request).
    bool LoadPlace(Database& db, const QString& place, ChartRequest& request);
    // As ZoneOfRequest(db, request).
    ZoneAtDateResult ZoneOfRequest(Database& db, const ChartRequest& request);

private:
    struct Place {
        bool found = false;
        ChartRequest fields;  // the place fields LoadPlace gave a request
        QString zoneId;       // PlaceZoneId of the name
        std::shared_ptr<const ZoneChanges> zone;
    };
    const Place& Of(Database& db, const QString& place);

    QHash<QString, Place> places_;
    QHash<QString, std::shared_ptr<const ZoneChanges>> zones_;
};

}  // namespace orvik
