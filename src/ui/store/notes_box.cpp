#include "ui/store/notes_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

namespace orvik {

namespace {

// The block property that marks a block starting with a soft break.
constexpr int kSoftBreak = QTextFormat::UserProperty + 17;

QTextBlockFormat WithSoftStart(QTextBlockFormat format, bool soft) {
    if (soft)
        format.setProperty(kSoftBreak, true);
    else
        format.clearProperty(kSoftBreak);
    return format;
}

// Where the piece starting at `from` of `text` ends: after the last space in
// its second half, else at the last character boundary that keeps it within
// the piece length (a Devanagari syllable is never cut).
int PieceEnd(const QString& text, int from) {
    const int limit = from + NotesBox::kPieceLength;
    const int size = static_cast<int>(text.size());
    if (limit >= size) return size;
    for (int i = limit - 1; i >= from + NotesBox::kPieceLength / 2; --i)
        if (text.at(i).isSpace()) return i + 1;
    // A cluster is a few characters long: the text around the limit decides.
    const int near = std::max(from, limit - 32);
    const QString around = text.mid(near, std::min(size, limit + 32) - near);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, around);
    graphemes.setPosition(limit - near);
    const qsizetype cut = graphemes.isAtBoundary() ? limit - near : graphemes.toPreviousBoundary();
    return cut > 0 ? near + static_cast<int>(cut) : limit;
}

// The offsets inside `text` where its pieces after the first begin.
QList<int> PieceStarts(const QString& text) {
    QList<int> starts;
    for (int from = PieceEnd(text, 0); from < text.size(); from = PieceEnd(text, from)) starts << from;
    return starts;
}

// A block's text as the plain text of the box has it.
QString PlainTextOf(const QTextBlock& block) {
    QString text = block.text();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

// The text between two positions of the document, soft breaks left out.
QString TextBetween(const QTextDocument* document, int from, int to) {
    QString text;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int start = std::max(from, block.position());
        const int end = std::min(to, block.position() + block.length() - 1);
        if (block.position() > from && !NotesBox::StartsSoft(block)) text += QLatin1Char('\n');
        if (end > start) text += PlainTextOf(block).mid(start - block.position(), end - start);
    }
    return text;
}

// Inserts `text` at the cursor: its line ends as paragraph breaks, each long
// paragraph in pieces.
void InsertNotesText(QTextCursor& cursor, QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        if (p > 0) cursor.insertBlock(WithSoftStart(cursor.blockFormat(), false));
        const QString& paragraph = paragraphs.at(p);
        int from = 0;
        for (const int start : PieceStarts(paragraph)) {
            cursor.insertText(paragraph.mid(from, start - from));
            cursor.insertBlock(WithSoftStart(cursor.blockFormat(), true));
            from = start;
        }
        cursor.insertText(paragraph.mid(from));
    }
}

}  // namespace

NotesBox::NotesBox(QWidget* parent) : QPlainTextEdit(parent) {
    // A piece that has grown too long by typing is cut once the key is done
    // (the document cannot be changed while it reports a change).
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        const QTextBlock block = document()->findBlock(position);
        const QTextBlock last = document()->findBlock(position + added);
        if (block.length() <= kLongestPiece && (!last.isValid() || last.length() <= kLongestPiece) &&
            block.blockNumber() == last.blockNumber())
            return;
        changedFrom_ = cutPending_ ? std::min(changedFrom_, position) : position;
        changedTo_ = cutPending_ ? std::max(changedTo_, position + added) : position + added;
        if (!cutPending_) {
            cutPending_ = true;
            QTimer::singleShot(0, this, [this] { CutLongPieces(); });
        }
    });
}

bool NotesBox::StartsSoft(const QTextBlock& block) { return block.blockFormat().boolProperty(kSoftBreak); }

void NotesBox::setNotes(const QString& text) {
    QTextDocument* document = this->document();
    document->setUndoRedoEnabled(false);
    document->clear();
    QTextCursor cursor(document);
    InsertNotesText(cursor, text);
    document->setUndoRedoEnabled(true);  // nothing to undo
    document->setModified(false);
    moveCursor(QTextCursor::Start);
}

QString NotesBox::notes() const { return TextBetween(document(), 0, document()->characterCount() - 1); }

QString NotesBox::selectedNotes() const {
    const QTextCursor cursor = textCursor();
    return TextBetween(document(), cursor.selectionStart(), cursor.selectionEnd());
}

void NotesBox::CutLongPieces() {
    cutPending_ = false;
    QTextDocument* document = this->document();
    const int end = std::min(changedTo_, document->characterCount() - 1);
    QList<QTextBlock> longBlocks;
    for (QTextBlock block = document->findBlock(changedFrom_); block.isValid() && block.position() <= end;
         block = block.next())
        if (block.length() - 1 > kLongestPiece) longBlocks << block;
    if (longBlocks.isEmpty()) return;
    QTextCursor cursor(document);
    // Part of the edit that made them long: one undo takes both back.
    cursor.joinPreviousEditBlock();
    // From the last, so the positions of the blocks before stay as they were.
    for (auto b = longBlocks.crbegin(); b != longBlocks.crend(); ++b) {
        const int at = b->position();
        const QList<int> starts = PieceStarts(b->text());
        for (auto s = starts.crbegin(); s != starts.crend(); ++s) {
            cursor.setPosition(at + *s);
            cursor.insertBlock(WithSoftStart(cursor.blockFormat(), true));
        }
    }
    cursor.endEditBlock();
}

// The box's own cursor follows every change made through another cursor, so
// the edits below leave it where the key would have: it is never set while
// an edit is open, when its line is not yet laid out.
void NotesBox::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) return QPlainTextEdit::keyPressEvent(event);
    QTextCursor cursor = textCursor();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Backspace at the start of a piece, or Delete at its end, takes out the
    // character beyond the soft break, and the break with it.
    const bool backspace = event->key() == Qt::Key_Backspace && mods == Qt::NoModifier &&
                           !cursor.hasSelection() && cursor.atBlockStart() && StartsSoft(cursor.block());
    const bool del = event->matches(QKeySequence::Delete) && !cursor.hasSelection() && cursor.atBlockEnd() &&
                     cursor.block().next().isValid() && StartsSoft(cursor.block().next());
    if (backspace) {
        cursor.beginEditBlock();
        while (cursor.atBlockStart() && StartsSoft(cursor.block())) cursor.deletePreviousChar();
        if (!cursor.atStart()) cursor.deletePreviousChar();
        cursor.endEditBlock();
        event->accept();
        return;
    }
    if (del) {
        cursor.beginEditBlock();
        while (cursor.atBlockEnd() && cursor.block().next().isValid() && StartsSoft(cursor.block().next()))
            cursor.deleteChar();
        if (!cursor.atEnd()) cursor.deleteChar();
        cursor.endEditBlock();
        event->accept();
        return;
    }
    const int blockBefore = cursor.blockNumber();
    QPlainTextEdit::keyPressEvent(event);
    // Enter splits the block with its format: the break it makes is a
    // paragraph break of the notes, never a soft one.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QTextCursor after = textCursor();
        if (after.blockNumber() != blockBefore && after.atBlockStart() && StartsSoft(after.block())) {
            after.joinPreviousEditBlock();
            after.setBlockFormat(WithSoftStart(after.blockFormat(), false));
            after.endEditBlock();
        }
    }
}

void NotesBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source || !source->hasText()) return;
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    InsertNotesText(cursor, source->text());
    cursor.endEditBlock();
    ensureCursorVisible();
}

QMimeData* NotesBox::createMimeDataFromSelection() const {
    auto* mime = new QMimeData;
    mime->setText(selectedNotes());
    return mime;
}

}  // namespace orvik
