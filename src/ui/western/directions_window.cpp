/*
 * Builds the directions window on top of AspectGridWindow. The constructor copies the current
 * request, sets its method flags to the natal chart's method, takes the natal point longitudes
 * once and adds the moment row under the title. It then compares with the present moment at the
 * chart's place. CompareWith computes a chart for the chosen moment in the zone in force then,
 * refills the grid from the natal and new points, and rewrites the moment line that PrintMoment
 * also passes to the print header.
 */
#include "ui/western/directions_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "session/clock.h"
#include "session/prepare.h"
#include "store/offset_meaning.h"
#include "store/zone_at_date.h"
#include "ui/app_state.h"
#include "ui/dialogs.h"
#include "ui/window_kit.h"

namespace orvik {

FrmAspects2::FrmAspects2(AppState& state, QWidget* parent)
    : AspectGridWindow(state, parent, "frmAspects2", kDirectionsCaption, "FgriD", kDirectionsGridRows,
                       kDirectionsGridColumns, kDirectionsExplanation) {
    // Natal points first, then today's chart at the place of the request.
    request_ = state_.CurrentRequest();
    // Today's chart in the method the natal chart was cast with, whatever the
    // method box holds now: tropical and sidereal points never meet.
    if (state_.chart.computed) {
        // Only the flag matching the natal method becomes true; when no chart is computed, the
        // request keeps its own flags.
        request_.optVedic = state_.chart.method == Method::Vedic;
        request_.optKP = state_.chart.method == Method::KP;
        request_.optWestern = state_.chart.method == Method::Western;
        request_.optRamana = state_.chart.method == Method::Ramana;
    }
    // Taken once; every later comparison reuses these natal longitudes.
    natal_ = AspectPointLongitudes(state_.chart);

    lblMoment_ = new QLabel(this);
    lblMoment_->setObjectName(QStringLiteral("lblMoment"));
    lblMoment_->setTextFormat(Qt::PlainText);
    dtpMoment_ = new QDateTimeEdit(this);
    dtpMoment_->setObjectName(QStringLiteral("dtpMoment"));
    dtpMoment_->setDisplayFormat(QStringLiteral("dd/MM/yyyy h:mm AP"));
    // The calendar starts on the first day of the Gregorian calendar.
    dtpMoment_->setMinimumDate(QDate(1582, 10, 15));
    dtpMoment_->setCalendarPopup(true);
    dtpMoment_->setMinimumWidth(dtpMoment_->sizeHint().width());  // never cut, on screen or on paper
    auto* compare = MakeColourButton(QStringLiteral("&Compare"), "cmdCompare", this);
    auto* row = new QHBoxLayout;
    row->addWidget(lblMoment_, 1);
    row->addWidget(dtpMoment_);
    row->addWidget(compare);
    AddBelowTitle(row);
    connect(compare, &QPushButton::clicked, this, [this] {
        const QDateTime chosen = dtpMoment_->dateTime();
        // Only the date and time fields are passed on, and they are read as local time at the
        // chart's place.
        CompareWith(Clock::ReadingOf(QDateTime(chosen.date(), chosen.time())));
    });

    // The present instant as the clocks show it at the chart's place.
    const MomentAtPlace now = LocalMomentAt(state_.db.get(), request_, state_.Now());
    dtpMoment_->setDateTime(QDateTime(now.local.date(), now.local.time()));
    CompareWith(now.reading);
}

void FrmAspects2::CompareWith(const ClockReading& moment) {
    moment_ = moment;
    // The zone and daylight setting in force at the chosen moment can differ from those of the
    // natal request, for example across a daylight-saving change.
    const ChartRequest at = ZoneInForce(state_.db.get(), request_, moment_);
    const ChartForNow now = computeChartForNow(at, moment_, state_.engine);
    // Old texts are cleared first, because ShowGrid writes only the cells it is given; after a
    // failed computation or with no natal chart, the grid would otherwise keep the previous
    // comparison.
    for (int r = 1; r < grid()->rowCount(); ++r)
        for (int c = 1; c < grid()->columnCount(); ++c)
            if (QTableWidgetItem* item = grid()->item(r, c)) item->setText(QString());

    std::vector<AspectCell> cells;
    if (now.ok) {
        // today_ and todayPoints_ change only on success; on failure they keep the last good chart
        // while the grid stays empty.
        today_ = now.chart;
        todayPoints_ = AspectPointLongitudes(today_);
        if (state_.chart.computed) cells = DirectionCells(natal_, todayPoints_);
    }
    ShowGrid(QString::fromStdString(DirectionsTitle(request_.name)), DirectionHeaders(state_.tables), cells);
    // Which moment today's chart is of, on screen and in the print.
    const QDateTime local(QDate(moment_.year, moment_.month, moment_.day),
                          QTime(moment_.hour, moment_.minute));
    // The offset comes from the adjusted request, so the UTC text matches the zone used for the
    // computed chart.
    const int offset = EffectiveOffset(at.zone, at.daylight, RequestLongitude(at));
    lblMoment_->setText(QStringLiteral("Compared with the chart of %1 (%2) at %3")
                            .arg(local.toString(QStringLiteral("dd/MM/yyyy h:mm AP")), UtcText(offset),
                                 QString::fromStdString(request_.place)));
    // The error is shown only after the grid and the label are updated, and only when dialogs are
    // enabled.
    if (!now.ok && state_.dialogs) state_.Ask().Message(this, QString::fromStdString(now.message));
}

QString FrmAspects2::PrintMoment() const { return lblMoment_->text(); }

}  // namespace orvik
