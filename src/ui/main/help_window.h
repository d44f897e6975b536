#pragma once
// The help window: the HTML help pages shipped inside the program, with a
// list of contents and Back, Forward and Home.
#include <QMainWindow>
#include <QStringList>
#include <QUrl>

class QListWidget;
class QTextBrowser;
class QAction;

namespace orvik {

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a page by file name ("index.html", "kp_terms.html#sublord").
    void ShowPage(const QString& page);
    // The file name of the page on show.
    QString CurrentPage() const;
    QTextBrowser* browser() const { return browser_; }

    // File names of the pages in the contents, in order; the first is Home.
    static QStringList Pages();
    // The resource URL of a page.
    static QUrl PageUrl(const QString& page);

    // The Help command: shows the one help window of the program (creating it
    // the first time), on the page given, raised and active.
    static HelpWindow* Open(QWidget* parent = nullptr, const QString& page = QStringLiteral("index.html"));

    // The page that tells of a window (by its objectName, or that of the
    // window it belongs to); empty for one without a page.
    static QString PageOfWindow(const QWidget* window);

private:
    void SyncContents(const QUrl& url);

    QTextBrowser* browser_;
    QListWidget* contents_;
    QAction* back_;
    QAction* forward_;
    QAction* home_;
};

// F1 anywhere in the program: the help window on the page of the window that
// has the keyboard focus. Installed on the application by the main window,
// whose child it is; the help window opens as the main window's.
class HelpKey : public QObject {
    Q_OBJECT
public:
    explicit HelpKey(QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mainWindow_;
};

}  // namespace orvik
