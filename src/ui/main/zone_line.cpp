/*
 * Adds a zone line under the place frame and keeps the zone boxes and "Day Light" in step with the
 * place's zone at the request's date. The constructor routes user actions to three paths: a picked
 * place to PlacePicked, a changed date or time to MomentChanged, and edits to the zone boxes or
 * "Day Light" to ChangedByHand. `zoneId_` is the shared switch: while it is empty, nothing refills
 * the boxes. FillFromZoneDatabase records what it wrote, so BoxesHoldZoneDatabase can later tell
 * whether the user has changed it. RequestLoaded only reports on a stored request's offset against
 * the database and never rewrites the boxes.
 */
#include "ui/main/zone_line.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "store/requests.h"
#include "ui/app_state.h"

namespace orvik {

namespace {

// "Asia/Kolkata, 15-Aug-1943".
QString Where(const ZoneAtDateResult& z) {
    // An invalid date leaves the zone id alone, with no date after it.
    return z.date.isValid() ? QStringLiteral("%1, %2").arg(z.zoneId, ShortDate(z.date)) : z.zoneId;
}

// "+5:30 with Day Light", "+5:00 without Day Light".
QString BoxesText(const ChartRequest& r) {
    // The offset is split and joined again, so the text shows it in the same form that
    // RequestLoaded compares with the database's `gmtOffset`.
    const OffsetParts parts = SplitOffset(QString::fromStdString(r.gmtOffset));
    return JoinOffset(parts.signHours, parts.minutes) +
           (r.daylight ? QStringLiteral(" with Day Light") : QStringLiteral(" without Day Light"));
}

// What the zone database gives, with the note on a skipped or repeated time.
QString DatabaseText(const ZoneAtDateResult& z) {
    QString text = ZoneSummary(z);
    const QString note = LocalTimeNote(z);
    if (!note.isEmpty()) text += QStringLiteral("; ") + note;
    return text;
}

}  // namespace

ZoneLine::ZoneLine(AppState& state, RequestPanel& panel, std::function<ChartRequest()> request,
                   QObject* parent)
    : QObject(parent), state_(state), panel_(panel), c_(panel.boxes()), request_(std::move(request)) {
    QWidget* frame = c_.place->parentWidget();
    label_ = new WrappedLabel(frame);
    label_->setObjectName(QStringLiteral("lblZoneLine"));
    QFont font = label_->font();
    // A font set in pixels reports a point size of -1, so it keeps its size; a 10 pt font becomes
    // 9 pt.
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 0.9);
    label_->setFont(font);
    label_->hide();
    if (auto* grid = qobject_cast<QGridLayout*>(frame->layout())) {
        // The label goes into a new last row that spans every column of the grid.
        grid->addWidget(label_, grid->rowCount(), 0, 1, grid->columnCount());
    } else if (auto* box = qobject_cast<QBoxLayout*>(frame->layout())) {
        box->addWidget(label_);
    }

    // The minutes box also holds the seconds of an old local mean time ("19:32").
    c_.text3->setMaxLength(5);
    // The box is only ever widened, to the width of "00:00" plus 14 pixels; a wider box is left as
    // it is.
    const int wide = QFontMetrics(c_.text3->font()).horizontalAdvance(QStringLiteral("00:00")) + 14;
    if (c_.text3->width() < wide) c_.text3->setFixedWidth(wide);

    // `textActivated` and `textEdited` fire only on the user's own choices and typing, so text set
    // by the program never triggers a refill.
    connect(c_.place, &QComboBox::textActivated, this, [this] { PlacePicked(); });
    for (QComboBox* box : {c_.day, c_.month, c_.year, c_.hour, c_.minute}) {
        connect(box, &QComboBox::textActivated, this, [this] { MomentChanged(); });
        if (box->lineEdit() != nullptr)
            connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { MomentChanged(); });
    }
    for (QRadioButton* option : {c_.am, c_.pm})
        connect(option, &QRadioButton::clicked, this, [this] { MomentChanged(); });
    for (QLineEdit* box : {c_.text2, c_.text3})
        connect(box, &QLineEdit::textEdited, this, [this] { ChangedByHand(); });
    connect(c_.daylight, &QCheckBox::clicked, this, [this] { ChangedByHand(); });
}

void ZoneLine::PlacePicked() {
    // The window has filled the place's fields from the place master by now.
    zoneId_ = state_.db ? PlaceZoneId(*state_.db, c_.place->currentText()) : QString();
    // A place without a zone id hides the line, which also resets the source to None.
    if (zoneId_.isEmpty()) {
        Hide();
        return;
    }
    FillFromZoneDatabase();
}

void ZoneLine::PlaceTyped() {
    zoneId_.clear();
    Hide();
}

void ZoneLine::MomentChanged() {
    if (!zoneId_.isEmpty()) FillFromZoneDatabase();
}

void ZoneLine::FillFromZoneDatabase() {
    const ChartRequest r = request_();
    const LocalMoment moment = RequestMoment(r);
    const ZoneAtDateResult z = ZoneAtDate(zoneId_, moment.date, moment.time, RequestLongitude(r));
    // With the source set to None, BoxesHoldZoneDatabase is false, so the boxes' contents count as
    // given values.
    if (!z.ok) {
        // The boxes keep what they hold; the line says why.
        source_ = Source::None;
        Show(ZoneLineText(z) + QStringLiteral("; the time zone boxes are left as they are"), true);
        return;
    }
    ChartRequest inForce = r;
    ApplyZone(z, inForce);
    panel_.ShowZone(inForce);
    // These are read back after ShowZone, so the later comparison uses the text exactly as the
    // panel wrote it.
    filledHours_ = c_.text2->text();
    filledMinutes_ = c_.text3->text();
    filledDaylight_ = c_.daylight->isChecked();
    source_ = Source::ZoneDatabase;
    // A skipped or repeated local time is shown as a warning.
    Show(ZoneLineText(z), z.kind != LocalTimeKind::Normal);
}

// Any one difference makes this false; for example, typing "6" over a filled "5" in the hours box.
bool ZoneLine::BoxesHoldZoneDatabase() const {
    return source_ == Source::ZoneDatabase && c_.text2->text() == filledHours_ &&
           c_.text3->text() == filledMinutes_ && c_.daylight->isChecked() == filledDaylight_;
}

void ZoneLine::ChangedByHand() {
    // With no zone id there is nothing to compare with, and the source stays as it is.
    if (zoneId_.isEmpty()) return;
    source_ = Source::ByHand;
    const ChartRequest r = request_();
    const LocalMoment moment = RequestMoment(r);
    const ZoneAtDateResult z = ZoneAtDate(zoneId_, moment.date, moment.time, RequestLongitude(r));
    if (!z.ok) {
        Show(QStringLiteral("%1: %2, set by hand (%3)").arg(Where(z), BoxesText(r), z.message), false);
        return;
    }
    Show(QStringLiteral("%1: %2, set by hand; the zone database gives %3")
             .arg(Where(z), BoxesText(r), DatabaseText(z)),
         false);
}

void ZoneLine::RequestLoaded() {
    const ChartRequest r = request_();
    // The place is taken from the loaded request, not from the place box's current text.
    zoneId_ = state_.db ? PlaceZoneId(*state_.db, QString::fromStdString(r.place)) : QString();
    if (zoneId_.isEmpty()) {
        source_ = Source::None;
        Hide();
        return;
    }
    source_ = Source::Stored;
    const LocalMoment moment = RequestMoment(r);
    const double longitude = RequestLongitude(r);
    const ZoneAtDateResult z = ZoneAtDate(zoneId_, moment.date, moment.time, longitude);
    if (!z.ok) {
        Show(QStringLiteral("%1: %2 as stored (%3)").arg(Where(z), BoxesText(r), z.message), true);
        return;
    }
    // The same representation, or another one that gives the same moment
    // (either showing of a repeated time counts).
    const int stored = EffectiveOffset(r.zone, r.daylight, longitude);
    // A repeated local time has two valid offsets, and either one names the same moment.
    const bool sameMoment =
        stored == z.utcOffset || (z.kind == LocalTimeKind::Repeated && stored == z.otherOffset);
    const OffsetParts parts = SplitOffset(QString::fromStdString(r.gmtOffset));
    const bool sameBoxes =
        JoinOffset(parts.signHours, parts.minutes) == z.gmtOffset && r.daylight == z.daylightFlag;
    // Identical boxes are checked first; only then a different form that gives the same moment;
    // anything else is a disagreement and is shown as a warning.
    if (sameBoxes) {
        Show(ZoneLineText(z) + QStringLiteral(", as stored"), z.kind != LocalTimeKind::Normal);
    } else if (sameMoment) {
        Show(QStringLiteral("%1: %2 as stored, the same moment as the zone database's %3")
                 .arg(Where(z), BoxesText(r), DatabaseText(z)),
             false);
    } else {
        Show(QStringLiteral("%1: %2 as stored, but the zone database gives %3")
                 .arg(Where(z), BoxesText(r), DatabaseText(z)),
             true);
    }
}

void ZoneLine::Show(const QString& text, bool warning) {
    label_->SetText(text);
    QPalette pal = label_->palette();
    // Warnings are drawn in dark red, other text in navy.
    pal.setColor(QPalette::WindowText, warning ? QColor(0x9a, 0x00, 0x00) : QColor(0x00, 0x00, 0x80));
    label_->setPalette(pal);
    label_->show();
}

void ZoneLine::Hide() {
    source_ = Source::None;
    label_->clear();
    label_->hide();
}

}  // namespace orvik
