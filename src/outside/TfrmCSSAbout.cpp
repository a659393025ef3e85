#include "TfrmCSSAbout.h"

#include "platform/DialogRunner.h"
#include "platform/Product.h"
#include "platform/ShellOpen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

// The pictures live in the library's compiled-in resources, which a static library
// must register by hand before first use; doing it twice is harmless.
static void registerAboutPicture() {
    // Called from the constructor before the picture's resource path is loaded.
    Q_INIT_RESOURCE(pictures);
}

namespace {
// The colours of the picture's paper and ink, continued below it so the notice reads
// as part of the same card whatever the desktop's colour scheme.
const QColor kPaper(0xEE, 0xE9, 0xE0);
const QColor kInk(0x1C, 0x28, 0x36);
const QColor kMutedInk(0x5B, 0x6B, 0x7E);
const QColor kLink(0x1F, 0x5F, 0xAF);

QLabel* noticeLabel(const QString& name, const QString& text, QWidget* parent) {
    // Word wrap lets a long notice break over several lines.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}
} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // StrongFocus lets the label take focus by Tab or click, which keyPressEvent needs to see
    // Enter or Space.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(text);
    setAccessibleDescription(QStringLiteral("Opens the maker's web site in the browser"));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Fires only for the left button released inside the label, so pressing, dragging off and
    // releasing does not activate it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit activated();
        // These keys are consumed here and never reach QLabel.
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

TfrmCSSAbout::TfrmCSSAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    registerAboutPicture();
    // Created with the dialog as parent, so Qt frees it with the dialog; paintEvent renders it on
    // every paint.
    m_picture = new QSvgRenderer(QStringLiteral(":/pictures/about.svg"), this);
    setObjectName(QStringLiteral("frmCSSAbout"));
    setWindowTitle(QStringLiteral("About"));

    QPalette palette = this->palette();
    // Paper and ink replace the desktop's window colours, and child labels take them from the
    // dialog unless they set their own.
    palette.setColor(QPalette::Window, kPaper);
    palette.setColor(QPalette::WindowText, kInk);
    setPalette(palette);

    auto* version = new QLabel(this);
    version->setObjectName(QStringLiteral("lblVersion"));
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);

    auto* notice =
        noticeLabel(QStringLiteral("lblNotice"),
                    QStringLiteral("Style sheet editor with Huewright colour schemes."), this);
    auto* copyright =
        noticeLabel(QStringLiteral("lblCopyright"),
                    QStringLiteral("Copyright \u00A9 Quillmoor. All rights reserved."), this);
    QPalette muted = copyright->palette();
    muted.setColor(QPalette::WindowText, kMutedInk);
    copyright->setPalette(muted);

    // The label shows Product::kWebAddress, while lblUrlClick opens Product::kWebUrl.
    auto* url = new LinkLabel(Product::kWebAddress, this);
    url->setObjectName(QStringLiteral("lblUrl"));
    QFont underlined = url->font();
    underlined.setUnderline(true);
    url->setFont(underlined);
    QPalette link = url->palette();
    link.setColor(QPalette::WindowText, kLink);
    url->setPalette(link);

    auto* ok = new QPushButton(QStringLiteral("Cool!"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(url, 0, Qt::AlignBottom);
    bottom->addStretch(1);
    bottom->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    // The top margin is the picture's height plus a gap: 160 + 12 puts the first label 172 pixels
    // down, clear of the painted picture.
    layout->setContentsMargins(20, PictureHeight + 12, 20, 14);
    layout->setSpacing(4);
    layout->addWidget(version);
    layout->addWidget(notice);
    layout->addWidget(copyright);
    layout->addSpacing(8);
    layout->addLayout(bottom);
    // The card is as wide as its picture; the height follows the text.
    layout->addSpacerItem(new QSpacerItem(PictureWidth - 40, 0, QSizePolicy::Fixed));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(url, &LinkLabel::activated, this, &TfrmCSSAbout::lblUrlClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    version->setText(QStringLiteral(" Version ") + Product::kVersion);
}

TfrmCSSAbout::~TfrmCSSAbout() = default;

void TfrmCSSAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The fill covers whatever QDialog painted, then the picture is drawn over the top 380 by 160
    // pixels.
    painter.fillRect(rect(), kPaper);
    m_picture->render(&painter, QRectF(0, 0, PictureWidth, PictureHeight));
}

void TfrmCSSAbout::lblUrlClick() {
    // The label shows the short address; the browser needs the full one it stands for.
    OpenWithAssociatedProgram(Product::kWebUrl, this);
}

void ShowAbout(QWidget* owner) {
    // Built on the stack, so the dialog is destroyed when ShowAbout returns from runDialog.
    TfrmCSSAbout dialog(owner);
    runDialog(dialog);
}
