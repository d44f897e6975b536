#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "chart/compute.h"
#include "chart/summary.h"
#include "store/requests.h"
#include "ui/app_state.h"
#include "ui/chart_pictures.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/main/main_window.h"
#include "ui/main/zone_line.h"
#include "ui/request_panel.h"
#include "ui/window_kit.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// A stored request reads back "05" as "5", and "+5:30" as it was typed.
bool FrmDataSheet::SameChart(const ChartRequest& a, const ChartRequest& b) {
    if (a.name != b.name || a.lastName != b.lastName || a.place != b.place) return false;
    const ReadRequestResult x = ReadRequest(a);
    const ReadRequestResult y = ReadRequest(b);
    return x.ok && y.ok && x.day == y.day && x.month == y.month && x.year == y.year &&
           x.localTime == y.localTime && x.universalTime == y.universalTime && x.zone == y.zone &&
           x.longitude == y.longitude && x.latitude == y.latitude && x.method == y.method &&
           x.chartType == y.chartType && x.kpNumber == y.kpNumber;
}

PreparedRequest FrmDataSheet::Prepare(bool lookUpKpNumber) const {
    PrepareSettings settings;
    settings.loadPlace = false;  // the boxes hold the place the user chose
    // The zone boxes hold the zone database's values unless the user typed
    // them, clicked "Day Light", set them otherwise or loaded a stored request.
    settings.offsetGiven = settings.daylightGiven = !zoneLine_->BoxesHoldZoneDatabase();
    settings.kpNumberGiven = !lookUpKpNumber;
    settings.storedKpNumberForEveryChart = true;
    return PrepareRequest(state_.db.get(), RequestFromControls(), settings);
}

bool FrmDataSheet::CheckFields() {
    if (!state_.db) return true;  // the pipeline says there is no database
    return ShowRefusal(Prepare(false));
}

bool FrmDataSheet::ShowRefusal(const PreparedRequest& prepared) {
    using Refusal = PreparedRequest::Refusal;
    if (prepared.refusal != Refusal::Field && prepared.refusal != Refusal::PlaceNotInMaster) return true;
    const FieldProblem& problem = prepared.problem;
    state_.Ask().Message(this, Q(problem.message));
    QWidget* box = panel_->BoxOf(problem.field);
    if (box != nullptr) box->setFocus();
    return false;
}

// ---------------------------------------------------------------------------
// Accept

bool FrmDataSheet::ObtainKpNumber(PreparedRequest& prepared) {
    kpNumber_ = prepared.request.kpNumber;
    if (prepared.refusal != PreparedRequest::Refusal::NoKpNumber) return true;
    for (;;) {
        const std::optional<QString> answer = state_.Ask().Prompt(
            this, QString::fromLatin1(kKpNumberPrompt), QString::fromLatin1(kKpNumberTitle), QString());
        const KpNumberAnswer parsed = ParseKpNumberAnswer(answer.value_or(QString()));
        switch (parsed.kind) {
            case KpNumberAnswer::Kind::Abandon:
                return false;
            case KpNumberAnswer::Kind::OutOfRange:
                state_.Ask().Message(this, QString::fromLatin1(kMsgKpNumberRange));
                continue;
            case KpNumberAnswer::Kind::Accepted:
                kpNumber_ = parsed.number;
                prepared.request.kpNumber = parsed.number;
                prepared.refusal = PreparedRequest::Refusal::None;
                return true;
        }
    }
}

void FrmDataSheet::ApplyCommandStates(ChartType type, Method method) {
    // The divisional charts are drawn from whatever chart is shown.
    SetEnabled(command::Shodasavarga, method != Method::None);
    // A birth time is rectified; a question's moment is what it is.
    SetEnabled(command::Rectify, type == ChartType::Birth && method != Method::None);
    if (type == ChartType::KpHorary) {
        for (const char* n : {command::Ashtaka, command::Characteristics, command::Directions})
            SetEnabled(n, false);
        for (const char* n : {command::Significators, command::Ruling, command::Aspects, command::Dasha})
            SetEnabled(n, true);
        return;
    }
    const bool birth = type == ChartType::Birth;
    SetEnabled(command::Characteristics, birth);
    if (!birth) SetEnabled(command::Directions, false);
    auto set = [&](bool ashtaka, bool ruling, bool signif, bool dasha, bool aspects) {
        SetEnabled(command::Ashtaka, ashtaka);
        SetEnabled(command::Ruling, ruling);
        SetEnabled(command::Significators, signif);
        SetEnabled(command::Dasha, dasha);
        SetEnabled(command::Aspects, aspects);
        if (birth) SetEnabled(command::Directions, aspects);
    };
    switch (method) {
        case Method::Vedic:
        case Method::Ramana:
            set(true, false, false, true, false);
            break;
        case Method::KP:
            set(false, true, true, true, true);
            break;
        case Method::Western:
            set(false, false, false, false, true);
            break;
        case Method::None:
            break;
    }
}

bool FrmDataSheet::Accept() {
    AdoptTypedPlace();
    // The picture and the lists of another request go before anything else,
    // so that a refusal never leaves them beside these details.
    if (shownRequest_ && !SameChart(*shownRequest_, RequestFromControls())) ClearChart();
    // Nothing is computed from a field no chart can be cast from.
    std::optional<PreparedRequest> prepared;
    if (state_.db) {
        prepared = Prepare(true);
        if (!ShowRefusal(*prepared)) return false;
        if (!ConfirmTypedZone(prepared->request)) return false;
    }
    // 1. (Chart is enabled once there is a chart to show.)
    cmdSave_->show();
    SetEnabled(command::Language, true);
    SetEnabled(command::Notes, false);
    // 2.
    if (!prepared || !ObtainKpNumber(*prepared)) return false;
    // 3.-5.
    if (SelectedChartType() == ChartType::KpHorary) optKP_->setChecked(true);
    ApplyCommandStates(SelectedChartType(), SelectedMethod());
    // 6.
    const bool computed = CastChart(*prepared);
    ShowEngine();
    if (computed)
        SetEnabled(command::Chart, true);
    else if (!showsChart())
        DisableChartCommands();
    // 7. Notes belong to the chart on show: none after a failed Accept that
    // left nothing shown (the session still holds the previous chart, and
    // the notes window would take that one's key under these details).
    if (state_.db && showsChart())
        SetEnabled(command::Notes, RequestRowExists(*state_.db, panel_->boxes().name->currentText(),
                                                    panel_->boxes().lastName->text()));
    return computed;
}

bool FrmDataSheet::ConfirmTypedZone(const ChartRequest& r) {
    if (!placeMissing_) return true;  // the place master's data
    const std::optional<OffsetMeaning> far = ZoneFarFromSolarTime(r);
    if (!far) return true;
    const OffsetMeaning& meaning = *far;
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(Q(r.place), meaning.longitude.Text(), meaning.offsetText)
                            .arg(r.daylight);
    if (confirmedZones_.contains(key)) return true;
    if (!state_.Ask().Confirm(this, OffsetQuestion(meaning))) {
        panel_->boxes().text2->setFocus();
        return false;
    }
    confirmedZones_.insert(key);
    return true;
}

bool FrmDataSheet::CastChart() { return CastChart(Prepare(false)); }

bool FrmDataSheet::CastChart(const PreparedRequest& prepared) {
    const AcceptResult result = state_.Accept(prepared);
    if (!result.ok) {
        // The window shows no chart for these details: it does not say that
        // the previous one is kept, which is not on show.
        QString message = Q(result.message);
        const QString kept = QString::fromLatin1(kChartKept);
        if (!showsChart() && message.endsWith(kept))
            message = message.left(message.size() - kept.size()) + QString::fromLatin1(kNoChartShown);
        state_.Ask().Message(this, message);
        if (result.refused) panel_->boxes().name->setFocus();
        return false;
    }
    QApplication::restoreOverrideCursor();
    ShowResult(result);
    // The chart in hand is this window's own again.
    state_.chartStale = false;
    return true;
}

void FrmDataSheet::ShowResult(const AcceptResult& result) {
    const NameTables& names = state_.tables;
    const DisplayLanguage lang(names.uiLanguage);
    ApplyLanguageToControls();

    ChartPicture north = BuildNorthSummary(state_.chart, names);
    for (int house : result.markers.mars) LightAspectMarker(north, planet::Mars, house);
    for (int house : result.markers.jupiter) LightAspectMarker(north, planet::Jupiter, house);
    for (int house : result.markers.saturn) LightAspectMarker(north, planet::Saturn, house);
    picNorth_->setModel(north);
    picSouth_->setModel(
        BuildSouthSummary(state_.chart, names, panel_->boxes().name->currentText().toStdString()));

    list1_->clear();
    list2_->clear();
    const QFont listFont = ListFont(lang, 14, result.dashaBold);
    list1_->setFont(listFont);
    list2_->setFont(listFont);
    for (const std::string& line : result.running) list1_->addItem(DisplayText(line, lang));
    for (const std::string& line : result.subPeriods) list2_->addItem(DisplayText(line, lang));
    // The walk has ended: both lists start at their first line.
    list1_->setCurrentRow(0);
    list2_->setCurrentRow(0);
    SizeDashaLists();

    picWest_->setModel(BuildWesternSummary(state_.chart, names));
    shownRequest_ = RequestFromControls();
}

// The upper list holds the title and the running line; the lower one the
// nine sub-periods under their title: both tall enough for all their lines
// in the font of the language.
void FrmDataSheet::SizeDashaLists() {
    auto rowsHeight = [](QListWidget* list, int rows) {
        const int row = list->count() > 0
                            ? std::max(list->sizeHintForRow(0), QFontMetrics(list->font()).height())
                            : QFontMetrics(list->font()).lineSpacing() + 2;
        return rows * row + 2 * list->frameWidth() + 4;
    };
    list1_->setFixedHeight(rowsHeight(list1_, 2));
    list2_->setMinimumHeight(rowsHeight(list2_, 10));
}

void FrmDataSheet::ClearChart() {
    picNorth_->clear();
    picSouth_->clear();
    picWest_->clear();
    list1_->clear();
    list2_->clear();
    shownRequest_.reset();
    DisableChartCommands();
}

void FrmDataSheet::DisableChartCommands() {
    for (const char* n :
         {command::Chart, command::Ruling, command::Dasha, command::Significators, command::Characteristics,
          command::Ashtaka, command::Aspects, command::Directions, command::Shodasavarga, command::Rectify})
        SetEnabled(n, false);
}

void FrmDataSheet::ApplyLanguageToControls() {
    const NameTables& names = state_.tables;
    const DisplayLanguage lang(names.uiLanguage);
    // The Hindi captions, with their keys in brackets, are wider: less
    // padding keeps every command on the bar.
    menuBar()->setStyleSheet(menuBarStyle_ + (lang.isHindi()
                                                  ? QStringLiteral("QMenuBar::item { padding: 3px 0px; }")
                                                  : QStringLiteral("QMenuBar::item { padding: 3px 2px; }")));
    SetLabelFont(label27_, lang);
    label27_->setText(DisplayText(AspectLegend(names), lang));
    const QFont listFont = ListFont(lang, 14, false);
    list1_->setFont(listFont);
    list2_->setFont(listFont);
    for (QListWidget* list : {list1_, list2_}) DrawInColumns(list, lang.isHindi());
    SizeDashaLists();
    // The Characteristics captions are plain text in either language.
    auto caption = [this](const char* name, const std::string& text) {
        if (QAction* a = RequireCommand(name)) a->setText(Q(text));
    };
    caption(command::SunMoon, names.mnuSun);
    caption(command::Jupiter, names.mnuJupiter);
    caption(command::Venus, names.mnuVenus);
    caption(command::Saturn, names.mnuSaturn);
    caption(command::Ascendant, names.mnuAscendent);
}

}  // namespace orvik
