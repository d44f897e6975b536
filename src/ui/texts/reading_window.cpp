/*
 * Provides the base window for the reading screens. Its constructor lays out a note area, name and
 * sign labels, a plain-text reading box and a centred Back button, and puts Print and print-to-PDF
 * on the menu bar. Subclasses then add their own commands (inserted before Print) and notes, and
 * call FinishSetUp once. OpenAndShow checks the reading file with ReadingFileProblem (cached per
 * path), opens it as a ReadingFile, looks up the key and hands the record to ShowCurrentRecord.
 * The utf8_ flag set by OpenAndShow tells ShowCurrentRecord how to decode the record. Every
 * activation re-centres the window.
 */
#include "ui/texts/reading_window.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include "store/data_location.h"
#include "texts/knowhow.h"
#include "texts/reading_file.h"
#include "texts/reading_format.h"
#include "texts/readings.h"
#include "ui/app_state.h"
#include "ui/back_key.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/window_kit.h"

namespace orvik {

namespace {

constexpr quint32 kPurple = 0x00800080;
constexpr int kReadingPoints = 12;  // Verdana 12, on screen and on paper

// Labels draw their text in the WindowText palette role, so changing that role recolours only this
// widget.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

}  // namespace

ReadingWindow::ReadingWindow(AppState& state, QWidget* parent, const char* objectName, const QString& caption)
    : QMainWindow(parent), state_(state) {
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    ApplyWindowBackground(this);

    auto* central = new QWidget(this);
    central->setObjectName("centralArea");
    setCentralWidget(central);

    // Created without a parent; it becomes owned once it is added to the central layout below.
    // AddNote fills it, which puts every note above the name line.
    notes_ = new QVBoxLayout;
    notes_->setSpacing(6);

    lblName_ = new QLabel(central);
    lblName_->setObjectName("lblName");
    lblName_->setTextFormat(Qt::PlainText);
    {
        QFont font = EnglishFont(QStringLiteral("Tahoma"), 12);
        font.setBold(true);
        lblName_->setFont(font);
        SetTextColour(lblName_, Qt::blue);
    }
    lblSign_ = new QLabel(central);
    lblSign_->setObjectName("lblSign");
    lblSign_->setTextFormat(Qt::PlainText);

    rtbReading_ = new QTextEdit(central);
    rtbReading_->setObjectName("rtbReading");
    rtbReading_->setAcceptRichText(false);
    rtbReading_->setFont(EnglishFont(QStringLiteral("Verdana"), kReadingPoints));
    rtbReading_->setMinimumSize(660, 330);

    cmdBack_ = MakeColourButton(QStringLiteral("&Back"), QStringLiteral("cmdBack"), central);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdBack_);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(16, 10, 16, 12);
    layout->setSpacing(8);
    layout->addLayout(notes_);
    layout->addWidget(lblName_);
    layout->addWidget(lblSign_);
    // Stretch factor 1 gives the reading box all the extra height when the window grows.
    layout->addWidget(rtbReading_, 1);
    layout->addLayout(buttons);

    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    mnuPrint_ = bar->addAction(QStringLiteral("&Print"));
    mnuPrint_->setObjectName("mnuPrint");
    // The lambda drops triggered's checked flag and calls Print with its default target, the
    // printer.
    connect(mnuPrint_, &QAction::triggered, this, [this] { Print(); });
    QAction* printPdf = bar->addAction(PrintToPdfCaption());
    printPdf->setObjectName("mnuPrintPdf");
    connect(printPdf, &QAction::triggered, this, [this] { Print(PrintTarget::PdfFile); });
    connect(cmdBack_, &QPushButton::clicked, this, &ReadingWindow::Back);
    EscapeActsAsBack(this, cmdBack_);
}

ReadingWindow::~ReadingWindow() = default;

QString ReadingWindow::ReadingFolder() { return LocateData().dataFolder; }

QAction* ReadingWindow::AddMenuCommand(const char* objectName, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(objectName));
    // Each added command goes just before Print, so commands appear in the order they were added,
    // followed by Print and then the PDF item.
    menuBar()->insertAction(mnuPrint_, action);
    return action;
}

void ReadingWindow::AddReadingCommands(const std::function<void(const QString& file, int planetId)>& choose) {
    const struct {
        const char* name;
        const char* caption;
        const char* file;
        int planetId;
    } commands[] = {
        {"mnuVenus", "&Venus", kVenusReadings, planet::Venus},
        {"mnuJupiter", "&Jupiter", kJupiterReadings, planet::Jupiter},
        {"mnuSaturn", "&Saturn", kSaturnReadings, planet::Saturn},
        {"mnuAscendent", "&Ascendent", kAscendantReadings, 0},
    };
    // The file and planet are copied out of the local table and captured by value, together with a
    // copy of choose, so each lambda remains usable after this function returns.
    for (const auto& c : commands) {
        const QString file = QString::fromLatin1(c.file);
        const int planetId = c.planetId;
        connect(AddMenuCommand(c.name, QString::fromLatin1(c.caption)), &QAction::triggered, this,
                [choose, file, planetId] { choose(file, planetId); });
    }
}

QLabel* ReadingWindow::AddNote(const char* objectName, const QString& text) {
    auto* note = new QLabel(text, centralWidget());
    note->setObjectName(QLatin1String(objectName));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    QFont font = EnglishFont(QStringLiteral("Tahoma"), 9);
    font.setBold(true);
    note->setFont(font);
    SetTextColour(note, VbColour(kPurple));
    notes_->addWidget(note);
    return note;
}

void ReadingWindow::FinishSetUp() {
    SetMenuColour(menuBar());
    // expandedTo takes the larger value in each dimension: for example, a size hint of 700 x 650
    // becomes 760 x 650.
    resize(sizeHint().expandedTo(QSize(760, 600)));
    CentreOnScreen();
    cmdBack_->setFocus();
}

QString ReadingWindow::NoteText(ReadingNote note) const {
    // Hindi note texts are stored as UTF-8 and English ones as Latin-1, and each is decoded to
    // match.
    const bool hindi = DisplayLanguage(state_.uiLanguage()).isHindi();
    const std::string_view text = ReadingNoteText(note, hindi);
    return hindi ? QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                 : QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void ReadingWindow::SetHeading(const std::string& signLine) {
    const DisplayLanguage lang(state_.uiLanguage());
    lblName_->setText(QString::fromStdString(state_.CurrentRequest().name));
    // The label font is set for the language first; only for a language other than Hindi is the
    // sign line then made bold.
    SetLabelFont(lblSign_, lang);
    if (!lang.isHindi()) {
        QFont font = lblSign_->font();
        font.setBold(true);
        lblSign_->setFont(font);
    }
    lblSign_->setText(DisplayText(signLine, lang));
}

namespace {

// The largest reading file taken: the shipped ones hold a few hundred
// records; anything far larger is no reading file and is not read through.
constexpr qint64 kLargestReadingFile = 64LL * 1024 * 1024;

// What is wrong with a reading file before a key is looked up in it, checked
// once a run: missing, not a readable file, of a size no reading file has, or
// other than the checksum list beside it ("readings.sha256") says. Empty when
// it is sound.
QString ReadingFileProblem(const QString& path) {
    // Results are cached for the whole run by path, including the empty result for a sound file,
    // so each file is checked at most once and a file replaced later is not checked again.
    static QHash<QString, QString> checked;
    if (const auto it = checked.constFind(path); it != checked.constEnd()) return *it;
    const QFileInfo info(path);
    const QString damaged =
        QStringLiteral("The reading file \"%1\" is damaged. Reinstall Orvik to restore it.").arg(path);
    QString problem;
    if (!info.exists()) {
        problem =
            QStringLiteral("The reading file \"%1\" is missing. Reinstall Orvik to restore it.").arg(path);
    } else if (!info.isFile() || !info.isReadable()) {
        problem = QStringLiteral("The reading file \"%1\" cannot be read.").arg(path);
    } else if (info.size() < static_cast<qint64>(kReadingRecordLength) || info.size() > kLargestReadingFile) {
        problem = damaged;
    } else {
        QFile sums(info.dir().filePath(QStringLiteral("readings.sha256")));
        QFile file(path);
        // The checksum comparison happens only when both the list and the reading file can be
        // opened.
        if (sums.open(QIODevice::ReadOnly | QIODevice::Text) && file.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(&file);
            const QByteArray actual = hash.result().toHex();
            while (!sums.atEnd()) {
                // Each line is split on single spaces, so in a line of the form "<hex>  Venus.txt"
                // the first part is the hash and the last part is the name, even with the empty
                // part in between. Any matching line whose hash differs marks the file damaged.
                const QList<QByteArray> parts = sums.readLine().trimmed().split(' ');
                if (parts.size() >= 2 && QString::fromUtf8(parts.last()) == info.fileName() &&
                    parts.first() != actual)
                    problem = damaged;
            }
        }
    }
    checked.insert(path, problem);
    return problem;
}

}  // namespace

bool ReadingWindow::OpenAndShow(const QString& given, const std::string& key, const QString& prefix) {
    // The box is cleared first, so every failure path below leaves it empty.
    rtbReading_->clear();
    // In Hindi the readings come from the Hindi file beside the English one
    // ("Venus.txt": "Venus-hi.txt"), which holds them in UTF-8.
    utf8_ = DisplayLanguage(state_.uiLanguage()).isHindi() && given.endsWith(QLatin1String(".txt"));
    // chopped(4) removes ".txt", so "Venus.txt" becomes "Venus-hi.txt"; a name without ".txt" is
    // used as given.
    const QString file = utf8_ ? given.chopped(4) + QStringLiteral("-hi.txt") : given;
    const QString path = QDir(ReadingFolder()).filePath(file);
    // An empty file name skips the check altogether.
    if (!file.isEmpty()) {
        if (const QString problem = ReadingFileProblem(path); !problem.isEmpty()) {
            // Closes any previously opened file, so a failed open leaves none open.
            file_.reset();
            state_.Ask().Message(this, problem);
            return false;
        }
    }
    // The path is encoded with the platform's file-name encoding for the std::string constructor;
    // assigning it destroys the previous ReadingFile.
    file_ = std::make_unique<ReadingFile>(QFile::encodeName(path).toStdString());
    const ReadingFile::Looked looked = file_->Look(key);
    // A damaged record and a missing key each show a message and return false; only a successful
    // lookup reaches ShowCurrentRecord.
    if (looked.lookup == ReadingFile::Lookup::Damaged) {
        state_.Ask().Message(this,
                             QStringLiteral("The reading file \"%1\" is damaged: the reading for \"%2\" "
                                            "cannot be read. Reinstall Orvik to restore it.")
                                 .arg(QDir(ReadingFolder()).filePath(file), QString::fromStdString(key)));
        return false;
    }
    if (looked.lookup == ReadingFile::Lookup::NotFound) {
        state_.Ask().Message(this, QStringLiteral("Not found "));
        return false;
    }
    ShowCurrentRecord(looked.text, prefix);
    return true;
}

void ReadingWindow::ShowCurrentRecord(const std::string& text, const QString& prefix) {
    // Relies on utf8_ from the last OpenAndShow: Hindi records are already UTF-8, while other
    // records go through AnsiToUtf8. The prefix is placed in front of the record before line ends
    // are turned from CR LF into LF.
    QString shown =
        prefix + (utf8_ ? QString::fromStdString(text) : QString::fromStdString(AnsiToUtf8(text)));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    rtbReading_->setPlainText(shown);
    // Moves the cursor to the start so the reading is shown from its top rather than scrolled to
    // the end.
    rtbReading_->moveCursor(QTextCursor::Start);
}

bool ReadingWindow::Print(PrintTarget target) {
    // The reading is printed with whose it is and the signs it reads.
    QStringList header = PrintHeader(state_);
    // The last header line joins the two labels as shown, for example "name: sign line".
    header << lblName_->text() + QStringLiteral(": ") + lblSign_->text();
    return PrintText(rtbReading_, state_.Ask(), false, target, header);
}

void ReadingWindow::Back() {
    close();
    state_.ShowMainWindow();
}

void ReadingWindow::CentreOnScreen() {
    // Uses the window's own screen, falling back to the primary screen; if there is no screen at
    // all the window is left where it is.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // frameGeometry includes the title bar, so the whole window is centred and not just its client
    // area.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

bool ReadingWindow::event(QEvent* e) {
    // Runs on every activation, not only the first, so a window the user has moved is brought back
    // to the centre each time it becomes active again.
    if (e->type() == QEvent::WindowActivate) CentreOnScreen();
    return QMainWindow::event(e);
}

}  // namespace orvik
