#include "ui/vedic/match_window.h"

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
#include "zodiac/lookups.h"

namespace orvik {

namespace {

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

// Points are whole or halves: "3", "1.5".
QString PointsText(double points) { return QString::number(points, 'g', 4); }

constexpr quint32 kBlue = 0x00FF0000;
constexpr quint32 kDarkBlue = 0x00800000;
constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kPurple = 0x00800080;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

QRadioButton* MakeOption(const char* name, const QString& caption, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    return option;
}

QLineEdit* MakeResultBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

// A moment field no calendar or clock can hold (1e308 minutes) would carry
// infinities into the position engine.
bool MomentFieldsUsable(const ChartRequest& r) {
    for (const std::string* field : {&r.day, &r.month, &r.year, &r.hour, &r.minute}) {
        const double value = NumberValue(*field);
        if (!std::isfinite(value) || std::fabs(value) > 1.0e6) return false;
    }
    return true;
}

// The window's request as the session prepares it: its own place and no KP
// number; the zone from the zone database unless `zoneGiven`.
PreparedRequest PrepareMatchRequest(Database* db, const ChartRequest& request, bool zoneGiven) {
    PrepareSettings settings;
    settings.loadPlace = false;  // the boxes hold the place the user chose
    settings.offsetGiven = settings.daylightGiven = zoneGiven;
    settings.kpNumberGiven = true;
    settings.checkFields = false;  // the window reads its boxes by its own rules
    return PrepareRequest(db, request, settings);
}

}  // namespace

FrmMarriageMatchPoints::FrmMarriageMatchPoints(AppState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("frmMarriageMatchPoints"));
    setWindowTitle(QString::fromLatin1(kMatchCaption));
    // A fixed-size dialog: a title and a close box, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
    ApplyWindowBackground(this);
    BuildControls();
    FollowZoneAtDate();
    RunLoadingSteps();
}

FrmMarriageMatchPoints::~FrmMarriageMatchPoints() = default;

// ---------------------------------------------------------------------------
// Building

void FrmMarriageMatchPoints::BuildControls() {
    const DisplayLanguage lang(state_.uiLanguage());
    RequestPanel::Style style;
    style.fixedWidths = style.zoneShownOnly = style.hoursFromZero = true;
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
    const RequestPanel::Boxes& b = panel_->boxes();
    b.name->setToolTip(QStringLiteral("First name and Last name"));
    b.name->setMinimumContentsLength(18);
    optGirl_ = MakeOption("optGirl", QStringLiteral("Girl"), nameFrame);
    optBoy_ = MakeOption("optBoy", QStringLiteral("Boy"), nameFrame);
    auto* sex = new QButtonGroup(nameFrame);
    sex->addButton(optGirl_);
    sex->addButton(optBoy_);
    b.eminent->setEnabled(false);  // mirrors the loaded record only
    nameGrid->addWidget(new QLabel(QStringLiteral("First"), nameFrame), 0, 0);
    nameGrid->addWidget(b.name, 0, 1, 1, 3);
    nameGrid->addWidget(new QLabel(QStringLiteral("Last"), nameFrame), 1, 0);
    nameGrid->addWidget(b.lastName, 1, 1, 1, 3);
    nameGrid->addWidget(optGirl_, 2, 1);
    nameGrid->addWidget(optBoy_, 2, 2);
    nameGrid->addWidget(b.eminent, 2, 3);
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
    fraChartType_->setEnabled(false);
    auto* methodFrame = new QGroupBox(QStringLiteral("Method of Prediction"), this);
    methodFrame->setObjectName(QStringLiteral("fraMethod"));
    auto* methodBox = new QVBoxLayout(methodFrame);
    optVedic_ = MakeOption("optVedic", QStringLiteral("Vedic"), methodFrame);
    optKP_ = MakeOption("optKP", QStringLiteral("KP "), methodFrame);
    methodBox->addWidget(optVedic_);
    methodBox->addWidget(optKP_);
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
        for (QLineEdit* box : {boxes.nakshatra, boxes.rasi}) SetTextBoxFont(box, lang);
        boxes.symbol = new QLabel(frame);
        boxes.symbol->setObjectName(QStringLiteral("lbl%1Symbol").arg(prefix));
        boxes.symbol->setFont(GlyphFont(22));
        boxes.symbol->setAlignment(Qt::AlignCenter);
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
        grid->addWidget(boxes.symbol, 3, 3, Qt::AlignLeft | Qt::AlignVCenter);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        return frame;
    };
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
    lblVerdict_->setMinimumWidth(
        QFontMetrics(pointsFont).horizontalAdvance(QString::fromLatin1(kNotRecommendable)) + 8);
    // The verdict line keeps its place while hidden, so the dialog keeps its size.
    QSizePolicy keep = lblVerdict_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblVerdict_->setSizePolicy(keep);
    lblVerdict_->hide();
    right->addWidget(lblVerdict_);
    // Mangal dosha of each person, shown with the points; it does not change
    // them.
    for (auto [label, name] : {std::pair{&lblGirlDosha_, "lblGirlDosha"}, {&lblBoyDosha_, "lblBoyDosha"}}) {
        *label = new QLabel(this);
        (*label)->setObjectName(QLatin1String(name));
        (*label)->setWordWrap(true);
        (*label)->setTextFormat(Qt::PlainText);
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
    for (int k = 0; k <= kKootaCount; ++k) {
        const bool total = k == kKootaCount;
        auto* name = new QTableWidgetItem(total ? QStringLiteral("Total") : KootaName(static_cast<Koota>(k)));
        auto* points = new QTableWidgetItem;
        auto* most = new QTableWidgetItem(total ? QStringLiteral("36")
                                                : PointsText(KootaMaximum(static_cast<Koota>(k))));
        points->setTextAlignment(Qt::AlignCenter);
        most->setTextAlignment(Qt::AlignCenter);
        if (total) {
            QFont bold = name->font();
            bold.setBold(true);
            for (QTableWidgetItem* item : {name, points, most}) item->setFont(bold);
        }
        grdKootas_->setItem(k, 0, name);
        grdKootas_->setItem(k, 1, points);
        grdKootas_->setItem(k, 2, most);
    }
    grdKootas_->resizeColumnsToContents();
    grdKootas_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdKootas_->resizeRowsToContents();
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
        button->setAutoDefault(false);
        button->setMinimumWidth(110);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(cmdAccept_, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cmdMatchPoints_, &QPushButton::clicked, this, [this] { ShowMatchPoints(); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { Print(); });
    connect(cmdPrintPdf_, &QPushButton::clicked, this, [this] { Print(PrintTarget::PdfFile); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { Back(); });
    connect(b.name, &QComboBox::textActivated, this, [this](const QString& name) {
        if (!loading_) LoadRequestNamed(name);
    });
    connect(b.place, &QComboBox::textActivated, this, [this](const QString& place) {
        if (!loading_) LoadPlaceNamed(place);
    });
    connect(panel_, &RequestPanel::placeChosen, this, [this](const QString& place) {
        if (!loading_) LoadPlaceNamed(place);
    });
    connect(txtMatchPoints_, &QLineEdit::textChanged, this, [this] { UpdateVerdict(); });
}

// ---------------------------------------------------------------------------
// Loading

void FrmMarriageMatchPoints::RunLoadingSteps() {
    loading_ = true;
    const RequestPanel::Boxes& b = panel_->boxes();
    // 1. Birth chart, KP. (The dialog is centred once its size is known, below.)
    optBirth_->setChecked(true);
    optKP_->setChecked(true);
    optGirl_->setChecked(true);

    // 2. The places, sorted.
    panel_->RefillPlaces();

    // 3. The stored birth names; the first one is loaded.
    QString error;
    const QStringList names = state_.db ? ListRequests(*state_.db, ChartType::Birth, &error) : QStringList();
    if (!error.isEmpty())
        state_.Ask().Message(this, QStringLiteral("The stored names could not be read: %1.").arg(error));
    b.name->addItems(names);
    if (names.isEmpty()) {
        b.name->setCurrentIndex(-1);
        b.name->setEditText(QString::fromLatin1(kEnterFirstName));
    } else {
        b.name->setCurrentIndex(0);
        LoadRequestNamed(names.first());
    }

    // 4. The number lists, each showing its first entry.
    panel_->FillNumberLists();

    // 5. The date and time of now. The hour list shows the hour of a 12-hour
    // clock counted from 0: noon is 0 PM and midnight 0 AM.
    panel_->ShowMoment(state_.Now());

    // 6. The default place.
    SetComboText(b.place, QStringLiteral("Hyderabad"));
    LoadPlaceNamed(QStringLiteral("Hyderabad"));

    // 7. The points of every pair of star segments. A damaged table still
    // opens the window: what could be read is used, the rest scores 0.
    if (state_.db) {
        tableLoad_ = loadMatchPointTable(*state_.db, table_);
    } else {
        tableLoad_.message = "No database is open: every match scores 0.";
    }
    if (!tableLoad_.ok && state_.dialogs) {
        QTimer::singleShot(
            0, this, [this] { state_.Ask().Message(this, Q(tableLoad_.message), {}, MessageIcon::Warning); });
    }
    loading_ = false;

    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    cmdAccept_->setFocus();
}

// ---------------------------------------------------------------------------
// The request in the controls

ChartRequest FrmMarriageMatchPoints::RequestFromControls() const {
    ChartRequest r = panel_->Read();
    r.zone = zone_;
    r.optBirth = true;
    r.optHorary = r.optKPhorary = false;
    r.optVedic = optVedic_->isChecked();
    r.optKP = !r.optVedic;
    return r;
}

void FrmMarriageMatchPoints::LoadRequestNamed(const QString& name) {
    if (!state_.db) return;
    ChartRequest r = RequestFromControls();
    if (!LoadRequest(*state_.db, name, ChartType::Birth, r)) return;
    // The method, the chart type and the KP number are not taken from the record.
    panel_->ShowRequest(r);
    placeShown_ = QString::fromStdString(r.place);
    zone_ = r.zone;
}

bool FrmMarriageMatchPoints::LoadPlaceNamed(const QString& place) {
    const std::optional<ChartRequest> r = panel_->LoadPlaceNamed(place);
    if (!r) return false;
    placeShown_ = QString::fromStdString(r->place);
    zone_ = r->zone;
    ApplyZoneAtDate();
    return true;
}

void FrmMarriageMatchPoints::FollowZoneAtDate() {
    // The user's own changes of the moment only: a record load keeps the
    // offset and flag stored with it.
    const RequestPanel::Boxes& b = panel_->boxes();
    for (QComboBox* box : {b.day, b.month, b.year, b.hour, b.minute}) {
        connect(box, &QComboBox::textActivated, this, [this] { ApplyZoneAtDate(); });
        if (box->lineEdit() != nullptr)
            connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { ApplyZoneAtDate(); });
    }
    for (QRadioButton* option : {b.am, b.pm})
        connect(option, &QRadioButton::clicked, this, [this] { ApplyZoneAtDate(); });
}

void FrmMarriageMatchPoints::ApplyZoneAtDate() {
    if (!state_.db) return;
    const PreparedRequest prepared = PrepareMatchRequest(state_.db.get(), RequestFromControls(), false);
    if (!prepared.zone.fromZoneDatabase) return;
    panel_->ShowZone(prepared.request);
    zone_ = prepared.request.zone;
    const RequestPanel::Boxes& b = panel_->boxes();
    for (QLineEdit* box : {b.text2, b.text3}) box->setToolTip(prepared.zone.zoneLine());
}

// ---------------------------------------------------------------------------
// Commands

bool FrmMarriageMatchPoints::Accept() {
    // 1.
    txtMatchPoints_->clear();
    lblVerdict_->hide();
    lblGirlDosha_->hide();
    lblBoyDosha_->hide();
    ShowKootas({});
    // 2.
    QComboBox* nameBox = panel_->boxes().name;
    if (nameBox->currentText() == QLatin1String(kEnterFirstName)) {
        state_.Ask().Message(this, QString::fromLatin1(kEnterNameMessage));
        nameBox->setFocus();
        return false;
    }
    // A place typed but not chosen: the place of that name (letter case,
    // accents and former names aside), or none, never the data of the place
    // shown before.
    QComboBox* placeBox = panel_->boxes().place;
    if (placeBox->currentText().trimmed() != placeShown_) {
        if (!panel_->AdoptPlaceName(placeBox->currentText()) || !LoadPlaceNamed(placeBox->currentText())) {
            panel_->ClearPlace();
            placeShown_.clear();
        }
    }
    // 3. The same checks as the main window's Accept. The hour list counts
    // from 0 (0 AM midnight, 0 PM noon): hour 0 is the 12-hour clock's 12.
    ChartRequest checked = RequestFromControls();
    if (ReadWholeNumber(checked.hour) == 0) checked.hour = "12";
    // The name follows the window's own rule (step 2): any other text, an
    // empty one too, names the person.
    checked.name = "Match";
    if (const FieldProblem problem = CheckRequestFields(state_.db.get(), checked)) {
        state_.Ask().Message(this, Q(problem.message));
        if (QWidget* box = panel_->BoxOf(problem.field)) box->setFocus();
        return false;
    }
    // The boxes' zone is the one used, as shown.
    const ChartRequest request = PrepareMatchRequest(state_.db.get(), RequestFromControls(), true).request;
    if (!MomentFieldsUsable(request)) {
        state_.Ask().Message(this, QString::fromLatin1(kDateRangeMessage));
        return false;
    }
    const MoonOfRequest moon = computeMoonOfRequest(request, state_.engine);
    if (!moon.ok || !std::isfinite(moon.moon)) {
        state_.Ask().Message(
            this, moon.ok ? QStringLiteral("The Moon of this moment cannot be computed.") : Q(moon.message));
        return false;
    }
    const MoonStar star = MoonStarOf(state_.tables, moon.moon);
    MatchPerson& person = optGirl_->isChecked() ? girl_ : boy_;
    person.name = request.name + " " + request.lastName;
    person.date = request.day + "/" + request.month + "/" + request.year;
    person.time = request.hour + ":" + request.minute + "  " + (request.am ? "AM" : "PM");
    person.nakshatra = star.nakshatra;
    person.rasi = star.rasi;
    person.rasiNumber = star.rasiNumber;
    person.nakshatraNumber = star.nakshatraNumber;
    person.moon = moon.moon;
    person.request = request;
    person.dosha = MangalDoshaOf(moon.mars, moon.ascendant, moon.moon, moon.venus);
    ShowPerson(optGirl_->isChecked());
    return true;
}

void FrmMarriageMatchPoints::ShowPerson(bool girl) {
    const DisplayLanguage lang(state_.uiLanguage());
    const MatchPerson& p = girl ? girl_ : boy_;
    const PersonBoxes& boxes = girl ? girlBoxes_ : boyBoxes_;
    boxes.name->setText(Q(p.name));
    boxes.date->setText(Q(p.date));
    boxes.time->setText(Q(p.time));
    SetTextBoxText(boxes.nakshatra, p.nakshatra, lang);
    SetTextBoxText(boxes.rasi, p.rasi, lang);
    const bool hasSign = p.rasiNumber >= 1 && p.rasiNumber <= 12;
    boxes.symbol->setText(
        hasSign ? GlyphText(state_.tables.signGlyphs[static_cast<std::size_t>(p.rasiNumber)]) : QString());
    for (QLineEdit* box : {boxes.name, boxes.date, boxes.time, boxes.nakshatra, boxes.rasi})
        box->setCursorPosition(0);
}

bool FrmMarriageMatchPoints::ShowMatchPoints() {
    // 1.
    if (girl_.nakshatra.empty()) {
        state_.Ask().Message(this, QString::fromLatin1(kMsgGirlDetails));
        return false;
    }
    if (boy_.nakshatra.empty()) {
        state_.Ask().Message(this, QString::fromLatin1(kMsgBoyDetails));
        return false;
    }
    // 2. The segments from the sign and star numbers kept at Accept, so a
    // language switched since then scores the same.
    const auto segmentOf = [](const MatchPerson& p) { return starSegment(p.rasiNumber, p.nakshatraNumber); };
    // 3.
    const int points = matchPoints(table_, segmentOf(girl_), segmentOf(boy_));
    txtMatchPoints_->setText(QString::number(points));
    ShowKootas(ScoreKootas(segmentOf(girl_), segmentOf(boy_)));
    // 4. follows the box (UpdateVerdict).
    UpdateVerdict();
    const bool hindi = state_.IsHindi();
    lblGirlDosha_->setText(QStringLiteral("Girl: ") + Q(MangalDoshaText(girl_.dosha, boy_.dosha, hindi)));
    lblBoyDosha_->setText(QStringLiteral("Boy: ") + Q(MangalDoshaText(boy_.dosha, girl_.dosha, hindi)));
    lblGirlDosha_->show();
    lblBoyDosha_->show();
    return true;
}

void FrmMarriageMatchPoints::UpdateVerdict() {
    const QString text = txtMatchPoints_->text().trimmed();
    if (text.isEmpty()) return;  // Accept empties the box and hides the line itself
    const double value = std::clamp(NumberValue(S(text)), -1.0, 99.0);
    const bool good = isRecommendable(static_cast<int>(value));
    const QColor colour = VbColour(good ? kBlue : kRed);
    SetTextColour(txtMatchPoints_, colour);
    SetTextColour(lblVerdict_, colour);
    lblVerdict_->setText(QString::fromLatin1(good ? kRecommendable : kNotRecommendable));
    lblVerdict_->show();
}

void FrmMarriageMatchPoints::ShowKootas(const KootaScores& scores) {
    kootas_ = scores;
    const bool shown = scores.Total() > 0.0 || !txtMatchPoints_->text().isEmpty();
    for (int k = 0; k < kKootaCount; ++k)
        grdKootas_->item(k, 1)->setText(shown ? PointsText(scores.points[static_cast<std::size_t>(k)])
                                              : QString());
    grdKootas_->item(kKootaCount, 1)->setText(shown ? PointsText(scores.Total()) : QString());
}

bool FrmMarriageMatchPoints::Print(PrintTarget target) {
    if (!state_.dialogs) return false;
    QStringList header;
    const EngineChoice engine = state_.engine;
    if (!girl_.nakshatra.empty()) header << QStringLiteral("Girl: ") + ChartHeaderText(girl_.request, engine);
    if (!boy_.nakshatra.empty()) header << QStringLiteral("Boy: ") + ChartHeaderText(boy_.request, engine);
    header << PrintedLine(state_);
    return PrintWindowImage(this, state_.Ask(), target, header);
}

void FrmMarriageMatchPoints::Back() {
    close();
    state_.ShowMainWindow();
}

void FrmMarriageMatchPoints::reject() {
    // Escape acts as Back, as in every window that is left by Back.
    Back();
}

void FrmMarriageMatchPoints::closeEvent(QCloseEvent* event) {
    // Not QDialog's own handler: that one calls reject(), which closes here.
    event->accept();
}

}  // namespace orvik
