/*
 * Builds the About dialog: an emblem painted at run time, a bold title, the version line and fixed
 * texts from the static text functions, then optional database and engine lines. The layout puts
 * the emblem beside the title, version and description, then the credit, database and engine
 * lines, and at the bottom the warning beside an OK button that accepts the dialog. The database
 * and engine lines are hidden when their argument is empty.
 */
#include "ui/main/about_window.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QtMath>

#include "orvik_version.h"
#include "ui/colours.h"

namespace orvik {

namespace {

const QString kTitle = QStringLiteral("Orvik");

// The emblem: a zodiac wheel of twelve sectors around a small sun.
QPixmap Emblem(int size) {
    // The pixmap starts transparent, so only the painted wheel covers the dialog background.
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    // Outer radius leaves 2 px inside the edge for the 2 px pen; at size 72 the rings are 34 and
    // about 21.1 px.
    const double outer = size / 2.0 - 2, inner = outer * 0.62;
    p.setPen(QPen(QColor(0x80, 0x00, 0x00), 2));
    p.setBrush(QColor(0xFF, 0xF4, 0xD6));
    p.drawEllipse(c, outer, outer);
    p.drawEllipse(c, inner, inner);
    // Twelve spokes, one every 30 degrees, joining the inner ring to the outer one.
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(30.0 * i);
        p.drawLine(c + QPointF(inner * qCos(a), inner * qSin(a)),
                   c + QPointF(outer * qCos(a), outer * qSin(a)));
    }
    p.setBrush(QColor(0xF0, 0xA0, 0x20));
    p.setPen(Qt::NoPen);
    // The sun is drawn last, over the inner ring, with no outline, at 0.45 of the inner radius
    // (about 9.5 px at size 72).
    p.drawEllipse(c, inner * 0.45, inner * 0.45);
    return pix;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Word wrap lets the long texts fold to the dialog width instead of widening it.
    label->setWordWrap(true);
    return label;
}

}  // namespace

QString FrmAbout::VersionText() {
    QStringList parts = QString::fromLatin1(ORVIK_VERSION).split(QLatin1Char('.'));
    while (parts.size() < 3) parts << QStringLiteral("0");
    return QStringLiteral("Version ") + parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[2];
}

const QString& FrmAbout::DescriptionText() {
    // Function-local static: built once on first call, so the returned reference stays valid for
    // the program's life; the same holds for the warning and credit texts.
    static const QString text = QStringLiteral(
        "Orvik computes Charts by Vedic and KP methods with great accuracy. Simple charts and Detailed "
        "Stellar "
        "Chart available. Significators with 4 Step theory integrated  for quick KP predictions. Native's "
        "Charecteristics are provided based on Sun, Moon, Venus, Jupiter and Saturn positions. The "
        "Ashtakavarga "
        "is  for quick judgements. The Ruling Planets are for divine direction.");
    return text;
}

const QString& FrmAbout::WarningText() {
    static const QString text = QStringLiteral(
        "Warning: :- Orvik is to be used by the user at his own risk.  Author is not responsibe for user "
        "actions "
        "based on the software. ");
    return text;
}

const QString& FrmAbout::CreditText() {
    static const QString text = QStringLiteral(
        "Place data: GeoNames (geonames.org), CC BY 4.0 and CC BY 3.0\n"
        "Orvik is free software under the GNU Affero General Public License 3.0 or later; its precise "
        "engine is Swiss Ephemeris (Astrodienst, AGPL).");
    return text;
}

QString FrmAbout::DatabaseText(const QString& databasePath) {
    // An empty path gives an empty string rather than a bare "Database: ".
    return databasePath.isEmpty() ? QString() : QStringLiteral("Database: ") + databasePath;
}

FrmAbout::FrmAbout(QWidget* parent, const QString& databasePath, const QString& engine) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(QStringLiteral("About ") + kTitle);
    ApplyWindowBackground(this);

    auto* picture = new QLabel(this);
    picture->setObjectName("picIcon");
    picture->setPixmap(Emblem(72));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* title = MakeLabel(this, "lblTitle", kTitle);
    QFont titleFont = title->font();
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* version = MakeLabel(this, "lblVersion", VersionText());
    auto* description = MakeLabel(this, "lblDescription", DescriptionText());
    auto* warning = MakeLabel(this, "lblDisclaimer", WarningText());
    auto* credit = MakeLabel(this, "lblCredit", CreditText());
    // The path is shown with the platform's separators; the label stays selectable so it can be
    // copied.
    auto* database = MakeLabel(this, "lblDatabase", DatabaseText(QDir::toNativeSeparators(databasePath)));
    database->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Visibility tests the path argument, not the label text.
    database->setVisible(!databasePath.isEmpty());
    auto* engineLine = MakeLabel(this, "lblEngine", engine);
    engineLine->setVisible(!engine.isEmpty());

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(version);
    text->addSpacing(8);
    text->addWidget(description);
    text->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(text, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(warning, 1);
    bottom->addWidget(ok, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(credit);
    layout->addWidget(database);
    layout->addWidget(engineLine);
    layout->addLayout(bottom);
    resize(520, 320);
}

}  // namespace orvik
