-- The shipped atlas: the places of the GeoNames data and their other names,
-- in a read-only file of its own beside the program's database. The program
-- attaches it as "atlas"; the user's own places stay in the user's file.
-- Statements are separated by semicolons at the end of a line.

-- The places. The first eleven columns are those of the place master;
-- placekey and countrykey are the name and the country without accents and
-- letter case (the program's search keys), filled when the file is built.
CREATE TABLE place (
    country      TEXT,
    State        TEXT,
    Place        TEXT,
    gmtoffset    TEXT,
    LongitudeDeg INTEGER,
    LongitudeMin INTEGER,
    longew       TEXT,
    latitudedeg  INTEGER,
    latitudemin  INTEGER,
    latns        TEXT,
    zoneid       TEXT,
    population   INTEGER NOT NULL DEFAULT 0,
    placekey     TEXT,
    countrykey   TEXT
);

-- Former, English and Devanagari names: alias finds the place named Place.
CREATE TABLE alias (
    alias    TEXT,
    Place    TEXT,
    aliaskey TEXT
);

CREATE INDEX place_place ON place (Place COLLATE NOCASE);
CREATE INDEX place_search ON place (placekey, population);
CREATE INDEX place_countrykey ON place (countrykey);
CREATE INDEX alias_aliaskey ON alias (aliaskey);
CREATE INDEX alias_place ON alias (Place COLLATE NOCASE);

-- The number of this layout.
PRAGMA user_version = 1;
