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
#include "ui/vedic/match_window_look.h"
#include "zodiac/lookups.h"

namespace orvik {

using namespace match_look;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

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
