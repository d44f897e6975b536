-- Orvik database: every table the program reads or writes.
-- Column names are matched without regard to case, as SQLite does.
-- Statements are separated by semicolons at the end of a line.

-- Stored chart requests. Names and moment fields (fname, lname, dd, mm, yy,
-- hh, min) hold the scrambled UTF-8 bytes of the text, stored as BLOB values.
CREATE TABLE usersdata (
    fname        TEXT,
    lname        TEXT,
    dd           TEXT,
    mm           TEXT,
    yy           TEXT,
    hh           TEXT,
    min          TEXT,
    ampm         TEXT,
    daylight     INTEGER NOT NULL DEFAULT 0,
    kpnumber     INTEGER DEFAULT 0,
    charttype    TEXT,
    eminent      INTEGER NOT NULL DEFAULT 0,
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
    notes        TEXT
);
CREATE INDEX usersdata_fname ON usersdata (fname);

-- The user's own places (those of the shipped atlas are in a file of their
-- own). The first ten columns are a request's place data, read by name;
-- zoneid (the IANA time-zone id) follows them; placekey and countrykey are the
-- name and the country without accents and letter case, kept by the program
-- for the finds.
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
    placekey     TEXT,
    countrykey   TEXT
);
CREATE INDEX place_place ON place (Place COLLATE NOCASE);
CREATE INDEX place_country ON place (country COLLATE NOCASE);
CREATE INDEX place_placekey ON place (placekey);
CREATE INDEX place_countrykey ON place (countrykey);

-- The twelve house cusps of the current chart.
CREATE TABLE house (
    hnumber   INTEGER,
    hsign     TEXT,
    hdeg      INTEGER,
    hmin      REAL,
    hstarname TEXT,
    hstarlord TEXT,
    hsublord  TEXT
);

-- The planets (1..12) and Fortuna (28) of the current chart.
CREATE TABLE planet (
    pname    TEXT,
    pnumber  INTEGER,
    psign    TEXT,
    psymbol  TEXT,
    retro    INTEGER NOT NULL DEFAULT 0,
    pdeg     INTEGER,
    pmin     REAL,
    starname TEXT,
    starlord TEXT,
    sublord  TEXT,
    subsub   TEXT,
    phouse   INTEGER
);

-- KP significators of the current chart, one row per significator planet.
CREATE TABLE psignify (
    planet      TEXT,
    pstarhouse  INTEGER NOT NULL DEFAULT 0,
    planethouse INTEGER NOT NULL DEFAULT 0,
    pstarrasi1  INTEGER NOT NULL DEFAULT 0,
    pstarrasi2  INTEGER NOT NULL DEFAULT 0,
    prasi1      INTEGER NOT NULL DEFAULT 0,
    prasi2      INTEGER NOT NULL DEFAULT 0,
    drishti1    INTEGER NOT NULL DEFAULT 0,
    drishti2    INTEGER NOT NULL DEFAULT 0
);

-- Users of the program. password holds a salted hash, never the password.
CREATE TABLE login (
    username TEXT,
    password TEXT
);

-- The marriage-match points: 1296 rows, girl segment slowest.
CREATE TABLE links1 (
    points REAL
);

-- The number of this layout. A database file with a lower number (an older
-- program's) has what it lacks added when it is opened; its rows are kept.
PRAGMA user_version = 2;
