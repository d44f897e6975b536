#include "ui/printing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <exception>

#include "ui/dialogs.h"

namespace orvik {

namespace {

// Length of the chunk that starts paragraph p: the longest prefix ending just
// before a break position (space, tab or the end) that fits, plus its break
// character; failing that, the longest run of characters that fits (>= 1).
qsizetype ChunkLength(const QString& p, double lineWidth,
                      const std::function<double(const QString&)>& width) {
    qsizetype best = -1;
    for (qsizetype pos = 0; pos <= p.size(); ++pos) {
        const bool isBreak = pos == p.size() || p[pos] == QLatin1Char(' ') || p[pos] == QLatin1Char('\t');
        if (!isBreak) continue;
        if (width(p.left(pos)) > lineWidth) break;
        best = pos;
    }
    if (best >= 0) return best < p.size() ? best + 1 : best;
    qsizetype n = 1;
    while (n < p.size() && width(p.left(n + 1)) <= lineWidth) ++n;
    return n;
}

QString TextOfBox(const QString& whole, const QString& selection, bool selectionOnly) {
    QString text = selectionOnly ? selection : whole;
    // Selections carry paragraph separators instead of line breaks.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

}  // namespace

QStringList WrapTextLines(const QString& text, double lineWidth,
                          const std::function<double(const QString&)>& width) {
    QStringList lines;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    for (QString paragraph : text.split(lineBreak)) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        while (!paragraph.isEmpty()) {
            const qsizetype n = ChunkLength(paragraph, lineWidth, width);
            lines << paragraph.left(n);
            paragraph = paragraph.mid(n);
            qsizetype lead = 0;
            while (lead < paragraph.size() && paragraph[lead] == QLatin1Char(' ')) ++lead;
            paragraph.remove(0, lead);
        }
    }
    return lines;
}

bool PrintWindowImage(QWidget* window, QPrinter& printer) {
    if (!window) return false;
    try {
        const QPixmap image = window->grab();
        if (image.isNull()) return false;
        QPainter painter;
        if (!painter.begin(&printer)) return false;
        const QRect page(0, 0, printer.width(), printer.height());
        const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), size), image);
        return painter.end();
    } catch (const std::exception&) {
        return false;
    }
}

bool PrintWindowImage(QWidget* window, Dialogs& dialogs) {
    if (!window) return false;
    try {
        QPrinter printer(QPrinter::HighResolution);
        if (!dialogs.ChoosePrinter(window, printer)) return false;
        return PrintWindowImage(window, printer);
    } catch (const std::exception&) {
        return false;
    }
}

bool PrintText(const QString& text, const QFont& font, QPrinter& printer, const PrintMargins& margins) {
    if (text.isEmpty()) return false;
    try {
        const double unit = printer.resolution() / 72.0;  // device pixels per point
        const double lineWidth = printer.width() - (margins.left + margins.right) * unit;
        const double top = margins.top * unit;
        const double pageLimit = printer.height() - margins.bottom * unit;
        if (lineWidth <= 0 || pageLimit - top <= 0) return false;

        const QFontMetricsF metrics(font, &printer);
        const QStringList lines =
            WrapTextLines(text, lineWidth, [&](const QString& s) { return metrics.horizontalAdvance(s); });
        const double height = metrics.lineSpacing();

        QPainter painter;
        if (!painter.begin(&printer)) return false;
        painter.setFont(font);
        double y = top;
        for (const QString& line : lines) {
            if (y + height > pageLimit && y > top) {
                if (!printer.newPage()) {
                    painter.end();
                    return false;
                }
                y = top;
            }
            painter.drawText(QPointF(0, y + metrics.ascent()), line);
            y += height;
        }
        return painter.end();
    } catch (const std::exception&) {
        return false;
    }
}

bool PrintText(const QString& text, const QFont& font, Dialogs& dialogs, QWidget* parent,
               const PrintMargins& margins) {
    if (text.isEmpty()) return false;
    try {
        QPrinter printer(QPrinter::HighResolution);
        if (!dialogs.ChoosePrinter(parent, printer)) return false;
        return PrintText(text, font, printer, margins);
    } catch (const std::exception&) {
        return false;
    }
}

bool PrintText(const QTextEdit* box, Dialogs& dialogs, bool selectionOnly) {
    if (!box) return false;
    const QString text = TextOfBox(box->toPlainText(), box->textCursor().selectedText(), selectionOnly);
    return PrintText(text, box->font(), dialogs, const_cast<QTextEdit*>(box));
}

bool PrintText(const QPlainTextEdit* box, Dialogs& dialogs, bool selectionOnly) {
    if (!box) return false;
    const QString text = TextOfBox(box->toPlainText(), box->textCursor().selectedText(), selectionOnly);
    return PrintText(text, box->font(), dialogs, const_cast<QPlainTextEdit*>(box));
}

}  // namespace orvik
