#include "ui/main/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <tuple>

#include "chart/compute.h"
#include "chart/summary.h"
#include "store/requests.h"
#include "ui/app_state.h"
#include "ui/chart_pictures.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/main/about_window.h"
#include "ui/main/help_window.h"
#include "ui/main/zone_line.h"
#include "ui/printing.h"
#include "zodiac/name_tables.h"

namespace orvik {

// The places whose names contain the typed text, best first: the name
// itself, then the names that begin with it, then the others, each group in
// the list's own order ("London" offers London before East London).
class PlaceMatches : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetTyped(const QString& typed) {
        typed_ = typed.trimmed();
        invalidate();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (typed_.isEmpty()) return true;
        return sourceModel()->index(row, 0, parent).data().toString().contains(typed_, Qt::CaseInsensitive);
    }
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override {
        const int rankA = Rank(a.data().toString());
        const int rankB = Rank(b.data().toString());
        return rankA != rankB ? rankA < rankB : a.row() < b.row();
    }

private:
    int Rank(const QString& name) const {
        if (name.compare(typed_, Qt::CaseInsensitive) == 0) return 0;
        if (name.startsWith(typed_, Qt::CaseInsensitive)) return 1;
        return 2;
    }
    QString typed_;
};

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

QComboBox* MakeCombo(QWidget* parent, const char* name, bool editable = true) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(editable);
    // Typing never adds entries to a list; a typed value is used as it stands.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

void FillNumbers(QComboBox* combo, int from, int to) {
    QStringList items;
    for (int i = from; i <= to; ++i) items << QString::number(i);
    combo->addItems(items);
    combo->setCurrentIndex(0);
}

// Shows `text` in a combo: its list entry when there is one, else as typed text.
void SetComboText(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else if (combo->isEditable()) {
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
}

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    return label;
}

QRadioButton* MakeOption(const char* name, const QString& caption, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    return option;
}

// The place of the three chart pictures. The pictures keep their shape
// within whatever height is left beside the request, rather than asking for
// the height of their width (which would make the window as tall as it is
// wide and push the dasha lists off a short screen).
class PictureArea : public QWidget {
public:
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return false; }
};

// The same chart under the same name and place: the two requests are read
// alike (a stored request reads back "05" as "5", "+5:30" as it was typed).
bool SameChart(const ChartRequest& a, const ChartRequest& b) {
    if (a.name != b.name || a.lastName != b.lastName || a.place != b.place) return false;
    const ReadRequestResult x = ReadRequest(a);
    const ReadRequestResult y = ReadRequest(b);
    return x.ok && y.ok && x.day == y.day && x.month == y.month && x.year == y.year &&
           x.localTime == y.localTime && x.universalTime == y.universalTime && x.zone == y.zone &&
           x.longitude == y.longitude && x.latitude == y.latitude && x.method == y.method &&
           x.chartType == y.chartType && x.kpNumber == y.kpNumber;
}

}  // namespace

FrmDataSheet::FrmDataSheet(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName("frmDataSheet");
    setWindowTitle("ORVIK");
    BuildControls();
    BuildMenus();
    Connect();
    zoneLine_ = new ZoneLine(
        state_,
        {cmbPlace_, cmbDay_, cmbMon_, cmbYear_, cmbHour_, cmbMin_, optAM_, optPM_, text2_, text3_,
         chkDaylight_},
        [this] { return RequestFromControls(); }, this);
    state_.showMainWindow = [this] {
        show();
        raise();
        activateWindow();
    };
    state_.currentRequest = [this] { return RequestFromControls(); };
    state_.placesChanged = [this] { RefillPlaces(); };
    state_.endProgram = [this] { Exit(); };
    RunLoadingSteps();
}

FrmDataSheet::~FrmDataSheet() {
    state_.showMainWindow = nullptr;
    state_.currentRequest = nullptr;
    state_.placesChanged = nullptr;
    state_.endProgram = nullptr;
}

// ---------------------------------------------------------------------------
// Building

void FrmDataSheet::BuildControls() {
    // The whole content scrolls when the screen is shorter or narrower than
    // the window wants (a laptop at twice the scale), so Accept and the
    // options are always within reach.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("scrollArea");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    setCentralWidget(scroll);
    auto* central = new QWidget(scroll);
    central->setObjectName("centralArea");
    scroll->setWidget(central);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(8, 6, 8, 6);
    columns->setSpacing(10);

    // Left: the request.
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    columns->addLayout(left, 0);
    left->addWidget(BuildNameFrame(central));
    left->addWidget(BuildDateFrame(central));
    left->addWidget(BuildPlaceFrame(central));
    left->addLayout(BuildOptionFrames(central));
    left->addLayout(BuildButtons(central));
    left->addStretch(1);

    // Right: the chart summary.
    columns->addLayout(BuildSummary(central), 1);

    resize(1120, 740);
}

// Name, last name and the Eminent mark.
QWidget* FrmDataSheet::BuildNameFrame(QWidget* parent) {
    auto* nameFrame = new QGroupBox("Name", parent);
    nameFrame->setObjectName("fraName");
    auto* nameGrid = new QGridLayout(nameFrame);
    cmbFname_ = MakeCombo(nameFrame, "cmbFname");
    // "Name / Question" is shown as a hint in the empty box, so the user types
    // straight into it; Accept refuses an empty name as it refuses the hint.
    cmbFname_->setEditText(QString());
    cmbFname_->lineEdit()->setPlaceholderText(QString::fromLatin1(kNamePlaceholder));
    cmbFname_->setMinimumContentsLength(24);
    cmbFname_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    txtLast_ = new QLineEdit(nameFrame);
    txtLast_->setObjectName("txtLast");
    optEminent_ = new QCheckBox("Eminent", nameFrame);
    optEminent_->setObjectName("optEminent");
    nameGrid->addWidget(Caption("First", nameFrame), 0, 0);
    nameGrid->addWidget(cmbFname_, 0, 1, 1, 2);
    nameGrid->addWidget(Caption("Last", nameFrame), 1, 0);
    nameGrid->addWidget(txtLast_, 1, 1);
    nameGrid->addWidget(optEminent_, 1, 2);
    nameGrid->setColumnStretch(1, 1);
    return nameFrame;
}

// The moment: day, month, year, hour, minute, AM/PM, the zone and daylight.
QWidget* FrmDataSheet::BuildDateFrame(QWidget* parent) {
    auto* dateFrame = new QGroupBox("Date && Time", parent);
    dateFrame->setObjectName("fraDateTime");
    auto* dateGrid = new QGridLayout(dateFrame);
    cmbDay_ = MakeCombo(dateFrame, "cmbDay");
    cmbMon_ = MakeCombo(dateFrame, "cmbMon");
    cmbYear_ = MakeCombo(dateFrame, "cmbYear");
    cmbHour_ = MakeCombo(dateFrame, "cmbHour");
    cmbMin_ = MakeCombo(dateFrame, "cmbMin");
    optAM_ = MakeOption("optAM", "AM", dateFrame);
    optPM_ = MakeOption("optPM", "PM", dateFrame);
    auto* ampm = new QButtonGroup(dateFrame);
    ampm->addButton(optAM_);
    ampm->addButton(optPM_);
    text2_ = new QLineEdit(dateFrame);
    text2_->setObjectName("Text2");
    text2_->setMaxLength(4);
    text2_->setToolTip("Sign and hours of the time zone, for example +5");
    text3_ = new QLineEdit(dateFrame);
    text3_->setObjectName("Text3");
    text3_->setMaxLength(2);
    text3_->setToolTip("Minutes of the time zone");
    chkDaylight_ = new QCheckBox("Day Light", dateFrame);
    chkDaylight_->setObjectName("chkDaylight");
    dateGrid->addWidget(Caption("Day", dateFrame), 0, 0);
    dateGrid->addWidget(Caption("Month", dateFrame), 0, 1);
    dateGrid->addWidget(Caption("Year", dateFrame), 0, 2);
    dateGrid->addWidget(cmbDay_, 1, 0);
    dateGrid->addWidget(cmbMon_, 1, 1);
    dateGrid->addWidget(cmbYear_, 1, 2);
    dateGrid->addWidget(Caption("Hour", dateFrame), 2, 0);
    dateGrid->addWidget(Caption("Minutes", dateFrame), 2, 1);
    dateGrid->addWidget(cmbHour_, 3, 0);
    dateGrid->addWidget(cmbMin_, 3, 1);
    cmdNow_ = new QPushButton("Now", dateFrame);
    cmdNow_->setObjectName("cmdNow");
    cmdNow_->setToolTip("Fill in the date and time of this moment");
    dateGrid->addWidget(cmdNow_, 0, 3);
    auto* ampmRow = new QHBoxLayout;
    ampmRow->addWidget(optAM_);
    ampmRow->addWidget(optPM_);
    dateGrid->addLayout(ampmRow, 3, 2, 1, 2);
    auto* zoneRow = new QHBoxLayout;
    zoneRow->addWidget(Caption("Time Zone ", dateFrame));
    zoneRow->addWidget(text2_);
    zoneRow->addWidget(Caption(":", dateFrame));
    zoneRow->addWidget(text3_);
    zoneRow->addSpacing(12);
    zoneRow->addWidget(chkDaylight_);
    zoneRow->addStretch(1);
    text2_->setFixedWidth(48);
    text3_->setFixedWidth(36);
    dateGrid->addLayout(zoneRow, 4, 0, 1, 4);
    return dateFrame;
}

// The place, its state and country and its coordinates.
QWidget* FrmDataSheet::BuildPlaceFrame(QWidget* parent) {
    auto* placeFrame = new QGroupBox("Place", parent);
    placeFrame->setObjectName("fraPlace");
    auto* placeGrid = new QGridLayout(placeFrame);
    cmbPlace_ = MakeCombo(placeFrame, "cmbPlace");
    cmbPlace_->setToolTip("Select place ");
    cmbPlace_->setMaxVisibleItems(20);
    // Thousands of places: size the box by a fixed length, not by its entries,
    // and let typing find a place by any part of its name.
    cmbPlace_->setMinimumContentsLength(20);
    cmbPlace_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    placeMatches_ = new PlaceMatches(cmbPlace_);
    placeMatches_->setSourceModel(cmbPlace_->model());
    placeMatches_->sort(0);
    auto* completer = new QCompleter(placeMatches_, cmbPlace_);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(20);
    cmbPlace_->setCompleter(completer);
    txtState_ = new QLineEdit(placeFrame);
    txtState_->setObjectName("txtState");
    txtCont_ = new QLineEdit(placeFrame);
    txtCont_->setObjectName("txtCont");
    cmbLongDeg_ = MakeCombo(placeFrame, "cmbLongDeg");
    cmbLongMin_ = MakeCombo(placeFrame, "cmbLongMin");
    cmbEW_ = MakeCombo(placeFrame, "cmbEW");
    cmbLatDeg_ = MakeCombo(placeFrame, "cmbLatDeg");
    cmbLatMin_ = MakeCombo(placeFrame, "cmbLatMin");
    cmbNS_ = MakeCombo(placeFrame, "cmbNS");
    cmbEW_->addItems({"E", "W"});
    cmbNS_->addItems({"N", "S"});
    cmbNS_->setCurrentIndex(-1);
    cmbNS_->setEditText("North");
    placeGrid->addWidget(Caption("Select Place", placeFrame), 0, 0);
    placeGrid->addWidget(cmbPlace_, 0, 1, 1, 3);
    placeGrid->addWidget(Caption("State", placeFrame), 1, 0);
    placeGrid->addWidget(txtState_, 1, 1, 1, 3);
    placeGrid->addWidget(Caption("Country", placeFrame), 2, 0);
    placeGrid->addWidget(txtCont_, 2, 1, 1, 3);
    placeGrid->addWidget(Caption("Deg", placeFrame), 3, 1);
    placeGrid->addWidget(Caption("Min", placeFrame), 3, 2);
    placeGrid->addWidget(Caption("Longititude", placeFrame), 4, 0);
    placeGrid->addWidget(cmbLongDeg_, 4, 1);
    placeGrid->addWidget(cmbLongMin_, 4, 2);
    placeGrid->addWidget(cmbEW_, 4, 3);
    placeGrid->addWidget(Caption("Latitude", placeFrame), 5, 0);
    placeGrid->addWidget(cmbLatDeg_, 5, 1);
    placeGrid->addWidget(cmbLatMin_, 5, 2);
    placeGrid->addWidget(cmbNS_, 5, 3);
    placeGrid->setColumnStretch(1, 1);
    placeGrid->setColumnStretch(2, 1);
    placeGrid->setColumnStretch(3, 1);
    return placeFrame;
}

// Type of chart and method of prediction, side by side.
QLayout* FrmDataSheet::BuildOptionFrames(QWidget* parent) {
    auto* optionsRow = new QHBoxLayout;
    auto* typeFrame = new QGroupBox("Type of Chart", parent);
    typeFrame->setObjectName("fraChartType");
    auto* typeBox = new QVBoxLayout(typeFrame);
    optBirth_ = MakeOption("optBirth", "Birth Chart", typeFrame);
    optHorary_ = MakeOption("optHorary", "Horary", typeFrame);
    optKPhorary_ = MakeOption("optKPhorary", "KP Horary ", typeFrame);
    typeBox->addWidget(optBirth_);
    typeBox->addWidget(optHorary_);
    typeBox->addWidget(optKPhorary_);
    auto* methodFrame = new QGroupBox("Method of Prediction", parent);
    methodFrame->setObjectName("fraMethod");
    auto* methodBox = new QGridLayout(methodFrame);
    optVedic_ = MakeOption("optVedic", "Vedic", methodFrame);
    optKP_ = MakeOption("optKP", "KP ", methodFrame);
    optWestern_ = MakeOption("optWestern", "Western", methodFrame);
    optRamana_ = MakeOption("optRamana", "Ramana", methodFrame);
    methodBox->addWidget(optVedic_, 0, 0);
    methodBox->addWidget(optKP_, 0, 1);
    methodBox->addWidget(optWestern_, 1, 0);
    methodBox->addWidget(optRamana_, 1, 1);
    optionsRow->addWidget(typeFrame);
    optionsRow->addWidget(methodFrame);
    return optionsRow;
}

// Accept, Modify Chart and Save.
QLayout* FrmDataSheet::BuildButtons(QWidget* parent) {
    auto* buttons = new QHBoxLayout;
    cmdAccept_ = new QPushButton("&Accept", parent);
    cmdAccept_->setObjectName("cmdAccept");
    cmdAccept_->setDefault(true);
    cmdEdit_ = new QPushButton("&Modify Chart", parent);
    cmdEdit_->setObjectName("cmdEdit");
    cmdSave_ = new QPushButton("&Save", parent);
    cmdSave_->setObjectName("cmdSave");
    const QString buttonStyle =
        QStringLiteral(
            "QPushButton { background-color: %1; color: black; border: 1px solid #7a7a9a; border-radius: 3px;"
            " padding: 5px 14px; } QPushButton:pressed { background-color: %2; }"
            " QPushButton:disabled { color: #808080; }")
            .arg(VbColour(kMenuColour).name(), VbColour(kMenuColour).darker(115).name());
    for (QPushButton* b : {cmdAccept_, cmdEdit_, cmdSave_}) {
        b->setStyleSheet(buttonStyle);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    return buttons;
}

// The chart pictures in one place (one shown at a time), the aspect legend
// and the two dasha lists.
QLayout* FrmDataSheet::BuildSummary(QWidget* parent) {
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    auto* pictureArea = new PictureArea(parent);
    pictureArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* pictures = new QGridLayout(pictureArea);
    pictures->setContentsMargins(0, 0, 0, 0);
    picNorth_ = new NorthChart(pictureArea);
    picNorth_->setObjectName("picNorth");
    picSouth_ = new SouthChart(pictureArea);
    picSouth_->setObjectName("picSouth");
    picWest_ = new WesternWheel(pictureArea);
    picWest_->setObjectName("picWest");
    for (QWidget* p : std::initializer_list<QWidget*>{picNorth_, picSouth_, picWest_}) {
        p->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        pictures->addWidget(p, 0, 0);
    }
    right->addWidget(pictureArea, 1);
    label27_ = new QLabel(parent);
    label27_->setObjectName("Label27");
    label27_->setWordWrap(true);
    {
        QPalette pal = label27_->palette();
        pal.setColor(QPalette::WindowText, Qt::blue);
        label27_->setPalette(pal);
    }
    right->addWidget(label27_);
    list1_ = new QListWidget(parent);
    list1_->setObjectName("List1");
    {
        QPalette pal = list1_->palette();
        pal.setColor(QPalette::Text, Qt::red);
        list1_->setPalette(pal);
    }
    list2_ = new QListWidget(parent);
    list2_->setObjectName("List2");
    list2_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    right->addWidget(list1_);
    right->addWidget(list2_);
    return right;
}

void FrmDataSheet::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    auto addCommand = [this](QWidget* where, const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        where->addAction(action);
        return action;
    };
    auto addMenu = [bar](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        return menu;
    };

    QMenu* master = addMenu(command::Master, "Master");
    addCommand(master, command::Place, "Place");
    master->addSeparator();
    addCommand(master, command::Remove, "Remove");
    addCommand(bar, command::Chart, "&Chart");
    QMenu* style = addMenu(command::Style, "St&yle");
    for (QAction* a :
         {addCommand(style, command::North, "&North "), addCommand(style, command::South, "&South"),
          addCommand(style, command::West, "&Western")})
        a->setCheckable(true);
    // Western stays enabled: the wheel is drawn for every chart, so all three styles are offered.
    QMenu* language = addMenu(command::Language, "&Language");
    addCommand(language, command::English, "&English");
    addCommand(language, command::Hindi, "&Hindi");
    addCommand(bar, command::Dasha, "&Dasha");
    addCommand(bar, command::Significators, "Sig&nificators");
    addCommand(bar, command::Ephemeris, "E&phimeris");
    addCommand(bar, command::Ruling, "&Ruling");
    mnuCharecteristics_ = addMenu(command::Characteristics, "Charec&teristics");
    addCommand(mnuCharecteristics_, command::SunMoon, "Sun && Moon");
    addCommand(mnuCharecteristics_, command::Jupiter, "&Jupiter");
    addCommand(mnuCharecteristics_, command::Venus, "Ve&nus");
    addCommand(mnuCharecteristics_, command::Saturn, "Sa&turn");
    addCommand(mnuCharecteristics_, command::Ascendant, "As&cendent");
    addCommand(bar, command::Ashtaka, "Ashta&kavarga");
    addCommand(bar, command::Match, "Matc&h");
    addCommand(bar, command::Notes, "N&otes");
    addCommand(bar, command::Help, "Help");
    addCommand(bar, command::Aspects, "Asp&ects");
    addCommand(bar, command::Directions, "D&irections");
    addCommand(bar, command::Knowhow, "Kno&whow");
    addCommand(bar, command::Print, "Print");
    addCommand(bar, command::About, "A&bout");
    addCommand(bar, command::Password, "PassWord");
    addCommand(bar, command::Exit, "E&xit");
}

QAction* FrmDataSheet::command(const QString& objectName) const { return findChild<QAction*>(objectName); }

QAction* FrmDataSheet::RequireCommand(const char* name) const {
    QAction* action = command(QLatin1String(name));
    if (action == nullptr) qCritical("The main window has no command named \"%s\".", name);
    return action;
}

void FrmDataSheet::SetEnabled(const char* name, bool on) {
    if (QAction* a = RequireCommand(name)) a->setEnabled(on);
}

void FrmDataSheet::Connect() {
    auto on = [this](const char* name, auto slot) {
        if (QAction* a = RequireCommand(name)) connect(a, &QAction::triggered, this, slot);
    };
    on(command::Place, [this] { OpenNamedWindow(window::Place); });
    on(command::Remove, [this] { RemoveCurrent(); });
    on(command::Chart, [this] { OpenNamedWindow(window::Chart); });
    on(command::North, [this] { ApplyStyle(Style::North); });
    on(command::South, [this] { ApplyStyle(Style::South); });
    on(command::West, [this] { ApplyStyle(Style::Western); });
    on(command::English, [this] { SetLanguage(kEnglish); });
    on(command::Hindi, [this] { SetLanguage(kHindi); });
    on(command::Dasha, [this] { OpenNamedWindow(window::Dasha); });
    on(command::Significators, [this] { OpenNamedWindow(window::Signify); });
    on(command::Ephemeris, [this] { OpenNamedWindow(window::Ephemeris); });
    on(command::Ruling, [this] { OpenNamedWindow(window::Ruling); });
    on(command::SunMoon, [this] { OpenNamedWindow(window::SunSign); });
    on(command::Jupiter, [this] { OpenReading("Jupiter.txt", planet::Jupiter); });
    on(command::Venus, [this] { OpenReading("Venus.txt", planet::Venus); });
    on(command::Saturn, [this] { OpenReading("Saturn.txt", planet::Saturn); });
    on(command::Ascendant, [this] { OpenReading("Ascendent.txt", 0); });
    on(command::Ashtaka, [this] { OpenNamedWindow(window::Ashtaka); });
    on(command::Match, [this] { OpenNamedWindow(window::Match); });
    on(command::Notes, [this] { OpenNamedWindow(window::Notes); });
    on(command::Help, [this] { HelpWindow::Open(this); });
    on(command::Aspects, [this] { OpenNamedWindow(window::Aspects); });
    on(command::Directions, [this] { OpenNamedWindow(window::Directions); });
    on(command::Knowhow, [this] { OpenNamedWindow(window::Knowhow); });
    on(command::Print, [this] { PrintWindow(); });
    on(command::About, [this] {
        auto* about = new FrmAbout(this, state_.db ? state_.db->path() : QString());
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->show();
    });
    on(command::Password, [this] { PassWord(); });
    on(command::Exit, [this] { Exit(); });

    connect(cmdAccept_, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { Save(); });
    // cmdEdit ("Modify Chart") has no action of its own: the fields are edited
    // in place and Accept computes them again.
    connect(cmbFname_, &QComboBox::textActivated, this, [this](const QString& name) {
        if (!loading_) LoadRequestNamed(name);
    });
    connect(cmbPlace_, &QComboBox::textActivated, this, [this](const QString& place) {
        if (!loading_) LoadPlaceNamed(place);
    });
    connect(cmbPlace_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!loading_) PlaceTyped(text);
    });
    connect(cmdNow_, &QPushButton::clicked, this, [this] { FillNow(); });
    connect(optBirth_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !loading_) ListRequestsOf(ChartType::Birth);
    });
    connect(optHorary_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !loading_) ListRequestsOf(ChartType::Horary);
    });
    connect(optKPhorary_, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked || loading_) return;
        optKP_->setChecked(true);
        ListRequestsOf(ChartType::KpHorary);
    });
    connect(optKP_, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked) return;
        SetEnabled(command::Ashtaka, false);
        // Ruling reads the chart tables: not before a chart is shown.
        SetEnabled(command::Ruling, showsChart());
    });
    // The picture and the dasha lists open their windows whenever they show
    // a chart, whatever the menu commands' states.
    for (ChartPictureWidget* picture : std::initializer_list<ChartPictureWidget*>{picNorth_, picSouth_}) {
        connect(picture, &ChartPictureWidget::clicked, this, [this] {
            if (showsChart()) OpenNamedWindow(window::Chart);
        });
    }
    for (QListWidget* list : {list1_, list2_}) {
        connect(list, &QListWidget::itemDoubleClicked, this, [this] {
            if (showsChart()) OpenNamedWindow(window::Dasha);
        });
    }
}

// ---------------------------------------------------------------------------
// Loading and activation

void FrmDataSheet::RunLoadingSteps() {
    loading_ = true;
    // 1. At the top of the screen, no larger than the screen (the content
    // scrolls inside).
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const int frame = std::max(0, frameGeometry().height() - geometry().height());
        resize(std::min(width(), area.width()), std::min(height(), area.height() - frame));
        move(area.left() + std::max(0, (area.width() - width()) / 2), area.top());
    }
    // 2. The number lists, each showing its first entry.
    for (auto [combo, from, to] :
         {std::tuple{cmbDay_, 1, 31}, std::tuple{cmbMon_, 1, 12}, std::tuple{cmbYear_, 1900, 2100},
          std::tuple{cmbLongDeg_, 0, 179}, std::tuple{cmbLatDeg_, 0, 79}, std::tuple{cmbLongMin_, 0, 59},
          std::tuple{cmbLatMin_, 0, 59}, std::tuple{cmbHour_, 1, 12}, std::tuple{cmbMin_, 0, 59}}) {
        combo->clear();
        FillNumbers(combo, from, to);
    }
    optAM_->setChecked(true);
    // 4. Commands that need a chart start disabled; Save appears after Accept.
    for (const char* name : {command::Aspects, command::Directions, command::Notes, command::Characteristics,
                             command::Chart, command::Significators, command::Language, command::Dasha})
        SetEnabled(name, false);
    cmdSave_->hide();
    // 5. The aspect legend.
    ApplyLanguageToControls();
    // 6. Birth chart, KP method, North style.
    optBirth_->setChecked(true);
    optKP_->setChecked(true);
    ApplyStyle(Style::North);
    state_.chartStyle = QStringLiteral("North");
    SetEnabled(command::Ashtaka, false);
    // 7. The places.
    RefillPlaces();
    loading_ = false;
    // 8. The stored birth requests (loads the first one).
    ListRequestsOf(ChartType::Birth);
    // 9. The place now shown.
    LoadPlaceNamed(cmbPlace_->currentText());
    // 10. No chart until Accept.
    ClearChart();
    // 11. Colours.
    ApplyWindowBackground(this);
    SetMenuColour(menuBar());
    // Twenty commands share the bar: a condensed face and narrow padding keep
    // every one of them on it at the window's width.
    QFont menuFont = menuBar()->font();
    menuFont.setFamilies({"Tahoma", "DejaVu Sans Condensed", "DejaVu Sans"});
    if (menuFont.pointSizeF() > 8.5) menuFont.setPointSizeF(8.5);
    menuBar()->setFont(menuFont);
    menuBar()->setStyleSheet(menuBar()->styleSheet() +
                             QStringLiteral("QMenuBar::item { padding: 3px 4px; }"));
    // 12.
    SetEnabled(command::Ruling, false);
    SetEnabled(command::Ashtaka, false);
}

void FrmDataSheet::RefillPlaces() {
    const QString shown = cmbPlace_->currentText();
    QStringList places;
    QString error;
    if (state_.db && !state_.db->FillListFromTable("place", "place", places, &error))
        state_.Ask().Message(this, QStringLiteral("The list of places could not be read: %1.").arg(error));
    places.sort(Qt::CaseInsensitive);
    const bool wasLoading = loading_;
    loading_ = true;
    cmbPlace_->clear();
    cmbPlace_->addItems(places);
    SetComboText(cmbPlace_, shown);
    loading_ = wasLoading;
}

void FrmDataSheet::Activate() {
    // Only a chart this window shows is recomputed; nothing is cast before an
    // Accept.
    if (!cmbFname_->currentText().isEmpty() && state_.chartStale && showsChart()) {
        ComputeChart();
        state_.chartStale = false;
    }
    if (state_.chartStyle == QLatin1String("North")) ApplyStyle(Style::North);
    if (state_.chartStyle == QLatin1String("South")) ApplyStyle(Style::South);
}

void FrmDataSheet::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void FrmDataSheet::showEvent(QShowEvent* event) {
    if (reloadOnShow_) {
        reloadOnShow_ = false;
        RunLoadingSteps();
    }
    QMainWindow::showEvent(event);
}

void FrmDataSheet::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, as Exit does.
    if (!exiting_) Exit();
    event->accept();
}

// ---------------------------------------------------------------------------
// The request in the controls

ChartType FrmDataSheet::SelectedChartType() const {
    if (optKPhorary_->isChecked()) return ChartType::KpHorary;
    if (optHorary_->isChecked()) return ChartType::Horary;
    return ChartType::Birth;
}

Method FrmDataSheet::SelectedMethod() const {
    if (optVedic_->isChecked()) return Method::Vedic;
    if (optKP_->isChecked()) return Method::KP;
    if (optWestern_->isChecked()) return Method::Western;
    if (optRamana_->isChecked()) return Method::Ramana;
    return Method::None;
}

ChartRequest FrmDataSheet::RequestFromControls() const {
    ChartRequest r;
    r.name = S(cmbFname_->currentText());
    r.lastName = S(txtLast_->text());
    r.day = S(cmbDay_->currentText());
    r.month = S(cmbMon_->currentText());
    r.year = S(cmbYear_->currentText());
    r.hour = S(cmbHour_->currentText());
    r.minute = S(cmbMin_->currentText());
    r.am = optAM_->isChecked();
    r.pm = optPM_->isChecked();
    r.daylight = chkDaylight_->isChecked();
    r.place = S(cmbPlace_->currentText());
    r.state = S(txtState_->text());
    r.country = S(txtCont_->text());
    r.longDeg = S(cmbLongDeg_->currentText());
    r.longMin = S(cmbLongMin_->currentText());
    r.ew = S(cmbEW_->currentText());
    r.latDeg = S(cmbLatDeg_->currentText());
    r.latMin = S(cmbLatMin_->currentText());
    r.ns = S(cmbNS_->currentText());
    // The zone follows the two zone boxes: what the place filled in, or what
    // the user typed over it.
    // Both boxes empty: no zone at all (Accept asks for one).
    const QString signHours = text2_->text().trimmed();
    const QString minutes = text3_->text().trimmed();
    const QString offset =
        signHours.isEmpty() && minutes.isEmpty() ? QString() : JoinOffset(signHours, minutes);
    r.gmtOffset = S(offset);
    r.zone = SplitOffset(offset).zone;
    r.optBirth = optBirth_->isChecked();
    r.optHorary = optHorary_->isChecked();
    r.optKPhorary = optKPhorary_->isChecked();
    r.optVedic = optVedic_->isChecked();
    r.optKP = optKP_->isChecked();
    r.optWestern = optWestern_->isChecked();
    r.optRamana = optRamana_->isChecked();
    r.eminent = optEminent_->isChecked();
    r.kpNumber = kpNumber_;
    return r;
}

void FrmDataSheet::SetPlaceFields(const ChartRequest& r) {
    const bool wasLoading = loading_;
    loading_ = true;
    SetComboText(cmbPlace_, Q(r.place));
    loading_ = wasLoading;
    loadedPlace_ = Q(r.place);
    txtState_->setText(Q(r.state));
    txtCont_->setText(Q(r.country));
    SetComboText(cmbLongDeg_, Q(r.longDeg));
    SetComboText(cmbLongMin_, Q(r.longMin));
    SetComboText(cmbEW_, Q(r.ew));
    SetComboText(cmbLatDeg_, Q(r.latDeg));
    SetComboText(cmbLatMin_, Q(r.latMin));
    SetComboText(cmbNS_, Q(r.ns));
    const OffsetParts parts = SplitOffset(Q(r.gmtOffset));
    text2_->setText(parts.signHours);
    text3_->setText(parts.minutes);
}

void FrmDataSheet::SetRequestFields(const ChartRequest& r) {
    txtLast_->setText(Q(r.lastName));
    SetComboText(cmbDay_, Q(r.day));
    SetComboText(cmbMon_, Q(r.month));
    SetComboText(cmbYear_, Q(r.year));
    SetComboText(cmbHour_, Q(r.hour));
    SetComboText(cmbMin_, Q(r.minute));
    if (r.am)
        optAM_->setChecked(true);
    else
        optPM_->setChecked(true);
    chkDaylight_->setChecked(r.daylight);
    optEminent_->setChecked(r.eminent);
    kpNumber_ = r.kpNumber;
    SetPlaceFields(r);
}

// ---------------------------------------------------------------------------
// Stored requests and places

void FrmDataSheet::ListRequestsOf(ChartType type) {
    if (!state_.db) return;
    QString error;
    const QStringList names = ListRequests(*state_.db, type, &error);
    if (!error.isEmpty())
        state_.Ask().Message(this, QStringLiteral("The stored names could not be read: %1.").arg(error));
    const QString typed = cmbFname_->currentText();
    const bool wasLoading = loading_;
    loading_ = true;
    cmbFname_->clear();
    cmbFname_->addItems(names);
    if (names.isEmpty()) {
        // Nothing stored of this type: whatever was typed stays in the box.
        cmbFname_->setCurrentIndex(-1);
        cmbFname_->setEditText(typed);
    } else {
        cmbFname_->setCurrentIndex(0);
    }
    loading_ = wasLoading;
    if (!names.isEmpty()) LoadRequestNamed(names.first());
}

void FrmDataSheet::LoadRequestNamed(const QString& name) {
    cmdSave_->hide();
    for (const char* n :
         {command::Chart, command::Ruling, command::Dasha, command::Significators, command::Characteristics})
        SetEnabled(n, false);
    if (optVedic_->isChecked()) SetEnabled(command::Ashtaka, false);
    if (!state_.db) return;
    ChartRequest r = RequestFromControls();
    if (!LoadRequest(*state_.db, name, SelectedChartType(), r)) return;
    // The picture of another chart never stays beside these details.
    if (shownRequest_ && !SameChart(*shownRequest_, r)) ClearChart();
    SetRequestFields(r);
    ChartRequest probe;
    placeMissing_ = !LoadPlace(*state_.db, Q(r.place), probe);
    zoneLine_->RequestLoaded();
}

bool FrmDataSheet::LoadPlaceNamed(const QString& place) {
    if (!state_.db) return false;
    ChartRequest r = RequestFromControls();
    placeMissing_ = !LoadPlace(*state_.db, place, r);
    r.place = S(place);
    if (!placeMissing_) SetPlaceFields(r);
    return !placeMissing_;
}

void FrmDataSheet::PlaceTyped(const QString& text) {
    placeMatches_->SetTyped(text);
    if (loadedPlace_.isEmpty() || text.trimmed() == loadedPlace_) return;
    // Another name: nothing of the previous place is used for it.
    ClearPlaceFields();
}

void FrmDataSheet::ClearPlaceFields() {
    txtState_->clear();
    txtCont_->clear();
    for (QComboBox* box : {cmbLongDeg_, cmbLongMin_, cmbEW_, cmbLatDeg_, cmbLatMin_, cmbNS_}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    text2_->clear();
    text3_->clear();
    chkDaylight_->setChecked(false);
    loadedPlace_.clear();
    placeMissing_ = true;
    zoneLine_->PlaceTyped();
}

void FrmDataSheet::AdoptTypedPlace() {
    const QString typed = cmbPlace_->currentText().trimmed();
    if (!loadedPlace_.isEmpty() || typed.isEmpty()) return;
    for (const QWidget* own : std::initializer_list<const QWidget*>{cmbLongDeg_, cmbLatDeg_}) {
        if (!static_cast<const QComboBox*>(own)->currentText().trimmed().isEmpty()) return;
    }
    if (!text2_->text().trimmed().isEmpty()) return;
    const int index = cmbPlace_->findText(typed, Qt::MatchFixedString);  // letter case aside
    if (index < 0) return;
    const QString place = cmbPlace_->itemText(index);
    cmbPlace_->setCurrentIndex(index);
    if (LoadPlaceNamed(place)) zoneLine_->PlacePicked();
}

void FrmDataSheet::FillNow() {
    const QDateTime now = state_.Now();
    const QDate date = now.date();
    const QTime time = now.time();
    SetComboText(cmbDay_, QString::number(date.day()));
    SetComboText(cmbMon_, QString::number(date.month()));
    SetComboText(cmbYear_, QString::number(date.year()));
    // The 12-hour clock: 0:xx is 12 AM, 12:xx is 12 PM.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    SetComboText(cmbHour_, QString::number(hour12));
    SetComboText(cmbMin_, QString::number(time.minute()));
    if (time.hour() < 12)
        optAM_->setChecked(true);
    else
        optPM_->setChecked(true);
    // The zone of the place at this moment, when the place has a zone id.
    zoneLine_->MomentSetByUser();
}

PreparedRequest FrmDataSheet::Prepare(bool lookUpKpNumber) const {
    PrepareSettings settings;
    settings.loadPlace = false;  // the boxes hold the place the user chose
    // The zone boxes hold what the chart is cast with: the zone line fills
    // them from the zone database as the user picks the place and the moment.
    settings.offsetGiven = settings.daylightGiven = true;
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
    QWidget* box = nullptr;
    switch (problem.field) {
        case RequestField::Name:
            box = cmbFname_;
            break;
        case RequestField::Day:
            box = cmbDay_;
            break;
        case RequestField::Month:
            box = cmbMon_;
            break;
        case RequestField::Year:
            box = cmbYear_;
            break;
        case RequestField::Hour:
            box = cmbHour_;
            break;
        case RequestField::Minute:
            box = cmbMin_;
            break;
        case RequestField::Place:
            box = cmbPlace_;
            break;
        case RequestField::Zone:
            box = text2_;
            break;
        case RequestField::Longitude:
            box = cmbLongDeg_;
            break;
        case RequestField::Latitude:
            box = cmbLatDeg_;
            break;
        case RequestField::None:
            break;
    }
    if (box != nullptr) box->setFocus();
    return false;
}

void FrmDataSheet::Save() {
    if (!state_.db) return;
    // Nothing is stored that Accept would refuse.
    AdoptTypedPlace();
    if (!CheckFields()) return;
    const ChartRequest r = RequestFromControls();
    QString error;
    const StoreResult result = StoreRequest(*state_.db, r, &error);
    QString message = StoreMessage(result);
    if (result == StoreResult::Failed)
        message = QStringLiteral("The request could not be stored: %1.").arg(error);
    state_.Ask().Message(this, message);
    if (result != StoreResult::Stored) return;
    // Show the stored row as it reads back.
    const QString name = cmbFname_->currentText();
    ListRequestsOf(SelectedChartType());
    const bool wasLoading = loading_;
    loading_ = true;
    SetComboText(cmbFname_, name);
    loading_ = wasLoading;
    LoadRequestNamed(name);
}

void FrmDataSheet::RemoveCurrent() {
    if (!state_.db) return;
    if (!state_.Ask().Confirm(this, QString::fromLatin1(kMsgConfirmRemoval))) return;
    QString error;
    if (!RemoveRequest(*state_.db, RequestFromControls(), nullptr, &error))
        state_.Ask().Message(this, QStringLiteral("The request could not be removed: %1.").arg(error));
    ListRequestsOf(SelectedChartType());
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
    const bool computed = ComputeChart(*prepared);
    if (computed)
        SetEnabled(command::Chart, true);
    else if (!showsChart())
        DisableChartCommands();
    // 7.
    if (state_.db)
        SetEnabled(command::Notes, RequestRowExists(*state_.db, cmbFname_->currentText(), txtLast_->text()));
    return computed;
}

bool FrmDataSheet::ComputeChart() { return ComputeChart(Prepare(false)); }

bool FrmDataSheet::ComputeChart(const PreparedRequest& prepared) {
    const AcceptResult result = state_.Accept(prepared);
    if (!result.ok) {
        state_.Ask().Message(this, Q(result.message));
        if (result.refused) cmbFname_->setFocus();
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
    picSouth_->setModel(BuildSouthSummary(state_.chart, names, S(cmbFname_->currentText())));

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
    for (const char* n : {command::Chart, command::Ruling, command::Dasha, command::Significators,
                          command::Characteristics, command::Ashtaka, command::Aspects, command::Directions})
        SetEnabled(n, false);
}

void FrmDataSheet::ApplyLanguageToControls() {
    const NameTables& names = state_.tables;
    const DisplayLanguage lang(names.uiLanguage);
    SetLabelFont(label27_, lang);
    label27_->setText(DisplayText(AspectLegend(names), lang));
    const QFont listFont = ListFont(lang, 14, false);
    list1_->setFont(listFont);
    list2_->setFont(listFont);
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

// ---------------------------------------------------------------------------
// Menu commands

void FrmDataSheet::ApplyStyle(Style style) {
    command(command::North)->setChecked(style == Style::North);
    command(command::South)->setChecked(style == Style::South);
    command(command::West)->setChecked(style == Style::Western);
    picNorth_->setVisible(style == Style::North);
    picSouth_->setVisible(style == Style::South);
    picWest_->setVisible(style == Style::Western);
    // The Western wheel is shown here only; the shared style stays North or South.
    if (style == Style::North) state_.chartStyle = QStringLiteral("North");
    if (style == Style::South) state_.chartStyle = QStringLiteral("South");
}

void FrmDataSheet::SetLanguage(const std::string& language) {
    LoadNameTables(state_.tables, language);
    ApplyLanguageToControls();
    // Redrawn in the new language; with no chart shown there is nothing to
    // redraw, and nothing is computed before an Accept.
    if (showsChart()) ComputeChart();
}

void FrmDataSheet::PrintWindow() { PrintWindowImage(this, state_.Ask()); }

void FrmDataSheet::OpenNamedWindow(const QString& name, const WindowArgs& args) {
    if (!state_.HasWindow(name)) {
        // A command whose window this version does not have yet.
        state_.Ask().Message(this, QStringLiteral("This window is not available in this version of Orvik."));
        return;
    }
    state_.OpenWindow(name, this, args);
}

void FrmDataSheet::OpenReading(const char* file, int planetId) {
    WindowArgs args{{arg::ReadingFile, QString::fromLatin1(file)}};
    if (planetId != 0) args[arg::ReadingPlanet] = planetId;
    OpenNamedWindow(window::Reading, args);
}

void FrmDataSheet::PassWord() {
    if (!state_.HasWindow(window::Login)) {
        OpenNamedWindow(window::Login);  // says it is not available
        return;
    }
    // The login window shows this window again after a successful login,
    // which runs the loading steps anew.
    reloadOnShow_ = true;
    hide();
    state_.OpenWindow(window::Login, nullptr);
}

void FrmDataSheet::Exit() {
    if (exiting_) return;
    exiting_ = true;
    state_.CloseOpenedWindows();
    state_.db.reset();
    hide();
    QCoreApplication::quit();
}

}  // namespace orvik
