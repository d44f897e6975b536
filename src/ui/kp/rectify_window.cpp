/*
 * Rectifies the accepted birth time. A judgement moment and place give ruling planets
 * (JudgementFor), and Rectify scans a window of minutes around the given time for spans whose
 * lords match them. The spans are listed in a grid, and double-clicking one sends a whole minute
 * inside it to the main window. Scan keeps the last successful judgement_ and result_, and
 * ShowSpans rebuilds rowSpans_, which maps each grid row to a span index; TakeSpan and a redraw
 * after toggling the checkbox both read that state.
 */
#include "ui/kp/rectify_window.h"

#include <QCheckBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <cstdlib>

#include "session/prepare.h"
#include "ui/app_state.h"
#include "ui/back_key.h"
#include "ui/colours.h"
#include "ui/display.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/request_panel.h"
#include "ui/translation.h"
#include "ui/window_kit.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

// Grid columns.
enum Column {
    // The order must match kTitles; the lord loops rely on the four Asc columns and the three Moon
    // columns being adjacent.
    kFrom,
    kTo,
    kLength,
    kAscSign,
    kAscStar,
    kAscSub,
    kAscSubSub,
    kMoonSign,
    kMoonStar,
    kMoonSub,
    kScore
};
constexpr int kColumns = 11;
constexpr std::array<const char*, kColumns> kTitles = {"From",      "To",       "Length",      "Asc sign",
                                                       "Asc star",  "Asc sub",  "Asc sub-sub", "Moon sign",
                                                       "Moon star", "Moon sub", "Score"};

const QString kRulingGround = QStringLiteral("&H00B6F5BC");     // a lord that is a ruling planet
const QString kCandidateGround = QStringLiteral("&H00C0FFFF");  // a candidate among every span
const QString kDarkBlue = QStringLiteral("&H00C00000");

// The seconds are kept, unlike in ReadingOf, which drops them.
QDateTime LocalOf(const RectifyClock& c) {
    return QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second));
}

// The time of day, with the date when it is not the given time's.
QString ClockText(const RectifyClock& c, const RectifyClock& given) {
    // A span on the given day shows only "HH:mm:ss"; one that crosses midnight also shows its
    // date.
    const bool sameDay = c.year == given.year && c.month == given.month && c.day == given.day;
    return LocalOf(c).toString(sameDay ? QStringLiteral("HH:mm:ss") : QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString LengthText(int seconds) {
    // For example, 45 gives "45s" and 125 gives "2m 05s", with the seconds padded to two digits.
    if (seconds < 60) return QStringLiteral("%1s").arg(seconds);
    return QStringLiteral("%1m %2s").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

ClockReading ReadingOf(const QDateTime& t) {
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

}  // namespace

FrmRectify::FrmRectify(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName(QStringLiteral("frmRectify"));
    setWindowTitle(QStringLiteral("Rectify"));
    ApplyWindowBackground(this);
    // The request is copied once at construction, so a chart accepted later in the main window is
    // not seen by this window.
    haveChart_ = state_.requestAccepted;
    birth_ = state_.request;
    BuildControls();
    BuildMenus();
    SetMenuColour(menuBar());
    resize(960, 640);

    if (haveChart_) {
        lblBirth_->setText(Tr(QStringLiteral("%1  %2/%3/%4  %5:%6 %7  at %8"))
                               .arg(QString::fromStdString(birth_.name), QString::fromStdString(birth_.day),
                                    QString::fromStdString(birth_.month), QString::fromStdString(birth_.year),
                                    QString::fromStdString(birth_.hour),
                                    QString::fromStdString(birth_.minute).rightJustified(2, QLatin1Char('0')),
                                    birth_.pm ? QStringLiteral("PM") : QStringLiteral("AM"),
                                    QString::fromStdString(birth_.place).trimmed()));
        // setText does not emit textEdited, so filling the place here does not start a place
        // search.
        txtPlace_->setText(QString::fromStdString(birth_.place).trimmed());
        // The judgement moment is filled from the current time before Scan reads it.
        FillNow();
        Scan();
    } else {
        lblStatus_->setText(QStringLiteral("Accept a birth chart in the main window first."));
        // Without a chart, only printing and Back stay available.
        for (QWidget* w : std::initializer_list<QWidget*>{cmdNow_, cmdRectify_}) w->setEnabled(false);
    }
}

void FrmRectify::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    setCentralWidget(central);
    auto label = [central](const char* name, const QString& text) {
        auto* l = new QLabel(text, central);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };

    QLabel* birthCaption = label("lblBirthCaption", QStringLiteral("Birth chart :"));
    lblBirth_ = label("lblBirth", QString());
    {
        QFont bold = lblBirth_->font();
        bold.setBold(true);
        lblBirth_->setFont(bold);
        birthCaption->setFont(bold);
        QPalette pal = lblBirth_->palette();
        // The colour is set through the palette, so it applies to this label only.
        pal.setColor(QPalette::WindowText, VbColour(kDarkBlue));
        lblBirth_->setPalette(pal);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(birthCaption);
    top->addWidget(lblBirth_, 1);

    spnWindow_ = new QSpinBox(central);
    spnWindow_->setObjectName(QStringLiteral("spnWindow"));
    // The spin box limits the scan window to the allowed minute range, so Rectify never receives a
    // value outside it.
    spnWindow_->setRange(kRectifyMinMinutes, kRectifyMaxMinutes);
    spnWindow_->setValue(kRectifyDefaultMinutes);
    auto* windowRow = new QHBoxLayout;
    windowRow->addWidget(label("lblWindow", QStringLiteral("Window ±")));
    windowRow->addWidget(spnWindow_);
    windowRow->addWidget(label("lblMinutes", QStringLiteral("minutes around the given time")));
    windowRow->addStretch(1);

    auto* judgement = new QGroupBox(QStringLiteral("Moment of judgement"), central);
    judgement->setObjectName(QStringLiteral("grpJudgement"));
    dteJudgement_ = new QDateTimeEdit(judgement);
    dteJudgement_->setObjectName(QStringLiteral("dteJudgement"));
    dteJudgement_->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    dteJudgement_->setCalendarPopup(true);
    dteJudgement_->setTimeSpec(Qt::LocalTime);
    txtPlace_ = new QLineEdit(judgement);
    txtPlace_->setObjectName(QStringLiteral("txtJudgementPlace"));
    placeMatches_ = new PlaceMatches(state_, txtPlace_);
    auto* completer = new QCompleter(placeMatches_, txtPlace_);
    // Unfiltered popup completion shows the model's rows as they are, so PlaceMatches alone
    // decides which places are offered.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCompletionRole(Qt::EditRole);
    completer->setMaxVisibleItems(20);
    txtPlace_->setCompleter(completer);
    // Only edits by the user reach SetTyped; text set by code does not refresh the matches.
    connect(txtPlace_, &QLineEdit::textEdited, placeMatches_, &PlaceMatches::SetTyped);
    cmdNow_ = new QPushButton(QStringLiteral("&Now"), judgement);
    cmdNow_->setObjectName(QStringLiteral("cmdNow"));
    auto* jl = new QGridLayout(judgement);
    auto* dateCaption = new QLabel(QStringLiteral("Date and time :"), judgement);
    dateCaption->setObjectName(QStringLiteral("lblJudgementTime"));
    auto* placeCaption = new QLabel(QStringLiteral("Place :"), judgement);
    placeCaption->setObjectName(QStringLiteral("lblJudgementPlace"));
    jl->addWidget(dateCaption, 0, 0);
    jl->addWidget(dteJudgement_, 0, 1);
    jl->addWidget(cmdNow_, 0, 2);
    jl->addWidget(placeCaption, 1, 0);
    jl->addWidget(txtPlace_, 1, 1, 1, 2);
    jl->setColumnStretch(1, 1);

    cmdRectify_ = new QPushButton(QStringLiteral("&Rectify"), central);
    cmdRectify_->setObjectName(QStringLiteral("cmdRectify"));
    cmdRectify_->setDefault(true);
    auto* settings = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(windowRow);
    left->addWidget(cmdRectify_, 0, Qt::AlignLeft);
    left->addStretch(1);
    settings->addLayout(left);
    settings->addWidget(judgement, 1);

    QLabel* rulingCaption = label("lblRulingCaption", QStringLiteral("Ruling planets :"));
    lblRuling_ = label("lblRuling", QString());
    lblRuling_->setWordWrap(true);
    {
        QFont bold = rulingCaption->font();
        bold.setBold(true);
        rulingCaption->setFont(bold);
    }
    auto* ruling = new QHBoxLayout;
    ruling->addWidget(rulingCaption, 0, Qt::AlignTop);
    ruling->addWidget(lblRuling_, 1);

    chkAll_ = new QCheckBox(QStringLiteral("Show every span"), central);
    chkAll_->setObjectName(QStringLiteral("chkAllSpans"));

    grid_ = new QTableWidget(0, kColumns, central);
    grid_->setObjectName(QStringLiteral("grdSpans"));
    // The grid is read-only, and one whole row is selected at a time, matching the double-click
    // that takes a span.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setVisible(false);
    grid_->setWordWrap(false);
    for (int c = 0; c < kColumns; ++c)
        grid_->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QString::fromLatin1(kTitles[static_cast<std::size_t>(c)])));
    grid_->horizontalHeader()->setStretchLastSection(true);

    lblStatus_ = label("lblStatus", QString());

    // The labels draw no background of their own, so the window background shows through them.
    for (QLabel* l : central->findChildren<QLabel*>()) l->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addLayout(top);
    layout->addLayout(settings);
    layout->addLayout(ruling);
    layout->addWidget(chkAll_);
    layout->addWidget(grid_, 1);
    layout->addWidget(lblStatus_);

    connect(cmdNow_, &QPushButton::clicked, this, [this] { FillNow(); });
    connect(cmdRectify_, &QPushButton::clicked, this, [this] { Scan(); });
    connect(chkAll_, &QCheckBox::toggled, this, [this] { ShowSpans(); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { TakeSpan(row); });
}

void FrmRectify::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    auto add = [this, bar](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        bar->addAction(action);
        return action;
    };
    QAction* print = add("mnuPrint", QStringLiteral("&Print"));
    QAction* printPdf = add("mnuPrintPdf", PrintToPdfCaption());
    QAction* back = add("mnuBack", QStringLiteral("&Back"));
    connect(print, &QAction::triggered, this, [this] { Print(); });
    connect(printPdf, &QAction::triggered, this, [this] { Print(PrintTarget::PdfFile); });
    connect(back, &QAction::triggered, this, [this] { Back(); });
    // Pressing Escape triggers the same action as Back.
    EscapeActsAsBack(this, back);
}

void FrmRectify::FillNow() {
    if (!haveChart_) return;
    JudgementSettings settings;
    settings.place = txtPlace_->text();
    settings.now = state_.Now();
    settings.engine = state_.engine;
    // Leaving settings.moment unset and passing the current time lets JudgementFor choose the
    // moment, which is then shown to the minute.
    const Judgement j = JudgementFor(state_.db.get(), state_.tables, birth_, settings);
    if (!j.ok) {
        // On failure the date edit keeps its previous value.
        state_.Ask().Message(this, QString::fromStdString(j.message));
        return;
    }
    const ClockReading& m = j.moment;
    dteJudgement_->setDateTime(QDateTime(QDate(m.year, m.month, m.day), QTime(m.hour, m.minute)));
}

bool FrmRectify::Scan() {
    if (!haveChart_) return false;
    JudgementSettings settings;
    settings.place = txtPlace_->text();
    // The moment is read from the date edit to the minute; the seconds are dropped.
    settings.moment = ReadingOf(dteJudgement_->dateTime());
    settings.engine = state_.engine;
    Judgement j = JudgementFor(state_.db.get(), state_.tables, birth_, settings);
    if (!j.ok) {
        state_.Ask().Message(this, QString::fromStdString(j.message));
        return false;
    }
    // The ruling planets of the judgement become the set that every span's lords are compared
    // against.
    RectifyResult r = Rectify(birth_, state_.tables, RulingSetOf(state_.tables, j.ruling.rows),
                              spnWindow_->value(), state_.engine);
    if (!r.ok) {
        state_.Ask().Message(this, QString::fromStdString(r.message));
        return false;
    }
    // Both results are stored only after both steps succeed, so a failed scan leaves the previous
    // grid and the previous ruling line in place.
    judgement_ = std::move(j);
    result_ = std::move(r);

    const DisplayLanguage lang(state_.uiLanguage());
    // The five in the ruling window's order, each with the node acting for it.
    static constexpr std::array<const char*, 5> kRows = {"Asc star", "Asc sign", "Moon star", "Moon sign",
                                                         "Day lord"};
    QStringList parts;
    // Rows 0 to 4 of the ruling table are read in this fixed order, so the table must hold at
    // least five rows.
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        const RulingPlanetRow& row = judgement_.ruling.rows[k];
        QString part = Tr(QString::fromLatin1(kRows[k])) + QStringLiteral(": ") +
                       DisplayText(row.mainText, lang).trimmed();
        // A node acting for the planet is appended after it, as in "Asc star: X + Y".
        if (!row.nodeText.empty()) part += QStringLiteral(" + ") + DisplayText(row.nodeText, lang).trimmed();
        parts << part;
    }
    lblRuling_->setText(parts.join(QStringLiteral("   ")) + QStringLiteral("      ") + JudgementLine());
    ShowSpans();
    return true;
}

QString FrmRectify::JudgementLine() const {
    const ClockReading& m = judgement_.moment;
    return Tr(QStringLiteral("%1 %2 at %3"))
        .arg(QDate(m.year, m.month, m.day).toString(QStringLiteral("dd/MM/yyyy")),
             QTime(m.hour, m.minute).toString(QStringLiteral("HH:mm")),
             QString::fromStdString(judgement_.request.place).trimmed());
}

void FrmRectify::ShowSpans() {
    const DisplayLanguage lang(state_.uiLanguage());
    const bool all = chkAll_->isChecked();
    rowSpans_.clear();
    // The full view lists every span by index; the default view lists only the candidate indices
    // that Rectify returned.
    if (all) {
        for (int i = 0; i < static_cast<int>(result_.spans.size()); ++i) rowSpans_.push_back(i);
    } else {
        rowSpans_ = result_.candidates;
    }
    // Clearing to zero rows first drops the old items, so no earlier text or colour carries over
    // into the new rows.
    grid_->setRowCount(0);
    grid_->setRowCount(static_cast<int>(rowSpans_.size()));
    const QColor ruling = VbColour(kRulingGround);
    const QColor candidate = VbColour(kCandidateGround);
    for (int row = 0; row < static_cast<int>(rowSpans_.size()); ++row) {
        const RectifySpan& s =
            result_.spans[static_cast<std::size_t>(rowSpans_[static_cast<std::size_t>(row)])];
        auto text = [&](int column, const QString& t) {
            QTableWidgetItem* item = Cell(grid_, row, column);
            item->setText(t);
            // Candidates are shaded only in the full view, where they need to stand out from the
            // other spans.
            if (all && s.candidate) item->setBackground(candidate);
            return item;
        };
        auto lord = [&](int column, int planet, bool isRuling) {
            QTableWidgetItem* item = SetGridCellText(
                grid_, row, column, state_.tables.planetNames[static_cast<std::size_t>(planet)], lang);
            if (all && s.candidate) item->setBackground(candidate);
            // This runs after the candidate shading, so a ruling lord's colour and bold type win
            // over the candidate background.
            if (isRuling) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(ruling);
            }
        };
        text(kFrom, ClockText(s.from, result_.given));
        text(kTo, ClockText(s.to, result_.given));
        // The bounds are inclusive seconds, so a span from 100 to 159 is 60 seconds long and shows
        // "1m 00s".
        text(kLength, LengthText(s.last - s.first + 1))->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
        for (int k = 0; k < 4; ++k)
            lord(kAscSign + k, s.ascendantLords[static_cast<std::size_t>(k)],
                 s.ascendantRuling[static_cast<std::size_t>(k)]);
        for (int k = 0; k < 3; ++k)
            lord(kMoonSign + k, s.moonLords[static_cast<std::size_t>(k)],
                 s.moonRuling[static_cast<std::size_t>(k)]);
        text(kScore, QString::number(s.score))->setTextAlignment(Qt::AlignCenter);
    }
    grid_->resizeColumnsToContents();
    // SetGridCellText made the last cell current, so the selection and current item are cleared to
    // leave nothing highlighted.
    grid_->clearSelection();
    grid_->setCurrentItem(nullptr);
    lblStatus_->setText(
        Tr(QStringLiteral("%1 candidates among %2 spans; double-click a span to take its time."))
            .arg(result_.candidates.size())
            .arg(result_.spans.size()));
}

// Picks the whole minute nearest the span's middle and prefers a minute that lies inside the span.
// Suppose the middle is offset 125 and the clock there reads second 5: below is 120 and above is
// 180. 125 - 120 = 5 is not more than 180 - 125 = 55, so 120 is chosen. For a span from 122 to
// 130, neither 120 nor 180 lies inside, so 120 is kept. A tie goes to the earlier minute.
RectifyClock FrmRectify::MinuteOf(const RectifyResult& result, const RectifySpan& span) {
    const int middle = span.middle();
    const RectifyClock atMiddle = RectifyClockAt(result.given, middle);
    // The whole minutes either side of the middle, in seconds from second 0.
    const int below = middle - atMiddle.second;
    const int above = below + 60;
    const auto inside = [&span](int s) { return s >= span.first && s <= span.last; };
    int chosen = middle - below <= above - middle ? below : above;
    if (!inside(chosen)) {
        const int other = chosen == below ? above : below;
        if (inside(other)) chosen = other;
    }
    return RectifyClockAt(result.given, chosen);
}

bool FrmRectify::TakeSpan(int row) {
    // A row outside the current rows, including any row when the grid is empty, takes nothing.
    if (row < 0 || row >= static_cast<int>(rowSpans_.size())) return false;
    const RectifySpan& span =
        result_.spans[static_cast<std::size_t>(rowSpans_[static_cast<std::size_t>(row)])];
    const RectifyClock minute = MinuteOf(result_, span);
    const int length = span.last - span.first + 1;
    // A span shorter than a minute may hold no whole minute, so the user is told which minute will
    // be taken.
    if (length < 60) {
        state_.Ask().Message(
            this,
            Tr(QStringLiteral("This span lasts %1 seconds, less than a minute: the main window takes %2, "
                              "the minute nearest its middle."))
                .arg(length)
                .arg(LocalOf(minute).toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
    }
    // The minute is accepted even after that message; the result is whatever the main window's
    // acceptance returns.
    return state_.AcceptAt(LocalOf(minute));
}

bool FrmRectify::Print(PrintTarget target) {
    // Without dialogs nothing is printed and false is returned.
    return state_.dialogs &&
           PrintWindowImage(
               this, state_.Ask(), target,
               PrintHeader(state_,
                           haveChart_ ? Tr(QStringLiteral("Judgement : ")) + JudgementLine() : QString()));
}

void FrmRectify::Back() {
    // The window is closed before the main window is shown again.
    close();
    state_.ShowMainWindow();
}

}  // namespace orvik
