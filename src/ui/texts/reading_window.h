#pragma once
// What the two character-reading windows share: the note area at the top,
// the name and sign lines, the reading in a rich text box, the Print command
// and the colour button "&Back". The reading files are looked up in the
// data folder: beside the program, or the installed share/orvik/.
//
// `FrmSunSign` and `FrmVenus` build on it; each adds its menu commands and
// notes and chooses the file and key.
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "texts/knowhow.h"
#include "ui/printing.h"

class QAction;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace orvik {

class AppState;
class ReadingFile;

class ReadingWindow : public QMainWindow {
    Q_OBJECT
public:
    ~ReadingWindow() override;

    QLabel* nameLabel() const { return lblName_; }
    QLabel* signLabel() const { return lblSign_; }
    QTextEdit* readingBox() const { return rtbReading_; }

    // "&Print": the whole reading in the box's font (Verdana 12) with margins
    // of 30 points; nothing is printed for an empty reading. True when printed.
    bool Print(PrintTarget target = PrintTarget::Printer);
    // "&Back": closes the window and shows the main window.
    void Back();

    // The folder the reading files are read from.
    static QString ReadingFolder();

protected:
    ReadingWindow(AppState& state, QWidget* parent, const char* objectName, const QString& caption);

    // A command on the menu bar, before "&Print".
    QAction* AddMenuCommand(const char* objectName, const QString& caption);
    // The four commands "&Venus", "&Jupiter", "&Saturn" and "&Ascendent"
    // (mnuVenus, mnuJupiter, mnuSaturn, mnuAscendent), each calling `choose`
    // with its reading file and PlanetId (0 for the ascendant).
    void AddReadingCommands(const std::function<void(const QString& file, int planetId)>& choose);
    // A purple note label in the note area at the top.
    QLabel* AddNote(const char* objectName, const QString& text);
    // Colours the menu bar and sizes the window; called once the menus are in.
    void FinishSetUp();

    // Opens `file` in the reading folder (the previous file is closed), looks
    // up `key` and shows `prefix` + the reading. Not found: "Not found " in a
    // message box and an empty box. True when found.
    bool OpenAndShow(const QString& file, const std::string& key, const QString& prefix = {});
    // Shows a reading (stored single-byte text with CR LF line ends).
    void ShowCurrentRecord(const std::string& text, const QString& prefix = {});
    // A note beside the readings, in the interface language.
    QString NoteText(ReadingNote note) const;
    // The name line (the chart's name or question) and the sign line (stored
    // text of the interface language).
    void SetHeading(const std::string& signLine);

    bool event(QEvent* e) override;

    AppState& state_;

private:
    void CentreOnScreen();

    QVBoxLayout* notes_;
    QLabel* lblName_;
    QLabel* lblSign_;
    QTextEdit* rtbReading_;
    QPushButton* cmdBack_;
    QAction* mnuPrint_;
    std::unique_ptr<ReadingFile> file_;
    bool utf8_ = false;  // the file open is a Hindi one, in UTF-8
};

}  // namespace orvik
