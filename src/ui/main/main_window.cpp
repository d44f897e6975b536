#include "ui/main/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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
#include <QSettings>
#include <QVBoxLayout>
#include <optional>

#include "chart/compute.h"
#include "ui/app_state.h"
#include "ui/chart_pictures.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/main/about_window.h"
#include "ui/main/help_window.h"
#include "ui/main/zone_line.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/request_panel.h"
#include "ui/translation.h"
#include "ui/window_kit.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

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

}  // namespace

FrmDataSheet::FrmDataSheet(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName("frmDataSheet");
    setWindowTitle("ORVIK");
    qApp->installEventFilter(new HelpKey(this));
    BuildControls();
    BuildMenus();
    Connect();
    zoneLine_ = new ZoneLine(
        state_, *panel_, [this] { return RequestFromControls(); }, this);
    state_.showMainWindow = [this] {
        show();
        raise();
        activateWindow();
    };
    state_.currentRequest = [this] { return RequestFromControls(); };
    state_.placesChanged = [this] { RefillPlaces(); };
    state_.endProgram = [this] { Exit(); };
    state_.acceptAt = [this](const QDateTime& local) {
        panel_->ShowMoment(local);
        zoneLine_->MomentSetByUser();
        show();
        raise();
        activateWindow();
        return Accept();
    };
    ShowEngine();
    RunLoadingSteps();
}

FrmDataSheet::~FrmDataSheet() {
    state_.showMainWindow = nullptr;
    state_.currentRequest = nullptr;
    state_.placesChanged = nullptr;
    state_.endProgram = nullptr;
    state_.acceptAt = nullptr;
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
    panel_ = new RequestPanel(state_, {}, this);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    columns->addLayout(left, 0);
    left->addWidget(BuildNameFrame(central));
    QGroupBox* dateFrame = panel_->BuildDateFrame(central);
    cmdNow_ = new QPushButton("Now", dateFrame);
    cmdNow_->setObjectName("cmdNow");
    cmdNow_->setToolTip("Fill in the date and time of this moment");
    auto* dateGrid = static_cast<QGridLayout*>(dateFrame->layout());
    dateGrid->addWidget(cmdNow_, 0, 3);
    // The moment Now filled in, at the place, with the clocks' zone.
    lblNowAt_ = new WrappedLabel(dateFrame);
    lblNowAt_->setObjectName("lblNowAt");
    lblNowAt_->hide();
    dateGrid->addWidget(lblNowAt_, dateGrid->rowCount(), 0, 1, dateGrid->columnCount());
    left->addWidget(dateFrame);
    left->addWidget(panel_->BuildPlaceFrame(central));
    const RequestPanel::Boxes& b = panel_->boxes();
    b.ns->setCurrentIndex(-1);
    b.ns->setEditText("North");
    left->addLayout(BuildOptionFrames(central));
    left->addLayout(BuildButtons(central));
    // The engine the next Accept computes with.
    lblEngine_ = new WrappedLabel(central);
    lblEngine_->setObjectName("lblEngine");
    left->addWidget(lblEngine_);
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
    panel_->BuildNameBoxes(nameFrame);
    const RequestPanel::Boxes& b = panel_->boxes();
    // "Name / Question" is shown as a hint in the empty box, so the user types
    // straight into it; Accept refuses an empty name as it refuses the hint.
    b.name->setEditText(QString());
    b.name->lineEdit()->setPlaceholderText(QString::fromLatin1(kNamePlaceholder));
    b.name->setMinimumContentsLength(24);
    nameGrid->addWidget(new QLabel("First", nameFrame), 0, 0);
    nameGrid->addWidget(b.name, 0, 1, 1, 2);
    nameGrid->addWidget(new QLabel("Last", nameFrame), 1, 0);
    nameGrid->addWidget(b.lastName, 1, 1);
    nameGrid->addWidget(b.eminent, 1, 2);
    nameGrid->setColumnStretch(1, 1);
    return nameFrame;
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
    for (QPushButton* b : {cmdAccept_, cmdEdit_, cmdSave_}) {
        StyleColourButton(b, {.padding = 5, .sidePadding = 14, .greyWhenDisabled = true});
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
    // The engine and Rahu's node, each a choice of two, kept for the user.
    style->addSeparator();
    auto* engines = new QActionGroup(this);
    for (QAction* a : {addCommand(style, command::EngineBuiltIn, "Engine: &Built-in"),
                       addCommand(style, command::EnginePrecise, "Engine: &Precise (Swiss Ephemeris)")}) {
        a->setCheckable(true);
        engines->addAction(a);
    }
    style->addSeparator();
    auto* nodes = new QActionGroup(this);
    for (QAction* a : {addCommand(style, command::NodeMean, "Rahu: &Mean node"),
                       addCommand(style, command::NodeTrue, "Rahu: &True node")}) {
        a->setCheckable(true);
        nodes->addAction(a);
    }
    // Western stays enabled: the wheel is drawn for every chart, so all three styles are offered.
    QMenu* language = addMenu(command::Language, "&Language");
    addCommand(language, command::English, "&English");
    addCommand(language, command::Hindi, "&Hindi");
    addCommand(bar, command::Dasha, "&Dasha");
    addCommand(bar, command::Significators, "Sig&nificators");
    addCommand(bar, command::Ephemeris, "E&phimeris");
    addCommand(bar, command::Ruling, "&Ruling");
    addCommand(bar, command::Rectify, "Recti&fy");
    mnuCharecteristics_ = addMenu(command::Characteristics, "Charec&teristics");
    addCommand(mnuCharecteristics_, command::SunMoon, "Sun && Moon");
    addCommand(mnuCharecteristics_, command::Jupiter, "&Jupiter");
    addCommand(mnuCharecteristics_, command::Venus, "Ve&nus");
    addCommand(mnuCharecteristics_, command::Saturn, "Sa&turn");
    addCommand(mnuCharecteristics_, command::Ascendant, "As&cendent");
    addCommand(bar, command::Ashtaka, "Ashta&kavarga");
    addCommand(bar, command::Shodasavarga, "Shodasa&varga");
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
    on(command::EngineBuiltIn, [this] { ChooseEngine(EngineKind::BuiltIn, state_.engine.trueNode); });
    on(command::EnginePrecise, [this] { ChooseEngine(EngineKind::Precise, state_.engine.trueNode); });
    on(command::NodeMean, [this] { ChooseEngine(state_.engine.kind, false); });
    on(command::NodeTrue, [this] { ChooseEngine(state_.engine.kind, true); });
    on(command::English, [this] { SetLanguage(kEnglish); });
    on(command::Hindi, [this] { SetLanguage(kHindi); });
    on(command::Dasha, [this] { OpenNamedWindow(window::Dasha); });
    on(command::Significators, [this] { OpenNamedWindow(window::Signify); });
    on(command::Ephemeris, [this] { OpenNamedWindow(window::Ephemeris); });
    on(command::Ruling, [this] { OpenNamedWindow(window::Ruling); });
    on(command::Rectify, [this] { OpenNamedWindow(window::Rectify); });
    on(command::SunMoon, [this] { OpenNamedWindow(window::SunSign); });
    on(command::Jupiter, [this] { OpenReading("Jupiter.txt", planet::Jupiter); });
    on(command::Venus, [this] { OpenReading("Venus.txt", planet::Venus); });
    on(command::Saturn, [this] { OpenReading("Saturn.txt", planet::Saturn); });
    on(command::Ascendant, [this] { OpenReading("Ascendent.txt", 0); });
    on(command::Ashtaka, [this] { OpenNamedWindow(window::Ashtaka); });
    on(command::Shodasavarga, [this] { OpenNamedWindow(window::Shodasavarga); });
    on(command::Match, [this] { OpenNamedWindow(window::Match); });
    on(command::Notes, [this] { OpenNamedWindow(window::Notes); });
    on(command::Help, [this] { HelpWindow::Open(this); });
    on(command::Aspects, [this] { OpenNamedWindow(window::Aspects); });
    on(command::Directions, [this] { OpenNamedWindow(window::Directions); });
    on(command::Knowhow, [this] { OpenNamedWindow(window::Knowhow); });
    on(command::Print, [this] { PrintWindow(); });
    on(command::About, [this] {
        auto* about =
            new FrmAbout(this, state_.db ? state_.db->path() : QString(), EngineText(state_.engine));
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->show();
    });
    on(command::Password, [this] { PassWord(); });
    on(command::Exit, [this] { Exit(); });

    connect(cmdAccept_, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { Save(); });
    // cmdEdit ("Modify Chart") has no action of its own: the fields are edited
    // in place and Accept computes them again.
    const RequestPanel::Boxes& b = panel_->boxes();
    connect(b.name, &QComboBox::textActivated, this, [this](const QString& name) {
        if (!loading_) LoadRequestNamed(name);
    });
    connect(b.place, &QComboBox::textActivated, this, [this](const QString& place) {
        if (!loading_) LoadPlaceNamed(place);
    });
    connect(panel_, &RequestPanel::placeChosen, this, [this](const QString& place) {
        if (loading_) return;
        if (LoadPlaceNamed(place)) zoneLine_->PlacePicked();
    });
    connect(b.place->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!loading_) PlaceTyped(text);
    });
    connect(cmdNow_, &QPushButton::clicked, this, [this] { FillNow(); });
    // The line says what Now filled in until the moment or the place changes.
    for (QComboBox* box : {b.day, b.month, b.year, b.hour, b.minute, b.place}) {
        connect(box, &QComboBox::textActivated, lblNowAt_, &QLabel::hide);
        if (box->lineEdit() != nullptr)
            connect(box->lineEdit(), &QLineEdit::textEdited, lblNowAt_, &QLabel::hide);
    }
    for (QRadioButton* option : {b.am, b.pm})
        connect(option, &QRadioButton::clicked, lblNowAt_, &QLabel::hide);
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
    panel_->FillNumberLists();
    panel_->boxes().am->setChecked(true);
    // 4. Commands that need a chart start disabled; Save appears after Accept.
    for (const char* name :
         {command::Aspects, command::Directions, command::Notes, command::Characteristics, command::Chart,
          command::Significators, command::Language, command::Dasha, command::Shodasavarga, command::Rectify})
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
    LoadPlaceNamed(panel_->boxes().place->currentText());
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
    menuBarStyle_ = menuBar()->styleSheet();
    menuBar()->setStyleSheet(menuBarStyle_ + QStringLiteral("QMenuBar::item { padding: 3px 2px; }"));
    // 12.
    SetEnabled(command::Ruling, false);
    SetEnabled(command::Ashtaka, false);
}

void FrmDataSheet::Activate() {
    // Only a chart this window shows is recomputed; nothing is cast before an
    // Accept.
    if (!panel_->boxes().name->currentText().isEmpty() && state_.chartStale && showsChart()) {
        CastChart();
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
// Menu commands

// The user's settings are ~/.config/Orvik/Orvik.conf.
EngineChoice FrmDataSheet::SavedEngine() {
    const QSettings settings(QStringLiteral("Orvik"), QStringLiteral("Orvik"));
    EngineChoice choice;
    choice.kind = settings.value(QStringLiteral("engine/kind")).toString() == QLatin1String("precise")
                      ? EngineKind::Precise
                      : EngineKind::BuiltIn;
    choice.trueNode = settings.value(QStringLiteral("engine/node")).toString() == QLatin1String("true");
    return choice;
}

void FrmDataSheet::ChooseEngine(EngineKind kind, bool trueNode) {
    state_.engine.kind = kind;
    state_.engine.trueNode = trueNode;
    QSettings settings(QStringLiteral("Orvik"), QStringLiteral("Orvik"));
    settings.setValue(QStringLiteral("engine/kind"),
                      kind == EngineKind::Precise ? QStringLiteral("precise") : QStringLiteral("builtin"));
    settings.setValue(QStringLiteral("engine/node"),
                      trueNode ? QStringLiteral("true") : QStringLiteral("mean"));
    ShowEngine();
}

QString FrmDataSheet::EngineText(const EngineChoice& engine) { return orvik::EngineText(engine); }

void FrmDataSheet::ShowEngine() {
    RequireCommand(command::EngineBuiltIn)->setChecked(state_.engine.kind == EngineKind::BuiltIn);
    RequireCommand(command::EnginePrecise)->setChecked(state_.engine.kind == EngineKind::Precise);
    RequireCommand(command::NodeMean)->setChecked(!state_.engine.trueNode);
    RequireCommand(command::NodeTrue)->setChecked(state_.engine.trueNode);
    // The node belongs to the precise engine.
    for (const char* n : {command::NodeMean, command::NodeTrue})
        RequireCommand(n)->setEnabled(state_.engine.kind == EngineKind::Precise);
    QString text = EngineText(state_.engine);
    if (showsChart() && state_.chart.engine == EngineKind::Precise && state_.chart.moshier)
        text += QStringLiteral("; no ephemeris file covers this date: Moshier's model was used");
    lblEngine_->SetText(text);
}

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
    UseHindiTexts(language == kHindi);
    ApplyLanguageToControls();
    // Redrawn in the new language; with no chart shown there is nothing to
    // redraw, and nothing is computed before an Accept.
    if (showsChart()) CastChart();
}

void FrmDataSheet::PrintWindow() {
    PrintWindowImage(this, state_.Ask(), PrintTarget::Printer, PrintHeader(state_));
}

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
    // An entry that is not stored is not given up without asking; one that
    // cannot be stored keeps the window as it is.
    if (HasUnsavedEntry()) {
        const QString name = panel_->boxes().name->currentText().trimmed();
        if (state_.Ask().Confirm(this, QString::fromLatin1(kAskSaveEntry).arg(name)) && !Save()) return;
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
