#pragma once
// The rows of the current chart as they stand in tables `house`, `planet`
// and `psignify`, with the column map of each table. The chart tables and the
// significators write them; the analysis windows read them back. Names are
// the stored legacy strings of the language current at the computation.
#include <string>

#include "store/columns.h"

namespace orvik {

struct HouseRow {
    int hnumber = 0;  // 1..12
    std::string hsign;
    int hdeg = 0;
    double hmin = 0.0;  // rounded half to even; can be 60
    std::string hstarname;
    std::string hstarlord;
    std::string hsublord;
};

struct PlanetRow {
    std::string pname;
    int pnumber = 0;  // PlanetId 1..12, or 28 for Fortuna
    std::string psign;
    std::string psymbol;  // one character, code 94..105
    bool retro = false;
    int pdeg = 0;
    double pmin = 0.0;  // rounded half to even; can be 60
    std::string starname;
    std::string starlord;
    std::string sublord;
    std::string subsub;
    int phouse = 0;  // 1..12
};

// One row of table `psignify`. 0 means no such house; -h means house h, weak.
struct SignifyRow {
    std::string planet;
    int pstarhouse = 0;
    int planethouse = 0;
    int pstarrasi1 = 0;
    int pstarrasi2 = 0;
    int prasi1 = 0;
    int prasi2 = 0;
    int drishti1 = 0;
    int drishti2 = 0;
};

// The columns of `house`, `planet` and `psignify`, in their stored order.
const ColumnMap<HouseRow>& HouseColumns();
const ColumnMap<PlanetRow>& PlanetColumns();
const ColumnMap<SignifyRow>& SignifyColumns();

}  // namespace orvik
