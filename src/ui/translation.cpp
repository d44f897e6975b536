/*
 * Translates the texts shown by widgets into Hindi and restores the English. UseHindiTexts
 * installs a translator from the resources, reads pattern sources from the translation file once,
 * installs an application-wide event filter once, and retranslates every top-level widget. Tr
 * tries an exact translation, then placeholder patterns, then known message starts. Each
 * translated property stores its English source and shown text in dynamic properties, which is how
 * a switch back to English restores the original and how a text set later by the code is
 * recognised as new English. All of this state sits in one function-local static.
 */
#include "ui/translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolBar>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>
#include <vector>

namespace orvik {

namespace {

constexpr char kContext[] = "Orvik";

// The sources of the translation file that are patterns ("%1") or the start
// of a longer message (ending in ": " or a space), longest first.
struct Patterns {
    struct Pattern {
        QRegularExpression match;
        QString source;
    };
    std::vector<Pattern> filled;
    QStringList starts;
};

Patterns ReadPatterns() {
    Patterns p;
    QFile file(QStringLiteral(":/i18n/orvik_hi.ts"));
    if (!file.open(QIODevice::ReadOnly)) return p;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("source"))
            continue;
        const QString source = xml.readElementText();
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        if (source.contains(placeholder)) {
            QString pattern = QRegularExpression::escape(source);
            // After escaping, "%1" reads as backslash, percent, digit; this replaces that sequence
            // with a lazy capture group.
            pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral("(.*?)"));
            // DotMatchesEverything lets a capture span line breaks in multi-line messages.
            p.filled.push_back({QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                                                   QRegularExpression::DotMatchesEverythingOption),
                                source});
        } else if (source.endsWith(QLatin1Char(' ')) && source.trimmed().size() > 3) {
            p.starts << source;
        }
    }
    // Longest first, so the longest start a text begins with is the one used.
    std::sort(p.starts.begin(), p.starts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return p;
}

// translator owns the installed QTranslator; patterns are loaded when Hindi is first turned on;
// filterInstalled keeps the Watcher from being installed twice.
struct State {
    std::unique_ptr<QTranslator> translator;
    Patterns patterns;
    bool hindi = false;
    bool filterInstalled = false;
};

State& Texts() {
    static State state;
    return state;
}

// QCoreApplication::translate returns the source unchanged when it has no translation, and Tr
// relies on that to detect a miss.
QString Translated(const QString& source) {
    const QByteArray utf8 = source.toUtf8();
    return QCoreApplication::translate(kContext, utf8.constData());
}

// The English a widget's property stands for, and what it shows: a text the
// code has replaced since it was translated is taken as the new English.
template <typename Get, typename Set>
void TranslateProperty(QObject* o, const char* name, const Get& get, const Set& set) {
    // Two dynamic properties per translated property: the English source and the text last shown.
    const QByteArray sourceKey = QByteArray("_orvikSource_") + name;
    const QByteArray shownKey = QByteArray("_orvikShown_") + name;
    const QVariant shown = o->property(shownKey.constData());
    const bool hindi = Texts().hindi;
    if (!hindi && !shown.isValid()) return;  // never translated: nothing to restore
    const QString current = get();
    // If the widget still shows what was last set, the stored English is used. Otherwise the code
    // has replaced the text, and the new text is the English: a label shown in Hindi for "Sign"
    // and then set to "House" yields source "House".
    const QString source = shown.isValid() && current == shown.toString()
                               ? o->property(sourceKey.constData()).toString()
                               : current;
    const QString want = hindi ? Tr(source) : source;
    o->setProperty(sourceKey.constData(), source);
    o->setProperty(shownKey.constData(), want);
    // Writing only on change stops the Paint-driven translation from setting the text again on
    // every repaint.
    if (want != current) set(want);
}

// A text property of a widget or action ("text", "windowTitle", ...), read
// and set through Qt's property system.
void TranslateText(QObject* o, const char* name) {
    TranslateProperty(
        o, name, [o, name] { return o->property(name).toString(); },
        [o, name](const QString& t) { o->setProperty(name, t); });
}

void TranslateAction(QAction* a) {
    // Separators have no text; submenu actions are handled recursively.
    if (a->isSeparator()) return;
    TranslateText(a, "text");
    TranslateText(a, "toolTip");
    if (QMenu* menu = a->menu())
        for (QAction* inner : menu->actions()) TranslateAction(inner);
}

// A column caption of a grid, kept by column in properties of the grid.
void TranslateItem(QTableWidget* grid, int column, QTableWidgetItem* item) {
    // Column 2 is stored under keys such as "_orvikSource_header2" on the grid, since items carry
    // no properties.
    const QByteArray name = QByteArray("header") + QByteArray::number(column);
    TranslateProperty(
        grid, name.constData(), [item] { return item->text(); },
        [item](const QString& t) { item->setText(t); });
}

void TranslateOne(QWidget* w) {
    if (w->isWindow()) TranslateText(w, "windowTitle");
    // A tool tip is handled when it is non-empty, or when it was translated before, so a tooltip
    // that was previously translated is still restored or retranslated.
    if (!w->toolTip().isEmpty() || w->property("_orvikShown_toolTip").isValid()) TranslateText(w, "toolTip");
    if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
        TranslateText(w, "text");
    } else if (qobject_cast<QGroupBox*>(w)) {
        TranslateText(w, "title");
    } else if (qobject_cast<QLineEdit*>(w)) {
        TranslateText(w, "placeholderText");
    } else if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w) || qobject_cast<QToolBar*>(w)) {
        // Texts of menus and tool bars live in their actions, not in the widget.
        for (QAction* a : w->actions()) TranslateAction(a);
    } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
        // Column captions; the cells hold the chart's data.
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QTableWidgetItem* item = grid->horizontalHeaderItem(c)) TranslateItem(grid, c, item);
    }
}

// Texts are translated as a window is shown and as a widget is drawn, so a
// text the code sets at any time shows in the language in use.
class Watcher : public QObject {
public:
    using QObject::QObject;

protected:
    // A window being shown has its whole tree translated; any other Show or Paint translates just
    // that widget. It always returns false, so the event still reaches the widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Paint) return false;
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            if (type == QEvent::Show && w->isWindow()) {
                TranslateWidgets(w);
            } else {
                TranslateOne(w);
            }
        }
        return false;
    }
};

}  // namespace

QString Tr(const QString& text) {
    State& s = Texts();
    // In English, or for an empty text, the text is returned unchanged.
    if (!s.hindi || text.isEmpty()) return text;
    const QString exact = Translated(text);
    if (exact != text) return exact;
    for (const Patterns::Pattern& p : s.patterns.filled) {
        const QRegularExpressionMatch m = p.match.match(text);
        if (!m.hasMatch()) continue;
        QString out = Translated(p.source);
        // The first pattern that matches decides: if it has no translation, the remaining patterns
        // are skipped and the starts are tried.
        if (out == p.source) break;
        // Each captured part goes into the translated text at its %i: "Sign X" matched by "Sign
        // %1" puts "X" in place of %1.
        for (int i = m.lastCapturedIndex(); i >= 1; --i)
            out.replace(QStringLiteral("%") + QString::number(i), m.captured(i));
        return out;
    }
    for (const QString& start : s.patterns.starts)
        if (text.startsWith(start)) return Translated(start) + text.mid(start.size());
    return text;
}

void TranslateWidgets(QWidget* root) {
    if (root == nullptr) return;
    TranslateOne(root);
    // findChildren is recursive, so every descendant widget is covered, not just direct children.
    for (QWidget* w : root->findChildren<QWidget*>()) TranslateOne(w);
}

void UseHindiTexts(bool hindi) {
    State& s = Texts();
    // The filter is installed on the first call whatever the language, and only once an
    // application object exists.
    if (!s.filterInstalled && qApp != nullptr) {
        qApp->installEventFilter(new Watcher(qApp));
        s.filterInstalled = true;
    }
    if (hindi == s.hindi) return;
    if (hindi) {
        auto translator = std::make_unique<QTranslator>();
        // The translator is installed only if it loads; otherwise Tr falls back to returning texts
        // unchanged, since translate finds nothing.
        if (translator->load(QStringLiteral(":/i18n/orvik_hi.qm"))) {
            QCoreApplication::installTranslator(translator.get());
            s.translator = std::move(translator);
        }
        if (s.patterns.filled.empty()) s.patterns = ReadPatterns();
    } else if (s.translator) {
        // Turning Hindi off removes the translator but keeps the patterns for the next switch.
        QCoreApplication::removeTranslator(s.translator.get());
        s.translator.reset();
    }
    s.hindi = hindi;
    // In English, TranslateProperty restores each stored source, so already open windows switch
    // back as well.
    for (QWidget* w : QApplication::topLevelWidgets()) TranslateWidgets(w);
}

bool HindiTextsInUse() { return Texts().hindi; }

}  // namespace orvik
