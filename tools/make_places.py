#!/usr/bin/env python3
"""Builds the shipped atlas's data, data/places.tsv and data/place_aliases.tsv,
from the GeoNames extracts (cities1000.txt, cities15000.txt,
admin1CodesASCII.txt, countryInfo.txt).

Run by hand when the place data is refreshed; the output is committed and the
build reads only the committed files:

    tools/make_places.py GEONAMES_DIR data/places.tsv data/place_aliases.tsv

Each place row: country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin,
longew, latitudedeg, latitudemin, latns, zoneid, population (tab-separated,
UTF-8, one header line). Each alias row: alias, Place (the place's own name).

- The places are those of cities1000.txt (every place with more than 1,000
  people) and cities15000.txt; a place in both (the same GeoNames id) takes the
  newer row of cities15000.txt.
- Aliases come from the alternate names, chosen so that a find stays
  readable: the well-known former and English names of WELL_KNOWN (not the
  place's own name with other accents) for places of LATIN_ALIAS_POPULATION
  people or more, and the Devanagari names of Indian places. An alternate name that is another place's own name is left
  out, and so is one a more populous place already has, or a place of at
  least a tenth of the population has as its own name.

- Coordinates are rounded to whole minutes of arc, with E/W and N/S.
- gmtoffset is the zone's standard offset (no daylight saving): the smaller of
  the zone's offsets in mid-January and mid-July of REFERENCE_YEAR, so that both
  hemispheres and zones with "negative" daylight saving (Europe/Dublin) give
  the winter clock of the northern hemisphere and the standard clock elsewhere.
- The program derives universal time as local time minus the zone for an east
  longitude and plus the zone for a west one. So east places store the offset
  as it is (India: +5:30) and west places store it negated (New York, UTC-5:
  +5:00; Madrid, west of Greenwich but on UTC+1: -1:00).
- Place names are unique without regard to case and accents, and differ from
  every alias of a more populous place: where several cities share a name, the
  most populous keeps it and each other one becomes
  "Name (State, Country)" (or "Name (Country)" without a state); a name still
  taken after that gets its coordinates added as well, and one still taken its
  GeoNames id.
"""

import csv
import datetime
import re
import sys
import unicodedata
import zoneinfo
from pathlib import Path

REFERENCE_YEAR = 2024
LATIN_ALIAS_POPULATION = 50000

# The well-known former and English names a find offers (when the place's
# alternate names hold them): the alternate names carry no language, and most
# are spellings of other languages that would crowd the list.
WELL_KNOWN = set("""
Aix-la-Chapelle Allahabad Alleppey Amoy Antwerp Baroda Batavia Belgaum Benares Banaras Bangalore Bombay
Breslau Broach Bruges Brunswick Calcutta Calicut Cannanore Canton Cawnpore Chungking Cochin Cologne
Conjeeveram Constantinople Cracow Dacca Danzig Gauhati Geneva Ghent Gorky Gothenburg Gurgaon Hanover
Hardwar Jubbulpore Kiev Konigsberg Leghorn Leningrad Leopoldville Lyallpur Madras Mangalore Monghyr Mukden
Munich Muttra Mysore Nanking Nasik Nuremberg Ootacamund Palghat Peking Pondicherry Poona Rangoon Saigon
Sholapur Simla Stalingrad Sverdlovsk Tanjore Tellicherry Tientsin Trichinopoly Trichur Trivandrum
Tuticorin Vizagapatam Quilon Bombay Benaras Cuttack Jeypore Baroda Tiflis Odessa Turin Milan Naples
Florence Venice Genoa Seville Lisbon Copenhagen Vienna Prague Warsaw Moscow Bucharest Belgrade Athens
""".split())

HEADER = ["country", "State", "Place", "gmtoffset", "LongitudeDeg", "LongitudeMin", "longew",
          "latitudedeg", "latitudemin", "latns", "zoneid", "population"]
ALIAS_HEADER = ["alias", "Place"]

LATIN_NAME = re.compile(r"^[A-Z][A-Za-z' .-]*[a-z]$")
DEVANAGARI_NAME = re.compile("^[\u0900-\u097F][\u0900-\u097F ]*$")


def fold(text):
    """Letters without accents and case, as the program's search keys."""
    decomposed = unicodedata.normalize("NFKD", text)
    kept = "".join(ch for ch in decomposed if not ("\u0300" <= ch <= "\u036f"))
    return " ".join(kept.casefold().split())


def latin_aliases(city):
    own = {fold(city["name"]), fold(city["ascii"])}
    for name in city["alternates"]:
        if name in WELL_KNOWN and LATIN_NAME.match(name) and fold(name) not in own:
            yield name


def devanagari_aliases(city):
    for name in city["alternates"]:
        if DEVANAGARI_NAME.match(name):
            yield name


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
    if len(sys.argv) != 4:
        sys.exit("usage: make_places.py GEONAMES_DIR PLACES_TSV ALIASES_TSV")
    source = Path(sys.argv[1])
    countries = {row[0]: row[4] for row in read_tsv(source / "countryInfo.txt")}
    states = {row[0]: row[1] for row in read_tsv(source / "admin1CodesASCII.txt")}

    rows_by_id = {}
    for extract in ("cities1000.txt", "cities15000.txt"):  # the newer extract last: its rows win
        for row in read_tsv(source / extract):
            rows_by_id[int(row[0])] = row

    cities = []
    for row in rows_by_id.values():
        name = row[1].strip()
        lat, lon = float(row[4]), float(row[5])
        code = row[8]
        country = countries.get(code, code)
        state = states.get(code + "." + row[10], "")
        population = int(row[14] or 0)
        zone_id = row[17]
        cities.append(dict(name=name, lat=lat, lon=lon, country=country, state=state,
                           population=population, zone=zone_id, id=int(row[0]), code=code,
                           ascii=row[2].strip(),
                           alternates=[a.strip() for a in row[3].split(",") if a.strip()]))

    # Most populous first (then the lower GeoNames id), so it keeps the bare name
    # and its aliases: a smaller place called "Calcutta" is named with its state
    # and country, and "Calcutta" finds Kolkata.
    cities.sort(key=lambda c: (-c["population"], c["id"]))
    # An alias never takes the name of a place of comparable size: "London"
    # stays London's, never an alias of the City of London.
    largest_named = {}
    for city in cities:
        largest_named.setdefault(fold(city["name"]), city["population"])
    taken = set()
    rows = []
    aliases = []
    for city in cities:
        name = city["name"]
        where = ", ".join(part for part in (city["state"], city["country"]) if part)
        if fold(name) in taken:
            name = "%s (%s)" % (city["name"], where)
        if fold(name) in taken:
            name = "%s (%s, %.2f, %.2f)" % (city["name"], where, city["lat"], city["lon"])
        if fold(name) in taken:
            name = "%s (%s, GeoNames %d)" % (city["name"], where, city["id"])
        if fold(name) in taken:
            sys.exit("cannot make a unique name for %r" % city["name"])
        taken.add(fold(name))

        india = city["code"] == "IN"
        chosen = []
        if city["population"] >= LATIN_ALIAS_POPULATION:
            chosen += latin_aliases(city)
        if india:
            chosen += devanagari_aliases(city)
        for alias in chosen:
            if largest_named.get(fold(alias), 0) * 10 >= city["population"]:
                continue
            if fold(alias) not in taken:
                taken.add(fold(alias))
                aliases.append((alias, name))

        east = city["lon"] >= 0
        zone_minutes = standard_offset_minutes(city["zone"])
        if not east:
            zone_minutes = -zone_minutes
        long_deg, long_min = degrees_minutes(city["lon"], 180)
        lat_deg, lat_min = degrees_minutes(city["lat"], 90)
        rows.append([city["country"], city["state"], name, offset_text(zone_minutes), long_deg, long_min,
                     "E" if east else "W", lat_deg, lat_min, "N" if city["lat"] >= 0 else "S",
                     city["zone"], city["population"]])

    rows.sort(key=lambda r: (r[2].casefold(), r[2]))
    with open(sys.argv[2], "w", encoding="utf-8", newline="") as out:
        writer = csv.writer(out, delimiter="\t", lineterminator="\n", quoting=csv.QUOTE_NONE,
                            escapechar=None)
        writer.writerow(HEADER)
        for row in rows:
            writer.writerow(row)
    with open(sys.argv[3], "w", encoding="utf-8", newline="") as out:
        writer = csv.writer(out, delimiter="\t", lineterminator="\n", quoting=csv.QUOTE_NONE,
                            escapechar=None)
        writer.writerow(ALIAS_HEADER)
        for alias in sorted(aliases, key=lambda a: (fold(a[0]), a[0], a[1])):
            writer.writerow(alias)
    print("%d places written to %s, %d aliases to %s" % (len(rows), sys.argv[2], len(aliases), sys.argv[3]))


if __name__ == "__main__":
    main()
