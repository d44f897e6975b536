#pragma once
// The text box of the notes window. Notes are free text of any length, and a
// single paragraph of them may run to megabytes. Qt lays out a whole
// paragraph again at every key typed into it, so the box shows a long
// paragraph as pieces of a couple of thousand characters: each piece after
// the first starts with a "soft" break that is shown as a line break and is
// not part of the notes. `notes()` gives the text without them, and the
// clipboard never sees them; Enter, Backspace and Delete behave as if they
// were not there.
#include <QPlainTextEdit>
#include <QString>

class QMimeData;
class QTextBlock;

namespace orvik {

class NotesBox : public QPlainTextEdit {
    Q_OBJECT
public:
    // A paragraph is shown in pieces of at most this many characters, cut
    // after a space where one falls in the piece's second half.
    static constexpr int kPieceLength = 2048;
    // A piece that grows past this by typing is cut again.
    static constexpr int kLongestPiece = 2 * kPieceLength;

    explicit NotesBox(QWidget* parent = nullptr);

    // Shows `text` in the box, with nothing to undo.
    void setNotes(const QString& text);
    // The text of the box as the notes are stored: soft breaks left out.
    QString notes() const;
    // The selected text, soft breaks left out.
    QString selectedNotes() const;

    // True when the block starts with a soft break.
    static bool StartsSoft(const QTextBlock& block);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void CutLongPieces();
    bool cutPending_ = false;
    int changedFrom_ = 0;
    int changedTo_ = 0;
};

}  // namespace orvik
