/*
 * Builds the column maps of the three chart tables. Each map is a function-local static, made on
 * the first call and returned by reference, so every statement on a table uses the same list. A
 * map's order is the column order of the SELECT and INSERT that the templates in columns.h build
 * from it.
 */
#include "store/chart_rows.h"

namespace orvik {

const ColumnMap<HouseRow>& HouseColumns() {
    static const ColumnMap<HouseRow> columns = {
        {"hnumber", &HouseRow::hnumber},     {"hsign", &HouseRow::hsign},
        {"hdeg", &HouseRow::hdeg},           {"hmin", &HouseRow::hmin},
        {"hstarname", &HouseRow::hstarname}, {"hstarlord", &HouseRow::hstarlord},
        {"hsublord", &HouseRow::hsublord},
    };
    return columns;
}

const ColumnMap<PlanetRow>& PlanetColumns() {
    // psymbol is the only column kept as a glyph, so its symbol-font character is written and read
    // as plain text and never taken for a name.
    static const ColumnMap<PlanetRow> columns = {
        {"pname", &PlanetRow::pname},       {"pnumber", &PlanetRow::pnumber},
        {"psign", &PlanetRow::psign},       {"psymbol", &PlanetRow::psymbol, Kept::AsGlyph},
        {"retro", &PlanetRow::retro},       {"pdeg", &PlanetRow::pdeg},
        {"pmin", &PlanetRow::pmin},         {"starname", &PlanetRow::starname},
        {"starlord", &PlanetRow::starlord}, {"sublord", &PlanetRow::sublord},
        {"subsub", &PlanetRow::subsub},     {"phouse", &PlanetRow::phouse},
    };
    return columns;
}

const ColumnMap<SignifyRow>& SignifyColumns() {
    static const ColumnMap<SignifyRow> columns = {
        {"planet", &SignifyRow::planet},           {"pstarhouse", &SignifyRow::pstarhouse},
        {"planethouse", &SignifyRow::planethouse}, {"pstarrasi1", &SignifyRow::pstarrasi1},
        {"pstarrasi2", &SignifyRow::pstarrasi2},   {"prasi1", &SignifyRow::prasi1},
        {"prasi2", &SignifyRow::prasi2},           {"drishti1", &SignifyRow::drishti1},
        {"drishti2", &SignifyRow::drishti2},
    };
    return columns;
}

}  // namespace orvik
