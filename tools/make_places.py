#!/usr/bin/env python3
"""Builds data/places.tsv, the seed rows of the place master, from a GeoNames
extract (cities15000.txt, admin1CodesASCII.txt, countryInfo.txt).

Run by hand when the place data is refreshed; the output is committed and the
build reads only the committed file:

    tools/make_places.py GEONAMES_DIR data/places.tsv

Each output row: country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin,
longew, latitudedeg, latitudemin, latns, zoneid (tab-separated, UTF-8, one
header line).

- Coordinates are rounded to whole minutes of arc, with E/W and N/S.
- gmtoffset is the zone's standard offset (no daylight saving): the smaller of
  the zone's offsets in mid-January and mid-July of REFERENCE_YEAR, so that both
  hemispheres and zones with "negative" daylight saving (Europe/Dublin) give
  the winter clock of the northern hemisphere and the standard clock elsewhere.
- The program derives universal time as local time minus the zone for an east
  longitude and plus the zone for a west one. So east places store the offset
  as it is (India: +5:30) and west places store it negated (New York, UTC-5:
  +5:00; Madrid, west of Greenwich but on UTC+1: -1:00).
- Place names are unique without regard to case: where several cities share a
  name, the most populous keeps it and each other one becomes
  "Name (State, Country)" (or "Name (Country)" without a state); a name still
  taken after that gets its coordinates added as well.
"""

import csv
import datetime
import sys
import zoneinfo
from pathlib import Path

REFERENCE_YEAR = 2024

HEADER = ["country", "State", "Place", "gmtoffset", "LongitudeDeg", "LongitudeMin", "longew",
          "latitudedeg", "latitudemin", "latns", "zoneid"]


def standard_offset_minutes(zone_id, cache={}):
    if zone_id not in cache:
        zone = zoneinfo.ZoneInfo(zone_id)
        offsets = []
        for month in (1, 7):
            moment = datetime.datetime(REFERENCE_YEAR, month, 15, 12, tzinfo=zone)
            offsets.append(int(moment.utcoffset().total_seconds()) // 60)
        cache[zone_id] = min(offsets)
    return cache[zone_id]


def offset_text(minutes):
    sign = "-" if minutes < 0 else "+"
    minutes = abs(minutes)
    return "%s%d:%02d" % (sign, minutes // 60, minutes % 60)


def degrees_minutes(value, limit):
    total = round(abs(value) * 60)
    total = min(total, limit * 60 - 1)  # 180°00' W and 180°00' E are kept as 179°59'
    return total // 60, total % 60


def read_tsv(path):
    with open(path, encoding="utf-8", newline="") as handle:
        for line in handle:
            if line.startswith("#") or not line.strip():
                continue
            yield line.rstrip("\n").split("\t")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_places.py GEONAMES_DIR OUTPUT_TSV")
    source = Path(sys.argv[1])
    countries = {row[0]: row[4] for row in read_tsv(source / "countryInfo.txt")}
    states = {row[0]: row[1] for row in read_tsv(source / "admin1CodesASCII.txt")}

    cities = []
    for row in read_tsv(source / "cities15000.txt"):
        name = row[1].strip()
        lat, lon = float(row[4]), float(row[5])
        code = row[8]
        country = countries.get(code, code)
        state = states.get(code + "." + row[10], "")
        population = int(row[14] or 0)
        zone_id = row[17]
        cities.append(dict(name=name, lat=lat, lon=lon, country=country, state=state,
                           population=population, zone=zone_id, id=int(row[0])))

    # Most populous first (then the lower GeoNames id), so it keeps the bare name.
    cities.sort(key=lambda c: (-c["population"], c["id"]))
    taken = set()
    rows = []
    for city in cities:
        name = city["name"]
        if name.casefold() in taken:
            where = ", ".join(part for part in (city["state"], city["country"]) if part)
            name = "%s (%s)" % (city["name"], where)
        if name.casefold() in taken:
            name = "%s (%s, %.2f, %.2f)" % (city["name"], where, city["lat"], city["lon"])
        if name.casefold() in taken:
            sys.exit("cannot make a unique name for %r" % city["name"])
        taken.add(name.casefold())

        east = city["lon"] >= 0
        zone_minutes = standard_offset_minutes(city["zone"])
        if not east:
            zone_minutes = -zone_minutes
        long_deg, long_min = degrees_minutes(city["lon"], 180)
        lat_deg, lat_min = degrees_minutes(city["lat"], 90)
        rows.append([city["country"], city["state"], name, offset_text(zone_minutes), long_deg, long_min,
                     "E" if east else "W", lat_deg, lat_min, "N" if city["lat"] >= 0 else "S",
                     city["zone"]])

    rows.sort(key=lambda r: (r[2].casefold(), r[2]))
    with open(sys.argv[2], "w", encoding="utf-8", newline="") as out:
        writer = csv.writer(out, delimiter="\t", lineterminator="\n", quoting=csv.QUOTE_NONE,
                            escapechar=None)
        writer.writerow(HEADER)
        for row in rows:
            writer.writerow(row)
    print("%d places written to %s" % (len(rows), sys.argv[2]))


if __name__ == "__main__":
    main()
