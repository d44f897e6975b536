// orvik-chart: the headless chart tool. Everything but start-up lives in the
// orvik_chart_tool library (chart_tool.h, chart_batch.h).
#include <QCoreApplication>

#include "chart_tool.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return orvik::chart_tool::Main(QCoreApplication::arguments());
}
