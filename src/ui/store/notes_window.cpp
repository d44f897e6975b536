/*
 * Builds the notes window for the chart request that the app state reports as current when the
 * window opens, and runs its Save, Print and Back commands. The constructor lays out a heading, a
 * label naming whose notes these are, the notes box, the Save and Back buttons and two print menu
 * actions, then reads the stored notes by the request's key into the box. `stored_` keeps the
 * notes as read; Save and `hasUnsavedChanges` both compare the box's `notes()` text, with soft
 * breaks left out, against it. A successful save updates `stored_`, so a later close asks nothing.
 * Every way of closing passes through `closeEvent`, which offers to save unsaved changes.
 */
#include "ui/store/notes_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "store/notes.h"
#include "ui/app_state.h"
#include "ui/back_key.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/store/notes_box.h"
#include "ui/window_kit.h"

namespace orvik {

namespace {

// The question `closeEvent` asks before the window closes with unsaved changes.
const char* const kAskSaveNotes = "The notes have changed. Save them?";

}  // namespace

FrmNotes::FrmNotes(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName(QStringLiteral("frmNotes"));
    setWindowTitle(QStringLiteral("Notes on Chart"));
    setWindowFlag(Qt::Window, true);
    ApplyWindowBackground(this);
    // Only the notes box takes its font from the interface language; the heading below uses a
    // fixed English font.
    const DisplayLanguage lang(state_.uiLanguage());

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->setSpacing(8);

    heading_ = new QLabel(QStringLiteral("Observations & Notes on the Chart"), central);
    heading_->setObjectName(QStringLiteral("lblHeading"));
    QFont headingFont = EnglishFont(QStringLiteral("Tahoma"), 11);
    headingFont.setBold(true);
    heading_->setFont(headingFont);
    heading_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(heading_);
    // Whose notes these are: the request they are read from and saved to.
    whose_ = new QLabel(central);
    whose_->setObjectName(QStringLiteral("lblWhose"));
    whose_->setTextFormat(Qt::PlainText);
    whose_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(whose_);

    text_ = new NotesBox(central);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetTextBoxFont(text_, lang);
    // Stretch factor 1 gives the box all the spare height of the window.
    layout->addWidget(text_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    save_ = MakeColourButton(QStringLiteral("&Save"), QStringLiteral("cmdsave"), central);
    back_ = MakeColourButton(QStringLiteral("&Back"), QStringLiteral("cmdexit"), central);
    for (QPushButton* b : {save_, back_}) {
        b->setMinimumWidth(96);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    auto* print = new QAction(QStringLiteral("&Print"), this);
    print->setObjectName(QStringLiteral("mnuPrint"));
    bar->addAction(print);
    auto* printPdf = new QAction(PrintToPdfCaption(), this);
    printPdf->setObjectName(QStringLiteral("mnuPrintPdf"));
    bar->addAction(printPdf);

    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(back_, &QPushButton::clicked, this, [this] { Back(); });
    EscapeActsAsBack(this, back_);
    connect(print, &QAction::triggered, this, [this] { Print(); });
    // The Print menu runs `Print` with its default printer target; this action asks for a PDF file
    // instead.
    connect(printPdf, &QAction::triggered, this, [this] { Print(PrintTarget::PdfFile); });

    // Loading: the request of the main window's key, its notes, the menu colour.
    const ChartRequest request = state_.CurrentRequest();
    // The key is kept, so Save writes to the request that was current at opening, even if the
    // state's current request changes later.
    key_ = KeyOf(request);
    // `trimmed` drops the joining space when a name part is empty. For example, name "Asha" and an
    // empty last name give "Asha " and then "Notes of Asha".
    whose_->setText(QStringLiteral("Notes of %1")
                        .arg((QString::fromStdString(request.name) + QLatin1Char(' ') +
                              QString::fromStdString(request.lastName))
                                 .trimmed()));
    QString loadError;
    // Without a database, `stored_` stays nullopt and `loadError` stays empty, so the box opens
    // blank and no warning is shown.
    if (state_.db) stored_ = LoadNotes(*state_.db, key_, &loadError);
    // `value_or` gives an empty box when no stored request matched the key.
    text_->setNotes(stored_.value_or(QString()));
    SetMenuColour(bar);
    if (!loadError.isEmpty()) {
        // Saving over notes that could not be shown would lose them.
        save_->setEnabled(false);
        // The warning needs the dialogs service; without it, Save is still disabled, but silently.
        if (state_.dialogs)
            state_.Ask().Message(
                this, QStringLiteral("The notes could not be read: ") + loadError + QLatin1Char('.'), {},
                MessageIcon::Warning);
    }

    resize(560, 420);
    // Centres the window on the primary screen: a rectangle of the window's size is centred on the
    // screen's available area, and its top-left corner becomes the window position.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

FrmNotes::~FrmNotes() = default;

// All three conditions must hold. The comparison uses `notes()`, so soft breaks alone never count
// as a change. For example, stored "abc" with a box of only spaces gives false.
bool FrmNotes::hasUnsavedChanges() const {
    const QString text = text_->notes();
    return stored_ && text != *stored_ && !text.trimmed().isEmpty();
}

// Without the dialogs service nothing is asked. The window closes whatever the answer, and also
// when Save refuses or fails.
void FrmNotes::closeEvent(QCloseEvent* event) {
    if (hasUnsavedChanges() && state_.dialogs &&
        state_.Ask().Confirm(this, QString::fromLatin1(kAskSaveNotes)))
        Save();
    QMainWindow::closeEvent(event);
}

void FrmNotes::Save() {
    const QString text = text_->notes();
    // A blank box returns before the database is touched, so Save then writes nothing and says
    // nothing.
    if (text.trimmed().isEmpty()) return;
    // Both services are needed because every outcome but Blank shows a message.
    if (!state_.db || !state_.dialogs) return;
    QString error;
    switch (SaveNotes(*state_.db, key_, text, &error)) {
        case SaveNotesResult::Saved:
            // Updating `stored_` makes `hasUnsavedChanges` false until the box is changed again.
            stored_ = text;
            state_.Ask().Message(this, QString::fromLatin1(kMsgNotesSaved));
            break;
        case SaveNotesResult::Blank:
            break;
        case SaveNotesResult::NoRequest:
            state_.Ask().Message(this, QString::fromLatin1(kMsgNotesNoRequest));
            break;
        case SaveNotesResult::Failed:
            state_.Ask().Message(this,
                                 QStringLiteral("The notes could not be saved: ") + error + QLatin1Char('.'),
                                 {}, MessageIcon::Warning);
            break;
    }
}

// Returns false without the dialogs service. The printed text is `notes()`, so soft breaks do not
// appear as line breaks on paper.
bool FrmNotes::Print(PrintTarget target) {
    if (!state_.dialogs) return false;
    return PrintText(WithHeader(PrintHeader(state_), text_->notes()), text_->font(), state_.Ask(), this, {},
                     target);
}

// Goes through `close()`, so `closeEvent`'s save question applies to Back as well.
void FrmNotes::Back() { close(); }

}  // namespace orvik
