/*
 * A small modal box that shows one bold plain-text label above an Accept button. Show builds the
 * box, fills it through SetContent and opens it without blocking the caller, and the window frees
 * itself once it is closed.
 */
#include "ui/display_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/colours.h"

namespace orvik {

FrmDisplay::FrmDisplay(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDisplay");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ApplyWindowBackground(this);

    label_ = new QLabel(this);
    label_->setObjectName("Label1");
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so markup-like characters in the content are shown as written.
    label_->setTextFormat(Qt::PlainText);
    QFont bold = label_->font();
    bold.setBold(true);
    label_->setFont(bold);

    auto* accept = new QPushButton(QStringLiteral("&Accept"), this);
    accept->setObjectName("cmdAccept");
    accept->setDefault(true);
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_, 1);
    layout->addWidget(accept, 0, Qt::AlignHCenter);
    // The window takes its size from the layout and cannot be resized; the label's minimum of 260
    // by 150 sets the smallest size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    label_->setMinimumSize(260, 150);
}

void FrmDisplay::SetContent(const QString& text, const QFont& font) {
    QFont bold = font;
    // The label is always bold, whatever weight the caller's font has.
    bold.setBold(true);
    label_->setFont(bold);
    label_->setText(text);
}

FrmDisplay* FrmDisplay::Show(QWidget* parent, const QString& caption, const QString& text,
                             const QFont& font) {
    auto* window = new FrmDisplay(parent);
    // Once the window closes it is deleted, so the returned pointer must not be used after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    window->SetContent(text, font);
    // Modality is set before show(), because a change made while the window is visible only takes
    // effect after it is hidden and shown again.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    return window;
}

}  // namespace orvik
