/*
 * Shows help pages compiled into the program as Qt resources: a contents list built from the page
 * table beside a text browser, with Back, Forward, Home and Close on a toolbar. Choosing an entry
 * goes through ShowPage, and the browser's source-changed signal feeds SyncContents, which moves
 * the list selection to match links followed inside pages. HelpKey, an application-wide event
 * filter, turns a bare F1 into Open on the page mapped from the focused widget's top-level window.
 * Open keeps a single help window in a static guarded pointer and builds a new one only after the
 * last was deleted on close.
 */
#include "ui/main/help_window.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <algorithm>
#include <utility>

#include "ui/colours.h"
#include "ui/translation.h"
#include "ui/window_placement.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so the call is wrapped here at global scope.
static void InitHelpResources() { Q_INIT_RESOURCE(help); }

namespace orvik {

namespace {

// `file` is the resource file name kept as item data; `title` is translated for display.
struct PageEntry {
    const char* file;
    const char* title;
};

// The contents, in reading order.
constexpr PageEntry kPages[] = {
    {"index.html", "Welcome to Orvik"},
    {"entering_a_chart.html", "Entering a chart"},
    {"chart_types_and_methods.html", "Chart types and methods"},
    {"main_window.html", "The main window"},
    {"chart_view.html", "The chart window"},
    {"kp_terms.html", "KP terms used in Orvik"},
    {"significators_and_ruling.html", "Significators and ruling planets"},
    {"rectify.html", "Birth-time rectification"},
    {"dasha.html", "Vimshottari dasha"},
    {"vedic_windows.html", "Divisional charts, Ashtakavarga and Match"},
    {"western_windows.html", "Aspects and directions"},
    {"readings_and_knowhow.html", "Characteristics and Knowhow"},
    {"other_windows.html", "Ephemeris, notes, places, login and printing"},
    {"data_and_files.html", "Where the data lives"},
};

// The pages of the interface language: the Hindi ones sit in hi/, under the
// same names and anchors.
QString Prefix() {
    // Evaluated on each call, so every URL built afterwards follows the interface language in use.
    return HindiTextsInUse() ? QStringLiteral("qrc:/help/hi/") : QStringLiteral("qrc:/help/");
}

// The page of each window, by its objectName.
constexpr std::pair<const char*, const char*> kWindowPages[] = {
    {"frmDataSheet", "main_window.html"},
    {"frmChart", "chart_view.html"},
    {"frmDisplay", "chart_view.html"},
    {"frmSignify", "significators_and_ruling.html#significators"},
    {"frmRP", "significators_and_ruling.html#ruling"},
    {"frmRectify", "rectify.html#window"},
    {"frmDasha", "dasha.html"},
    {"frmAshtaka", "vedic_windows.html#ashtakavarga"},
    {"frmShodasavarga", "vedic_windows.html#shodasavarga"},
    {"frmMarriageMatchPoints", "vedic_windows.html#match"},
    {"frmAspects", "western_windows.html#aspects"},
    {"frmAspects2", "western_windows.html#directions"},
    {"frmEphimeris", "other_windows.html#ephemeris"},
    {"frmNotes", "other_windows.html#notes"},
    {"frmPlace", "other_windows.html#places"},
    {"frmLogin", "other_windows.html#login"},
    {"frmPrint", "other_windows.html#printing"},
    {"frmSunSign", "readings_and_knowhow.html#sunsign"},
    {"frmVenus", "readings_and_knowhow.html#readings"},
    {"Keywords", "readings_and_knowhow.html#knowhow"},
    {"frmAbout", "index.html"},
};

}  // namespace

QStringList HelpWindow::Pages() {
    QStringList out;
    // Same order as kPages; the first entry serves as Home.
    for (const auto& p : kPages) out << QString::fromLatin1(p.file);
    return out;
}

// A page may carry an anchor such as "#ruling", which QUrl keeps as the fragment.
QUrl HelpWindow::PageUrl(const QString& page) { return QUrl(Prefix() + page); }

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent) {
    InitHelpResources();
    setObjectName("frmHelp");
    setWindowTitle(QStringLiteral("Orvik Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    ApplyWindowBackground(this);

    contents_ = new QListWidget(this);
    contents_->setObjectName("lstContents");
    for (const auto& p : kPages) {
        // The untranslated file name rides in Qt::UserRole, so SyncContents can match pages
        // whatever the display language.
        auto* item = new QListWidgetItem(Tr(QString::fromLatin1(p.title)), contents_);
        item->setData(Qt::UserRole, QString::fromLatin1(p.file));
    }

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("txtHelp");
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);  // web links go to the system's browser
    // Search paths let relative links and images inside a page resolve in the same language
    // folder.
    browser_->setSearchPaths({HindiTextsInUse() ? QStringLiteral(":/help/hi") : QStringLiteral(":/help")});

    auto* split = new QSplitter(this);
    split->addWidget(contents_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    // The contents pane is as wide as its longest title, so none is cut.
    const int contentsWidth = contents_->sizeHintForColumn(0) + 2 * contents_->frameWidth() + 8;
    contents_->setMinimumWidth(contentsWidth);
    // The two panes split 900 px, the minimum window width set below.
    split->setSizes({contentsWidth, 900 - contentsWidth});
    split->setCollapsible(0, false);
    setCentralWidget(split);

    auto* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName("tbHelp");
    bar->setMovable(false);
    back_ = bar->addAction(QStringLiteral("&Back"), browser_, &QTextBrowser::backward);
    back_->setObjectName("actBack");
    back_->setShortcut(QKeySequence::Back);
    forward_ = bar->addAction(QStringLiteral("&Forward"), browser_, &QTextBrowser::forward);
    forward_->setObjectName("actForward");
    forward_->setShortcut(QKeySequence::Forward);
    home_ = bar->addAction(QStringLiteral("&Home"), this, [this] { ShowPage(Pages().first()); });
    home_->setObjectName("actHome");
    auto* close = bar->addAction(QStringLiteral("&Close"), this, &QWidget::close);
    close->setObjectName("actClose");
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    // Both start disabled; the browser's availability signals below enable them as history builds
    // up.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::SyncContents);
    // Both activation and a single click open the page; ShowPage ignores the repeat when both fire
    // for one item.
    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toString()); });
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toString()); });
    // At least 900 px wide, wider when the contents need more than 260 px.
    resize(std::max(900, contentsWidth + 640), 640);
    ShowPage(Pages().first());
}

void HelpWindow::ShowPage(const QString& page) {
    // Setting the source the browser already shows is skipped.
    if (browser_->source() == PageUrl(page)) return;
    browser_->setSource(PageUrl(page));
}

namespace {

// Strips the language folder; "/help/hi/" is tried first because "/help/" is its prefix, so
// "/help/hi/dasha.html" gives "dasha.html". path() excludes the fragment, so an anchored page
// still matches its contents entry; an unknown path comes back whole.
QString PageOf(const QUrl& url) {
    QString path = url.path();
    for (const QLatin1String folder : {QLatin1String("/help/hi/"), QLatin1String("/help/")})
        if (path.startsWith(folder)) return path.mid(folder.size());
    return path;
}

}  // namespace

QString HelpWindow::CurrentPage() const { return PageOf(browser_->source()); }

// Called as a new page is set, before the browser reports it as its source.
void HelpWindow::SyncContents(const QUrl& url) {
    const QString page = PageOf(url);
    for (int i = 0; i < contents_->count(); ++i) {
        if (contents_->item(i)->data(Qt::UserRole).toString() == page) {
            // List signals are held off while the row changes; a page not in the contents leaves
            // the selection as it was.
            QSignalBlocker block(contents_);
            contents_->setCurrentRow(i);
            return;
        }
    }
}

QString HelpWindow::PageOfWindow(const QWidget* window) {
    // A message box or a pop-up has the page of the window it belongs to.
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        const QWidget* top = w->window();
        for (const auto& [name, page] : kWindowPages)
            if (top->objectName() == QLatin1String(name)) return QString::fromLatin1(page);
        w = top;
    }
    return {};
}

HelpKey::HelpKey(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow) {}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    // Non-key events pass through untouched.
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only F1 with no modifier is taken; Shift+F1 and the like go on as usual.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // F1 inside the help window, or on an object that is not a widget, is left alone.
    if (!widget || widget->window()->objectName() == QLatin1String("frmHelp")) return false;
    const QString page = HelpWindow::PageOfWindow(widget);
    // A window with no page lets the key go on to its normal handling.
    if (page.isEmpty()) return false;
    HelpWindow::Open(mainWindow_, page);
    // Returning true consumes the key press once help is shown.
    return true;
}

HelpWindow* HelpWindow::Open(QWidget* parent, const QString& page) {
    // The guarded pointer becomes null when the window is deleted on close, so the next call
    // builds a fresh one; later `parent` arguments are ignored while one exists.
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow(parent);
        // Brought back from maximised, it fits the screen, centred on the
        // main window.
        if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
            window->resize(window->size().boundedTo(screen->availableGeometry().size() * 9 / 10));
        CentreOnWindow(window, parent);
    }
    // The requested page is shown even when the window already existed.
    window->ShowPage(page);
    window->showMaximized();
    window->raise();
    window->activateWindow();
    // Focus goes to the browser so keys scroll the page at once.
    window->browser()->setFocus();
    return window;
}

}  // namespace orvik
