/*
 * Builds and fills the ruling planets window: five rows, each with a caption, a main box and a
 * node box for the chart's moment, and a second pair of columns for the present moment that stays
 * hidden at first. The constructor lays out every widget, wires the menu and buttons, then calls
 * ShowRows to fill the chart columns. ShowNow is reached from the "Now" menu entry or the Refresh
 * button. It reads the session clock and casts the ruling planets at the accepted chart's place.
 * Only when that succeeds does it reveal the column heads, the Refresh button and the second
 * columns. Every box gets its text, colour and bold font through ShowBox.
 */
#include "ui/kp/ruling_window.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "kp/ruling_now.h"
#include "session/prepare.h"
#include "ui/app_state.h"
#include "ui/back_key.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/window_kit.h"
#include "ui/window_placement.h"

namespace orvik {

namespace {

constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kViolet = 0x00FF00FF;
constexpr quint32 kPurple = 0x00800080;

const char* const kDescription =
    "Ruling Planets indicates the important Significators at the given moment in one's Life. They are "
    "the star lord and the sign lord of the Ascendant, the star lord and the sign lord of the Moon, and "
    "the lord of the day. A planet that is ruling at the moment of a question or an event, and that also "
    "signifies the houses of the matter, is the one to be chosen; Rahu or Ketu standing in a sign of a "
    "ruling planet acts for that planet. A ruling planet in the star of a retrograde planet, or in the "
    "sub of one, delays or denies the results.";

// Sets both the WindowText and the Text roles, so the one helper colours labels, which paint with
// WindowText, and line edits, which paint with Text.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

// RulingColour::Default yields the caller's fallback. ShowBox passes the boxes' own text colour
// here, so a box that was red goes back to plain when it is filled again with a default row.
QColor ColourOf(RulingColour c, const QColor& fallback) {
    switch (c) {
        case RulingColour::Red:
            return VbColour(kRed);
        case RulingColour::Violet:
            return VbColour(kViolet);
        case RulingColour::Default:
            break;
    }
    return fallback;
}

}  // namespace

FrmRP::FrmRP(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName("frmRP");
    setWindowTitle(QStringLiteral("Ruling Planets"));
    ApplyWindowBackground(this);

    auto* central = new QWidget(this);
    central->setObjectName("centralArea");
    setCentralWidget(central);

    lblTitle_ = new QLabel(central);
    lblTitle_->setObjectName("lblTitle");
    lblTitle_->setTextFormat(Qt::PlainText);
    {
        QFont font = lblTitle_->font();
        font.setBold(true);
        // The title is 1.3 times the inherited point size; for example, 9 pt becomes 11.7 pt.
        font.setPointSizeF(font.pointSizeF() * 1.3);
        lblTitle_->setFont(font);
    }
    SetTextColour(lblTitle_, VbColour(kPurple));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Row 0 heads the columns once the present moment is shown beside the
    // chart's own: the chart's boxes in columns 1 and 2, the moment's in 4
    // and 5.
    lblChartColumn_ = new QLabel(QStringLiteral("Chart"), central);
    lblChartColumn_->setObjectName("lblChartColumn");
    lblNow_ = new QLabel(central);
    lblNow_->setObjectName("lblNow");
    lblNow_->setTextFormat(Qt::PlainText);
    // Both heads start hidden and only a successful ShowNow shows them, so the chart-only view has
    // no column headings.
    for (QLabel* head : {lblChartColumn_, lblNow_}) {
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        SetTextColour(head, VbColour(kPurple));
        head->hide();
    }
    cmdRefresh_ = new QPushButton(QStringLiteral("&Refresh"), central);
    cmdRefresh_->setObjectName("cmdRefresh");
    cmdRefresh_->hide();
    auto* nowHead = new QHBoxLayout;
    nowHead->addWidget(lblNow_);
    nowHead->addSpacing(8);
    nowHead->addWidget(cmdRefresh_);
    nowHead->addStretch(1);
    grid->addWidget(lblChartColumn_, 0, 1);
    // The present-moment head spans columns 4 and 5, over the two boxes per row below it. Column 3
    // is kept at least 12 pixels wide as the gap between the two pairs.
    grid->addLayout(nowHead, 0, 4, 1, 2);
    grid->setColumnMinimumWidth(3, 12);
    // The rows go in grid rows 1..5 because row 0 holds the heads. Object names count from 1
    // (Label1, txtRuling1, ...) while the arrays count from 0.
    for (int r = 0; r < 5; ++r) {
        rowLabels_[r] = new QLabel(central);
        rowLabels_[r]->setObjectName(QStringLiteral("Label%1").arg(r + 1));
        rowLabels_[r]->setTextFormat(Qt::PlainText);
        mainBoxes_[r] = new QLineEdit(central);
        mainBoxes_[r]->setObjectName(QStringLiteral("txtRuling%1").arg(r + 1));
        nodeBoxes_[r] = new QLineEdit(central);
        nodeBoxes_[r]->setObjectName(QStringLiteral("txtNode%1").arg(r + 1));
        nowBoxes_[r] = new QLineEdit(central);
        nowBoxes_[r]->setObjectName(QStringLiteral("txtNow%1").arg(r + 1));
        nowNodeBoxes_[r] = new QLineEdit(central);
        nowNodeBoxes_[r]->setObjectName(QStringLiteral("txtNowNode%1").arg(r + 1));
        for (QLineEdit* box : {mainBoxes_[r], nodeBoxes_[r], nowBoxes_[r], nowNodeBoxes_[r]}) {
            box->setReadOnly(true);
            box->setMinimumWidth(170);
        }
        // These boxes are placed in the grid but hidden. Hidden widgets take no room, which is why
        // ShowNow resizes the window after showing them.
        nowBoxes_[r]->hide();
        nowNodeBoxes_[r]->hide();
        grid->addWidget(rowLabels_[r], r + 1, 0);
        grid->addWidget(mainBoxes_[r], r + 1, 1);
        grid->addWidget(nodeBoxes_[r], r + 1, 2);
        grid->addWidget(nowBoxes_[r], r + 1, 4);
        grid->addWidget(nowNodeBoxes_[r], r + 1, 5);
    }
    // Column 6 takes all the spare width, so the box columns keep their minimum widths and stay at
    // the left.
    grid->setColumnStretch(6, 1);
    // This is captured before any colour is set, so it is the line edits' default text colour;
    // ColourOf falls back to it for RulingColour::Default.
    plainText_ = mainBoxes_[0]->palette().color(QPalette::Text);

    auto* lblRed = new QLabel(QStringLiteral("Red = Planet in Retro Starlord  "), central);
    lblRed->setObjectName("lblRed");
    SetTextColour(lblRed, VbColour(kRed));
    auto* lblViolet = new QLabel(QStringLiteral("Violet = Planet in Retro Sublord  "), central);
    lblViolet->setObjectName("lblViolet");
    SetTextColour(lblViolet, VbColour(kViolet));
    auto* legend = new QHBoxLayout;
    legend->addWidget(lblRed);
    legend->addSpacing(20);
    legend->addWidget(lblViolet);
    legend->addStretch(1);

    auto* description = new QLabel(QString::fromLatin1(kDescription), central);
    description->setObjectName("lblDescription");
    description->setWordWrap(true);
    description->setTextFormat(Qt::PlainText);

    cmdBack_ = MakeColourButton(QStringLiteral("&Back"), QStringLiteral("cmdBack"), central);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdBack_);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(lblTitle_);
    layout->addLayout(grid);
    layout->addLayout(legend);
    layout->addWidget(description);
    layout->addLayout(buttons);
    layout->addStretch(1);

    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    auto* print = bar->addAction(QStringLiteral("Print"));
    print->setObjectName("mnuPrint");
    auto* printPdf = bar->addAction(PrintToPdfCaption());
    printPdf->setObjectName("mnuPrintPdf");
    mnuNow_ = bar->addAction(QStringLiteral("Now"));
    mnuNow_->setObjectName("mnuNow");
    // The moment is cast at the place of the accepted chart.
    mnuNow_->setEnabled(state_.requestAccepted);
    auto* back = bar->addAction(QStringLiteral("Back"));
    back->setObjectName("mnuBack");
    connect(print, &QAction::triggered, this, [this] { Print(); });
    connect(printPdf, &QAction::triggered, this, [this] { Print(PrintTarget::PdfFile); });
    connect(mnuNow_, &QAction::triggered, this, &FrmRP::ShowNow);
    connect(cmdRefresh_, &QPushButton::clicked, this, &FrmRP::ShowNow);
    connect(back, &QAction::triggered, this, [this] { Back(false); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { Back(true); });
    EscapeActsAsBack(this, cmdBack_);

    ShowRows();
    SetMenuColour(bar);
    description->setMinimumWidth(560);
    // The window is at least 640 pixels wide and taller if the contents need it. The description's
    // 560-pixel minimum is set just before this, so sizeHint already counts the wrapped text.
    resize(sizeHint().expandedTo(QSize(640, 0)));
    CentreOnWindow(this, parent);
    cmdBack_->setFocus();
}

// With a database and a computed chart, the rows come from that chart. Otherwise
// ComputeRulingPlanets runs on an empty chart only to get the captions, and each row is
// value-initialised apart from its label, so the boxes are filled from blank rows.
void FrmRP::ShowRows() {
    const DisplayLanguage lang(state_.uiLanguage());
    lblTitle_->setText(QStringLiteral("Ruling Planets of ") +
                       QString::fromStdString(state_.CurrentRequest().name) + QStringLiteral(" 's Chart"));

    std::array<RulingPlanetRow, 5> rows;
    if (state_.db && state_.chart.computed) {
        rows = ComputeRulingPlanets(*state_.db, state_.tables, state_.chart);
    } else {
        // No chart yet: the captions alone.
        rows = ComputeRulingPlanets(state_.tables, CurrentChart{}, {});
        for (RulingPlanetRow& row : rows) {
            std::string label = std::move(row.label);
            row = RulingPlanetRow{};
            row.label = std::move(label);
        }
    }

    for (int r = 0; r < 5; ++r) {
        const RulingPlanetRow& row = rows[r];
        QLabel* label = rowLabels_[r];
        // In Hindi the caption takes the language font first and is then made bold on top of it;
        // English captions keep their font.
        if (lang.isHindi()) {
            SetLabelFont(label, lang);
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        label->setText(DisplayText(row.label, lang));
        ShowBox(mainBoxes_[r], row.mainText, row.mainColour);
        ShowBox(nodeBoxes_[r], row.nodeText, row.nodeColour);
    }
}

// A box's text in the current language, coloured, in the text-box font, bold.
void FrmRP::ShowBox(QLineEdit* box, const std::string& text, RulingColour colour) {
    const DisplayLanguage lang(state_.uiLanguage());
    box->setText(DisplayText(text, lang));
    SetTextColour(box, ColourOf(colour, plainText_));
    // Bold is applied after SetTextBoxFont, so the language font is kept and only its weight
    // changes.
    SetTextBoxFont(box, lang);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
}

void FrmRP::ShowNow() {
    // Without an accepted request there is no place to cast for. The menu entry is disabled in
    // that case, and this check also covers the Refresh button.
    if (!state_.requestAccepted) return;
    // The present instant as the clocks show it at the chart's place.
    const MomentAtPlace at = LocalMomentAt(state_.db.get(), state_.request, state_.Now());
    const QDateTime t = at.local;
    moment_ = at.reading;
    // The chart's place, with the zone and daylight flag in force at the
    // moment when the place has a zone id, else the request's own.
    const ChartRequest request = ZoneInForce(state_.db.get(), state_.request, moment_);
    const RulingPlanetsOfMoment now = RulingPlanetsAt(state_.tables, request, moment_, state_.engine);
    // On failure, any earlier present-moment columns stay as they were. The message is shown only
    // when dialogs are available.
    if (!now.ok) {
        if (state_.dialogs) state_.Ask().Message(this, QString::fromStdString(now.message));
        return;
    }
    lblNow_->setText(QStringLiteral("Now : %1  %2  at %3")
                         .arg(t.date().toString(QStringLiteral("dd/MM/yyyy")),
                              t.time().toString(QStringLiteral("HH:mm")),
                              QString::fromStdString(request.place)));
    for (int r = 0; r < 5; ++r) {
        ShowBox(nowBoxes_[r], now.rows[r].mainText, now.rows[r].mainColour);
        ShowBox(nowNodeBoxes_[r], now.rows[r].nodeText, now.rows[r].nodeColour);
    }
    lblChartColumn_->show();
    lblNow_->show();
    cmdRefresh_->show();
    for (int r = 0; r < 5; ++r) {
        nowBoxes_[r]->show();
        nowNodeBoxes_[r]->show();
    }
    // The window grows to fit the newly shown columns but never shrinks below its current size.
    resize(sizeHint().expandedTo(size()));
}

void FrmRP::Print(PrintTarget target) {
    if (state_.dialogs)
        PrintWindowImage(this, state_.Ask(), target,
                         PrintHeader(state_, lblNow_->isVisibleTo(this) ? lblNow_->text() : QString()));
}

// The menu path only closes the window; the Back button also brings back the main window.
void FrmRP::Back(bool showMainWindow) {
    close();
    if (showMainWindow) state_.ShowMainWindow();
}

}  // namespace orvik
