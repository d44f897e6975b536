// orvik-chart: the headless chart tool. Everything but start-up lives in the
// orvik_chart_tool library (modes.h, batch.h).
#include <QCoreApplication>

#include "modes.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return orvik::chart_tool::Main(QCoreApplication::arguments());
}
