#include "ui/printing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLayout>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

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

// ---- the window print ---------------------------------------------------------

constexpr double kPageMarginMm = 12.0;
// A window printed over several pages is drawn at most this many times its
// size on screen (one that fits on one page fills it).
constexpr double kLargestScale = 2.0;

// A vertical stretch of the window, [first, second), that a page break must
// not cut: a row of a grid or list, a label, a button, a picture.
using Block = std::pair<int, int>;

// Lays a window out for printing: every grid, list, text box and scroll area
// as large as its whole content, scrolled to its start, without scroll bars.
// Everything is put back as it was when the layout is destroyed.
class PrintLayout {
public:
    explicit PrintLayout(QWidget* window)
        : window_(window),
          size_(window->size()),
          maximum_(window->maximumSize()),
          states_(window->windowState()) {
        // A window held to a size of its own may grow while it is printed; a
        // layout that fixes the window's size grows it itself.
        const QLayout* layout = window_->layout();
        raiseMaximum_ = maximum_ != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) &&
                        !(layout && layout->sizeConstraint() == QLayout::SetFixedSize);
        if (raiseMaximum_) window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // No box is printed with its text cursor.
        focus_ = window_->focusWidget();
        if (focus_) focus_->clearFocus();
        // The window's commands are not part of what it shows.
        for (QPushButton* button : window_->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(window_)) continue;
            hidden_.emplace_back(button);
            button->hide();
        }
        Settle();
        Unfold();
        originalWidth_ = window_->width();
    }
    PrintLayout(const PrintLayout&) = delete;
    PrintLayout& operator=(const PrintLayout&) = delete;

    ~PrintLayout() {
        for (auto it = areas_.rbegin(); it != areas_.rend(); ++it) {
            Saved& s = *it;
            if (!s.area) continue;
            s.area->setMinimumSize(s.minimum);
            s.area->setMaximumSize(s.maximum);
            if (auto* view = qobject_cast<QAbstractItemView*>(s.area.data())) {
                view->setHorizontalScrollMode(s.horizontalMode);
                view->setVerticalScrollMode(s.verticalMode);
            }
            s.area->setHorizontalScrollBarPolicy(s.horizontal);
            s.area->setVerticalScrollBarPolicy(s.vertical);
        }
        for (const QPointer<QPushButton>& button : hidden_)
            if (button) button->show();
        if (focus_) focus_->setFocus();
        if (raiseMaximum_) window_->setMaximumSize(maximum_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (QLayout* l = window_->layout()) l->activate();
        window_->resize(size_);
        // A maximised window can be smaller than its layout's minimum, where
        // the screen is: the platform places it again.
        if (window_->windowState() != states_) window_->setWindowState(states_);
        const Qt::WindowStates placed = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (window_->size() != size_ && (states_ & placed)) {
            window_->setWindowState(states_ & ~placed);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            window_->setWindowState(states_);
        }
        for (Saved& s : areas_) {
            if (!s.area) continue;
            s.area->horizontalScrollBar()->setValue(s.horizontalValue);
            s.area->verticalScrollBar()->setValue(s.verticalValue);
        }
    }

    QWidget* Window() const { return window_; }
    // The window's width on screen once its content is unfolded.
    int OriginalWidth() const { return originalWidth_; }
    int MinimumWidth() const { return window_->minimumSizeHint().width(); }

    // The window's height on screen.
    int OriginalHeight() const { return size_.height(); }
    int MinimumHeight() const { return window_->minimumSizeHint().height(); }

    // Lays the window out `width` wide and `height` high, or larger where
    // its content needs more.
    void LayOut(int width, int height) {
        window_->resize(std::max(width, MinimumWidth()), std::max(height, MinimumHeight()));
        Settle();
        Unfold();
    }

    // The first row printed: the menu bar is left out.
    int Top() const {
        for (QMenuBar* bar : window_->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            if (bar->isVisibleTo(window_) && bar->y() <= 0) return bar->geometry().bottom() + 1;
        return 0;
    }

    std::vector<Block> Blocks() const {
        std::vector<Block> blocks;
        CollectBlocks(window_, blocks);
        return blocks;
    }

private:
    struct Saved {
        QPointer<QAbstractScrollArea> area;
        QSize minimum, maximum;
        Qt::ScrollBarPolicy horizontal = Qt::ScrollBarAsNeeded, vertical = Qt::ScrollBarAsNeeded;
        QAbstractItemView::ScrollMode horizontalMode = QAbstractItemView::ScrollPerItem;
        QAbstractItemView::ScrollMode verticalMode = QAbstractItemView::ScrollPerItem;
        int horizontalValue = 0, verticalValue = 0;
    };

    // Lets every layout take in the new sizes, and the window grow to what
    // its layout needs.
    void Settle() {
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (QLayout* l = window_->layout()) {
                l->invalidate();
                l->activate();
            }
            const QSize needed = window_->size().expandedTo(window_->minimumSizeHint());
            if (needed == window_->size()) break;
            window_->resize(needed);
        }
    }

    Saved& SavedFor(QAbstractScrollArea* area) {
        for (Saved& s : areas_)
            if (s.area == area) return s;
        Saved s;
        s.area = area;
        s.minimum = area->minimumSize();
        s.maximum = area->maximumSize();
        s.horizontal = area->horizontalScrollBarPolicy();
        s.vertical = area->verticalScrollBarPolicy();
        s.horizontalValue = area->horizontalScrollBar()->value();
        s.verticalValue = area->verticalScrollBar()->value();
        if (auto* view = qobject_cast<QAbstractItemView*>(area)) {
            s.horizontalMode = view->horizontalScrollMode();
            s.verticalMode = view->verticalScrollMode();
        }
        areas_.push_back(s);
        return areas_.back();
    }

    // Grows every scroll area that hides part of its content until none does.
    void Unfold() {
        for (int pass = 0; pass < 4; ++pass) {
            bool grown = false;
            for (QAbstractScrollArea* area : window_->findChildren<QAbstractScrollArea*>()) {
                if (!area->isVisibleTo(window_)) continue;
                SavedFor(area);
                // Scroll ranges in pixels, and no room taken by scroll bars.
                if (auto* view = qobject_cast<QAbstractItemView*>(area)) {
                    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
                    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
                }
                area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                if (auto* view = qobject_cast<QAbstractItemView*>(area)) view->doItemsLayout();

                QScrollBar* vertical = area->verticalScrollBar();
                QScrollBar* horizontal = area->horizontalScrollBar();
                int extraHeight = vertical->maximum() - vertical->minimum();
                const int extraWidth = horizontal->maximum() - horizontal->minimum();
                // A plain text box scrolls by lines.
                if (qobject_cast<QPlainTextEdit*>(area)) extraHeight *= area->fontMetrics().lineSpacing();
                if (extraHeight > 0) {
                    const int h = area->height() + extraHeight;
                    area->setMaximumHeight(std::max(area->maximumHeight(), h));
                    area->setMinimumHeight(h);
                    grown = true;
                }
                if (extraWidth > 0) {
                    const int w = area->width() + extraWidth;
                    area->setMaximumWidth(std::max(area->maximumWidth(), w));
                    area->setMinimumWidth(w);
                    grown = true;
                }
                vertical->setValue(vertical->minimum());
                horizontal->setValue(horizontal->minimum());
            }
            if (!grown) break;
            Settle();
        }
    }

    void CollectBlocks(QWidget* parent, std::vector<Block>& blocks) const {
        for (QObject* object : parent->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow() || !child->isVisibleTo(window_)) continue;
            const int top = child->mapTo(window_, QPoint(0, 0)).y();
            if (auto* view = qobject_cast<QAbstractItemView*>(child)) {
                // The rows of a grid or list, and the titles above them.
                const int viewportTop = view->viewport()->mapTo(window_, QPoint(0, 0)).y();
                if (viewportTop > top) blocks.emplace_back(top, viewportTop);
                if (const QAbstractItemModel* model = view->model()) {
                    const QModelIndex root = view->rootIndex();
                    for (int row = 0; row < model->rowCount(root); ++row) {
                        const QRect r = view->visualRect(model->index(row, 0, root));
                        if (r.height() > 0)
                            blocks.emplace_back(viewportTop + r.top(), viewportTop + r.bottom() + 1);
                    }
                }
                continue;
            }
            bool container = false;
            for (QObject* o : child->children()) {
                auto* w = qobject_cast<QWidget*>(o);
                if (w && !w->isWindow() && w->isVisibleTo(window_)) {
                    container = true;
                    break;
                }
            }
            if (!container) {
                blocks.emplace_back(top, top + child->height());
                continue;
            }
            if (qobject_cast<QGroupBox*>(child))
                blocks.emplace_back(top, top + child->fontMetrics().height() + 4);
            CollectBlocks(child, blocks);
        }
    }

    QWidget* window_;
    QSize size_, maximum_;
    Qt::WindowStates states_;
    bool raiseMaximum_ = false;
    int originalWidth_ = 0;
    std::vector<Saved> areas_;
    std::vector<QPointer<QPushButton>> hidden_;
    QPointer<QWidget> focus_;
};

// The pages of the stretch [top, bottom) of the window, each at most
// `pageHeight` high, each break as low on its page as it can be without
// cutting a block; a block taller than a page is cut where the page ends.
std::vector<std::pair<int, int>> PageSlices(int top, int bottom, int pageHeight,
                                            const std::vector<Block>& blocks) {
    std::vector<std::pair<int, int>> slices;
    pageHeight = std::max(pageHeight, 1);
    auto cutsABlock = [&blocks](int y) {
        return std::any_of(blocks.begin(), blocks.end(),
                           [y](const Block& b) { return b.first < y && y < b.second; });
    };
    int y = top;
    while (bottom - y > pageHeight) {
        const int limit = y + pageHeight;
        std::vector<int> candidates{limit};
        for (const Block& b : blocks) {
            if (b.first > y && b.first <= limit) candidates.push_back(b.first);
            if (b.second > y && b.second <= limit) candidates.push_back(b.second);
        }
        std::sort(candidates.begin(), candidates.end(), std::greater<>());
        int cut = limit;
        for (int c : candidates) {
            if (!cutsABlock(c)) {
                cut = c;
                break;
            }
        }
        slices.emplace_back(y, cut);
        y = cut;
    }
    slices.emplace_back(y, bottom);
    return slices;
}

// The printable part of the page in the printer's device units.
QRect PaintRect(const QPrinter& printer, QPageLayout::Orientation orientation) {
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(orientation);
    return layout.paintRectPixels(printer.resolution());
}

// The header's font, and the band it takes at the top of each page in the
// printer's device units (none without a header).
QFont HeaderFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(9.0);
    return font;
}

int HeaderBand(const QStringList& header, const QPrinter& printer) {
    if (header.isEmpty()) return 0;
    const QFontMetricsF metrics(HeaderFont(), const_cast<QPrinter*>(&printer));
    return int(std::ceil(metrics.lineSpacing() * (static_cast<double>(header.size()) + 0.6)));
}

void DrawHeader(QPainter& painter, const QStringList& header, const QRect& page) {
    if (header.isEmpty()) return;
    painter.save();
    painter.setFont(HeaderFont());
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font(), painter.device());
    double y = metrics.ascent();
    for (const QString& line : header) {
        painter.drawText(QPointF(0.0, y), metrics.elidedText(line, Qt::ElideRight, page.width()));
        y += metrics.lineSpacing();
    }
    const double rule = y - metrics.lineSpacing() + metrics.descent() + metrics.lineSpacing() * 0.25;
    painter.drawLine(QPointF(0.0, rule), QPointF(page.width(), rule));
    painter.restore();
}

struct PrintPlan {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSize size;          // the window's size on paper, in its own pixels
    double scale = 1.0;  // device units per window pixel; 1 keeps fonts at their size on screen
    std::size_t pages = 1;
    bool Readable() const { return scale >= 0.999; }
};

// The orientation, size and scale of the print. A plan that keeps the text
// at least at its size on screen comes first; then the one with fewer
// pages; then the one drawn larger. The window is narrowed to the page's
// width where its layout allows; one that fits on one page fills it, one that
// does not is printed at its minimum height over as many pages as it needs.
PrintPlan ChoosePlan(PrintLayout& layout, const QPrinter& printer, int band) {
    std::optional<PrintPlan> best;
    QWidget* window = layout.Window();
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const QRect page = PaintRect(printer, orientation).adjusted(0, band, 0, 0);
        PrintPlan plan;
        plan.orientation = orientation;
        const int width = layout.OriginalWidth() <= page.width()
                              ? layout.OriginalWidth()
                              : std::max(page.width(), layout.MinimumWidth());
        layout.LayOut(width, layout.OriginalHeight());
        const int top = layout.Top();
        const int least = layout.MinimumHeight();
        layout.LayOut(width, std::max(least, std::min(layout.OriginalHeight(), top + page.height())));
        plan.size = window->size();
        const double whole = std::min(page.width() / double(plan.size.width()),
                                      page.height() / double(plan.size.height() - top));
        if (whole >= 1.0) {
            plan.scale = whole;
        } else {
            layout.LayOut(width, least);
            plan.size = window->size();
            plan.scale = std::min(page.width() / double(plan.size.width()), kLargestScale);
            plan.pages =
                PageSlices(top, plan.size.height(), int(page.height() / plan.scale), layout.Blocks()).size();
        }
        const bool better = !best || (plan.Readable() != best->Readable() ? plan.Readable()
                                      : plan.pages != best->pages         ? plan.pages < best->pages
                                                                          : plan.scale > best->scale);
        if (better) best = plan;
    }
    return *best;
}

QString PdfFileNameFor(const QString& title) {
    QString name = title.simplified();
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|&]+"));
    name.replace(unsafe, QStringLiteral(" "));
    name = name.simplified();
    if (name.isEmpty()) name = QStringLiteral("Orvik");
    return name + QStringLiteral(".pdf");
}

}  // namespace

QString WithHeader(const QStringList& header, const QString& text) {
    if (header.isEmpty() || text.isEmpty()) return text;
    return header.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + text;
}

// A PDF file that could not be written is reported; a printer's failure is
// not (the print just ends).
bool ReportPrintOutcome(bool printed, QWidget* parent, Dialogs& dialogs, const QPrinter& printer) {
    if (!printed && printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        dialogs.Message(parent,
                        QStringLiteral("The PDF file could not be written: ") + printer.outputFileName(), {},
                        MessageIcon::Warning);
    return printed;
}

QString PrintToPdfCaption() { return QStringLiteral("Print to PDF\u2026"); }

bool ChoosePrintTarget(QWidget* parent, Dialogs& dialogs, PrintTarget target, QPrinter& printer,
                       const QString& suggestedName) {
    if (target == PrintTarget::Printer) return dialogs.ChoosePrinter(parent, printer);
    const std::optional<QString> path = dialogs.ChooseSaveFile(
        parent, PrintToPdfCaption().chopped(1), QDir::home().filePath(PdfFileNameFor(suggestedName)),
        QStringLiteral("PDF files (*.pdf)"));
    if (!path || path->isEmpty()) return false;
    QString file = *path;
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return true;
}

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

bool PrintWindowImage(QWidget* window, QPrinter& printer, const QStringList& header) {
    if (!window) return false;
    try {
        // Text is drawn at the size the window's fonts are laid out for, and
        // a recorded picture replays as vector drawing (a widget rendered
        // straight onto a printer is drawn as a bitmap).
        printer.setResolution(QPicture().logicalDpiX());
        printer.setFullPage(false);
        printer.setPageMargins(QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                               QPageLayout::Millimeter);

        PrintLayout layout(window);
        const int band = HeaderBand(header, printer);
        const PrintPlan plan = ChoosePlan(layout, printer, band);
        printer.setPageOrientation(plan.orientation);
        layout.LayOut(plan.size.width(), plan.size.height());
        const int width = window->width();
        const QRect whole = PaintRect(printer, plan.orientation);
        const QRect page = whole.adjusted(0, band, 0, 0);
        const auto slices =
            PageSlices(layout.Top(), window->height(), int(page.height() / plan.scale), layout.Blocks());

        QPainter painter;
        if (!painter.begin(&printer)) return false;
        for (std::size_t i = 0; i < slices.size(); ++i) {
            if (i > 0 && !printer.newPage()) {
                painter.end();
                return false;
            }
            QPicture picture;
            {
                QPainter recorder(&picture);
                window->render(&recorder, QPoint(),
                               QRegion(0, slices[i].first, width, slices[i].second - slices[i].first),
                               QWidget::DrawWindowBackground | QWidget::DrawChildren);
            }
            DrawHeader(painter, header, whole);
            painter.save();
            painter.translate((page.width() - width * plan.scale) / 2.0, band);
            painter.scale(plan.scale, plan.scale);
            // Frames of a grid that goes on to the next page stop at this one's end.
            painter.setClipRect(QRect(0, 0, width, slices[i].second - slices[i].first));
            painter.drawPicture(0, 0, picture);
            painter.restore();
        }
        return painter.end();
    } catch (const std::exception&) {
        return false;
    }
}

bool PrintWindowImage(QWidget* window, Dialogs& dialogs, PrintTarget target, const QStringList& header) {
    if (!window) return false;
    try {
        QPrinter printer(QPrinter::HighResolution);
        if (!ChoosePrintTarget(window, dialogs, target, printer, window->windowTitle())) return false;
        return ReportPrintOutcome(PrintWindowImage(window, printer, header), window, dialogs, printer);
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
               const PrintMargins& margins, PrintTarget target) {
    if (text.isEmpty()) return false;
    try {
        QPrinter printer(QPrinter::HighResolution);
        const QString title = parent ? parent->window()->windowTitle() : QString();
        if (!ChoosePrintTarget(parent, dialogs, target, printer, title)) return false;
        return ReportPrintOutcome(PrintText(text, font, printer, margins), parent, dialogs, printer);
    } catch (const std::exception&) {
        return false;
    }
}

bool PrintText(const QTextEdit* box, Dialogs& dialogs, bool selectionOnly, PrintTarget target,
               const QStringList& header) {
    if (!box) return false;
    const QString text = TextOfBox(box->toPlainText(), box->textCursor().selectedText(), selectionOnly);
    return PrintText(WithHeader(header, text), box->font(), dialogs, const_cast<QTextEdit*>(box), {}, target);
}

bool PrintText(const QPlainTextEdit* box, Dialogs& dialogs, bool selectionOnly, PrintTarget target,
               const QStringList& header) {
    if (!box) return false;
    const QString text = TextOfBox(box->toPlainText(), box->textCursor().selectedText(), selectionOnly);
    return PrintText(WithHeader(header, text), box->font(), dialogs, const_cast<QPlainTextEdit*>(box), {},
                     target);
}

}  // namespace orvik
