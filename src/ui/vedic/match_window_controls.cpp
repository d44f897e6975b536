// The match window's controls: both persons' request panels, the chart
// type, method and zone choices, the results and the koota grid, laid out.
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/compute.h"
#include "engine/values.h"
#include "session/prepare.h"
#include "store/database.h"
#include "store/requests.h"
#include "ui/app_state.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/glyphs.h"
#include "ui/print_header.h"
#include "ui/request_panel.h"
#include "ui/vedic/match_window.h"
#include "ui/vedic/match_window_look.h"
#include "zodiac/lookups.h"

namespace orvik {

using namespace match_look;

namespace {

// Gives the caption for each of the eight kootas. The grid asks for rows 0 to kKootaCount - 1
// through static_cast, so row order follows the enum's values. A value outside the eight cases
// falls past the switch and gets an empty caption.
QString KootaName(Koota k) {
    switch (k) {
        case Koota::Varna:
            return QStringLiteral("Varna");
        case Koota::Vashya:
            return QStringLiteral("Vashya");
        case Koota::Tara:
            return QStringLiteral("Tara");
        case Koota::Yoni:
            return QStringLiteral("Yoni");
        case Koota::GrahaMaitri:
            return QStringLiteral("Graha Maitri");
        case Koota::Gana:
            return QStringLiteral("Gana");
        case Koota::Bhakoot:
            return QStringLiteral("Bhakoot");
        case Koota::Nadi:
            return QStringLiteral("Nadi");
    }
    return {};
}

// Sets the object name from a Latin-1 literal, so the options can be found by name just like the
// other controls.
QRadioButton* MakeOption(const char* name, const QString& caption, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    return option;
}

// The result boxes are only written by the window. ClickFocus keeps them out of the Tab order,
// while a click can still focus one so its text can be selected.
QLineEdit* MakeResultBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

}  // namespace

// ---------------------------------------------------------------------------
// Building

void FrmMarriageMatchPoints::BuildControls() {
    const DisplayLanguage lang(state_.uiLanguage());
    RequestPanel::Style style;
    // Chained assignment sets all three flags to true. zoneShownOnly matches the rule that the
    // zone boxes are display only and the window computes with its own zone.
    style.fixedWidths = style.zoneShownOnly = style.hoursFromZero = true;
    // The panel owns the name, moment, zone and place boxes. Its frames are built further down and
    // placed into this dialog's columns.
    panel_ = new RequestPanel(state_, style, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->setSpacing(8);
    // The dialog takes the size of its contents and keeps it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* headline = new QLabel(QString::fromLatin1(kMatchHeadline), this);
    headline->setObjectName(QStringLiteral("lblHeadline"));
    headline->setAlignment(Qt::AlignHCenter);
    QFont headlineFont = EnglishFont(QStringLiteral("Tahoma"), 13);
    headlineFont.setBold(true);
    headline->setFont(headlineFont);
    SetTextColour(headline, VbColour(kPurple));
    layout->addWidget(headline);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    layout->addLayout(columns);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    columns->addLayout(left);
    columns->addLayout(right);

    // --- Name
    auto* nameFrame = new QGroupBox(QStringLiteral("Name"), this);
    nameFrame->setObjectName(QStringLiteral("fraName"));
    auto* nameGrid = new QGridLayout(nameFrame);
    panel_->BuildNameBoxes(nameFrame);
    // The boxes are read only after BuildNameBoxes has run on nameFrame, so the name, last-name,
    // eminent and place boxes used below (and in the connects at the end) are the ones placed
    // here.
    const RequestPanel::Boxes& b = panel_->boxes();
    b.name->setToolTip(QStringLiteral("First name and Last name"));
    b.name->setMinimumContentsLength(18);
    optGirl_ = MakeOption("optGirl", QStringLiteral("Girl"), nameFrame);
    optBoy_ = MakeOption("optBoy", QStringLiteral("Boy"), nameFrame);
    // The group keeps Girl and Boy mutually exclusive, so Accept sees at most one person selected.
    auto* sex = new QButtonGroup(nameFrame);
    sex->addButton(optGirl_);
    sex->addButton(optBoy_);
    b.eminent->setEnabled(false);  // mirrors the loaded record only
    nameGrid->addWidget(new QLabel(QStringLiteral("First"), nameFrame), 0, 0);
    // The first and last name boxes span columns 1 to 3, so they line up with the Girl, Boy and
    // eminent row below them.
    nameGrid->addWidget(b.name, 0, 1, 1, 3);
    nameGrid->addWidget(new QLabel(QStringLiteral("Last"), nameFrame), 1, 0);
    nameGrid->addWidget(b.lastName, 1, 1, 1, 3);
    nameGrid->addWidget(optGirl_, 2, 1);
    nameGrid->addWidget(optBoy_, 2, 2);
    nameGrid->addWidget(b.eminent, 2, 3);
    // Only column 1 stretches, so the option row keeps its natural widths when the name boxes are
    // widened.
    nameGrid->setColumnStretch(1, 1);
    left->addWidget(nameFrame);

    // --- Date & Time, with the zone of the last place lookup or record
    // load, shown only: the computation uses the window's own zone.
    left->addWidget(panel_->BuildDateFrame(this));

    // --- Place
    left->addWidget(panel_->BuildPlaceFrame(this));

    // --- Type of Chart (birth charts only) and Method of Prediction
    auto* optionsRow = new QHBoxLayout;
    fraChartType_ = new QGroupBox(QStringLiteral("Type of Chart"), this);
    fraChartType_->setObjectName(QStringLiteral("fraChartType"));
    auto* typeBox = new QVBoxLayout(fraChartType_);
    optBirth_ = MakeOption("optBirth", QStringLiteral("Birth Chart"), fraChartType_);
    optHorary_ = MakeOption("optHorary", QStringLiteral("Horary"), fraChartType_);
    optKPhorary_ = MakeOption("optKPhorary", QStringLiteral("KP Horary "), fraChartType_);
    for (QRadioButton* o : {optBirth_, optHorary_, optKPhorary_}) typeBox->addWidget(o);
    // The whole frame is disabled, so none of its three options can be changed in this window.
    fraChartType_->setEnabled(false);
    auto* methodFrame = new QGroupBox(QStringLiteral("Method of Prediction"), this);
    methodFrame->setObjectName(QStringLiteral("fraMethod"));
    auto* methodBox = new QVBoxLayout(methodFrame);
    optVedic_ = MakeOption("optVedic", QStringLiteral("Vedic"), methodFrame);
    optKP_ = MakeOption("optKP", QStringLiteral("KP "), methodFrame);
    methodBox->addWidget(optVedic_);
    methodBox->addWidget(optKP_);
    // The stretch pins the two method options to the top, so this frame lines up with the
    // three-option chart type frame beside it.
    methodBox->addStretch(1);
    optionsRow->addWidget(fraChartType_, 1);
    optionsRow->addWidget(methodFrame, 1);
    left->addLayout(optionsRow);
    left->addStretch(1);

    // --- Girl and Boy
    auto personFrame = [this, lang](const QString& caption, const QString& prefix, quint32 symbolColour,
                                    PersonBoxes& boxes) {
        auto* frame = new QGroupBox(caption, this);
        frame->setObjectName(QStringLiteral("fra") + prefix);
        auto* grid = new QGridLayout(frame);
        grid->setVerticalSpacing(5);
        boxes.name = MakeResultBox(frame, QStringLiteral("txt%1Name").arg(prefix));
        boxes.date = MakeResultBox(frame, QStringLiteral("txt%1Date").arg(prefix));
        boxes.time = MakeResultBox(frame, QStringLiteral("txt%1Time").arg(prefix));
        boxes.nakshatra = MakeResultBox(frame, QStringLiteral("txt%1Nakshatra").arg(prefix));
        boxes.rasi = MakeResultBox(frame, QStringLiteral("txt%1Rasi").arg(prefix));
        // Only nakshatra and rasi get the language's font, because they hold names in the language
        // in use. Name, date and time keep the default font.
        for (QLineEdit* box : {boxes.nakshatra, boxes.rasi}) SetTextBoxFont(box, lang);
        boxes.symbol = new QLabel(frame);
        boxes.symbol->setObjectName(QStringLiteral("lbl%1Symbol").arg(prefix));
        boxes.symbol->setFont(GlyphFont(22));
        boxes.symbol->setAlignment(Qt::AlignCenter);
        // A fixed size stops a wider or narrower glyph from resizing the frame, which matters
        // because the dialog is held at a fixed size.
        boxes.symbol->setFixedSize(44, 40);
        boxes.symbol->setFrameShape(QFrame::StyledPanel);
        SetTextColour(boxes.symbol, VbColour(symbolColour));
        boxes.name->setMinimumWidth(260);
        grid->addWidget(new QLabel(QStringLiteral("Name"), frame), 0, 0);
        grid->addWidget(boxes.name, 0, 1, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Date "), frame), 1, 0);
        grid->addWidget(boxes.date, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Time"), frame), 1, 2);
        grid->addWidget(boxes.time, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Nakshatra"), frame), 2, 0);
        grid->addWidget(boxes.nakshatra, 2, 1, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Rasi"), frame), 3, 0);
        grid->addWidget(boxes.rasi, 3, 1, 1, 2);
        // Rasi spans only columns 1 and 2, which leaves column 3 of that row free for the symbol
        // beside it.
        grid->addWidget(boxes.symbol, 3, 3, Qt::AlignLeft | Qt::AlignVCenter);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        return frame;
    };
    // The same text serves as caption and as prefix. The prefix only shapes object names; kBlue
    // and kDarkBlue colour the two symbols.
    right->addWidget(personFrame(QStringLiteral("Girl"), QStringLiteral("Girl"), kBlue, girlBoxes_));
    right->addWidget(personFrame(QStringLiteral("Boy"), QStringLiteral("Boy"), kDarkBlue, boyBoxes_));

    // --- Total Match Points and the verdict
    auto* pointsRow = new QHBoxLayout;
    auto* pointsCaption = new QLabel(QStringLiteral("Total Match Points"), this);
    QFont pointsFont = EnglishFont(QStringLiteral("Tahoma"), 11);
    pointsFont.setBold(true);
    pointsCaption->setFont(pointsFont);
    txtMatchPoints_ = MakeResultBox(this, QStringLiteral("txtMatchPoints"));
    txtMatchPoints_->setToolTip(QStringLiteral("Match points out of 36"));
    txtMatchPoints_->setFont(pointsFont);
    txtMatchPoints_->setAlignment(Qt::AlignCenter);
    // A fixed width keeps the box the same size for any points text, such as "36" or "24.5".
    txtMatchPoints_->setFixedWidth(64);
    pointsRow->addStretch(1);
    pointsRow->addWidget(pointsCaption);
    pointsRow->addWidget(txtMatchPoints_);
    pointsRow->addStretch(1);
    right->addSpacing(6);
    right->addLayout(pointsRow);
    lblVerdict_ = new QLabel(this);
    lblVerdict_->setObjectName(QStringLiteral("lblVerdict"));
    lblVerdict_->setAlignment(Qt::AlignHCenter);
    lblVerdict_->setFont(pointsFont);
    // The minimum width is the pixel width of kNotRecommendable in the points font plus 8, so that
    // text fits on the line without resizing the dialog.
    lblVerdict_->setMinimumWidth(
        QFontMetrics(pointsFont).horizontalAdvance(QString::fromLatin1(kNotRecommendable)) + 8);
    // The verdict line keeps its place while hidden, so the dialog keeps its size.
    QSizePolicy keep = lblVerdict_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblVerdict_->setSizePolicy(keep);
    // The label starts hidden. Because its size is retained, the layout already reserves its
    // height.
    lblVerdict_->hide();
    right->addWidget(lblVerdict_);
    // Mangal dosha of each person, shown with the points; it does not change
    // them.
    for (auto [label, name] : {std::pair{&lblGirlDosha_, "lblGirlDosha"}, {&lblBoyDosha_, "lblBoyDosha"}}) {
        *label = new QLabel(this);
        (*label)->setObjectName(QLatin1String(name));
        (*label)->setWordWrap(true);
        (*label)->setTextFormat(Qt::PlainText);
        // The dosha labels get the same retained-size policy as the verdict. Plain text format
        // means the dosha text is shown as written, never as rich text.
        QSizePolicy keepDosha = (*label)->sizePolicy();
        keepDosha.setRetainSizeWhenHidden(true);
        (*label)->setSizePolicy(keepDosha);
        (*label)->hide();
        right->addWidget(*label);
    }

    // --- The eight kootas of the total
    grdKootas_ = new QTableWidget(kKootaCount + 1, 3, this);
    grdKootas_->setObjectName(QStringLiteral("grdKootas"));
    grdKootas_->setHorizontalHeaderLabels(
        {QStringLiteral("Koota"), QStringLiteral("Points"), QStringLiteral("Out of")});
    grdKootas_->verticalHeader()->hide();
    grdKootas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdKootas_->setSelectionMode(QAbstractItemView::NoSelection);
    grdKootas_->setFocusPolicy(Qt::NoFocus);
    grdKootas_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdKootas_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The loop runs to kKootaCount inclusive; only that last row takes "Total" and "36" instead of
    // a koota's name and maximum.
    for (int k = 0; k <= kKootaCount; ++k) {
        const bool total = k == kKootaCount;
        auto* name = new QTableWidgetItem(total ? QStringLiteral("Total") : KootaName(static_cast<Koota>(k)));
        // The points cells are created empty; only their alignment and, on the total row, their
        // font are set here.
        auto* points = new QTableWidgetItem;
        // Maxima pass through PointsText, so whole values show without decimals and halves as, for
        // example, "1.5".
        auto* most = new QTableWidgetItem(total ? QStringLiteral("36")
                                                : PointsText(KootaMaximum(static_cast<Koota>(k))));
        points->setTextAlignment(Qt::AlignCenter);
        most->setTextAlignment(Qt::AlignCenter);
        if (total) {
            // The bold font is derived from the name item's font and applied to all three cells of
            // the total row.
            QFont bold = name->font();
            bold.setBold(true);
            for (QTableWidgetItem* item : {name, points, most}) item->setFont(bold);
        }
        grdKootas_->setItem(k, 0, name);
        grdKootas_->setItem(k, 1, points);
        grdKootas_->setItem(k, 2, most);
    }
    // Columns are first sized to their contents, then column 0 stretches to take the remaining
    // width.
    grdKootas_->resizeColumnsToContents();
    grdKootas_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdKootas_->resizeRowsToContents();
    // Both scroll bars are off, so the grid must be tall enough for every row. Its height is the
    // header's hint, plus the frame on top and bottom, plus all kKootaCount + 1 row heights.
    int gridHeight = grdKootas_->horizontalHeader()->sizeHint().height() + 2 * grdKootas_->frameWidth();
    for (int r = 0; r < grdKootas_->rowCount(); ++r) gridHeight += grdKootas_->rowHeight(r);
    grdKootas_->setFixedHeight(gridHeight);
    right->addWidget(grdKootas_);
    right->addStretch(1);

    // --- Buttons
    auto* buttons = new QHBoxLayout;
    cmdAccept_ = new QPushButton(QStringLiteral("&Accept"), this);
    cmdAccept_->setObjectName(QStringLiteral("cmdAccept"));
    cmdMatchPoints_ = new QPushButton(QStringLiteral("&Mach Points"), this);
    cmdMatchPoints_->setObjectName(QStringLiteral("cmdMatchPoints"));
    cmdPrint_ = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrintPdf_ = new QPushButton(PrintToPdfCaption(), this);
    cmdPrintPdf_->setObjectName(QStringLiteral("cmdPrintPdf"));
    cmdBack_ = new QPushButton(QStringLiteral("&Back"), this);
    cmdBack_->setObjectName(QStringLiteral("cmdBack"));
    buttons->addStretch(1);
    for (QPushButton* button : {cmdAccept_, cmdMatchPoints_, cmdPrint_, cmdPrintPdf_, cmdBack_}) {
        // With autoDefault off, no button becomes the default when it takes focus, so Enter in a
        // box does not click one.
        button->setAutoDefault(false);
        button->setMinimumWidth(110);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // The bool results of the commands are dropped; each command reports its own failures to the
    // user.
    connect(cmdAccept_, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cmdMatchPoints_, &QPushButton::clicked, this, [this] { ShowMatchPoints(); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { Print(); });
    connect(cmdPrintPdf_, &QPushButton::clicked, this, [this] { Print(PrintTarget::PdfFile); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { Back(); });
    // textActivated fires only on a user's choice. While loading_ is set, as it is from
    // construction, a choice loads nothing.
    connect(b.name, &QComboBox::textActivated, this, [this](const QString& name) {
        if (!loading_) LoadRequestNamed(name);
    });
    connect(b.place, &QComboBox::textActivated, this, [this](const QString& place) {
        if (!loading_) LoadPlaceNamed(place);
    });
    // A place chosen through the panel takes the same path and the same loading_ guard as a place
    // picked from the list.
    connect(panel_, &RequestPanel::placeChosen, this, [this](const QString& place) {
        if (!loading_) LoadPlaceNamed(place);
    });
    // The verdict follows every change of the points text, including a clear, so it never
    // disagrees with the number shown.
    connect(txtMatchPoints_, &QLineEdit::textChanged, this, [this] { UpdateVerdict(); });
}

}  // namespace orvik
