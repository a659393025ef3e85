/*
 * Builds the About box: a wheel picture on the left and, on the right, the name, version and a
 * clickable page address with one OK button. ShowHuewrightAbout runs it through runDialog and
 * ignores how it closed.
 */
#include "TfrmQuilloHuewrightAbout.h"

#include "colourtool/core/ColorWheel.h"
#include "colourtool/core/HuewrightProduct.h"
#include "outside/TfrmCSSAbout.h"
#include "platform/DialogRunner.h"
#include "platform/ShellOpen.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The tool's picture is its own wheel, turned from the tool's blue.
QPixmap toolPicture(const QColor& background) {
    ColorWheel wheel;
    wheel.ComputeWheel(RgbToColor(58, 127, 192));
    // The wheel is drawn over the colour the constructor passes, the dialog's window colour, so
    // the picture's background blends with the box.
    wheel.DrawWheel(background);
    return QPixmap::fromImage(wheel.Picture());
}

} // namespace

TfrmQuilloHuewrightAbout::TfrmQuilloHuewrightAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmQuilloHuewrightAbout"));
    setWindowTitle(QStringLiteral("About"));
    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(toolPicture(palette().color(QPalette::Window)));
    picture->setAccessibleName(QStringLiteral("Quillmoor Huewright colour wheel"));
    layout->addWidget(picture);

    auto* text = new QVBoxLayout;
    auto* name = new QLabel(HuewrightProduct::kName, this);
    QFont bold = name->font();
    bold.setBold(true);
    // Half as large again, so a 9-point font becomes 13.5 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    name->setFont(bold);
    // Stretches above and below keep the text block centred vertically beside the picture.
    text->addStretch(1);
    text->addWidget(name);
    text->addWidget(new QLabel(QStringLiteral("Version ") + HuewrightProduct::kVersion, this));
    // With the scheme removed, the string begins with two slashes, which mid(2) drops for the
    // shown text; a click still opens the full kProductUrl.
    const QString address =
        QUrl(HuewrightProduct::kProductUrl).toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    auto* link = new LinkLabel(address.mid(2), this);
    link->setObjectName(QStringLiteral("lblUrl"));
    link->setAccessibleName(QStringLiteral("Product page ") + address.mid(2));
    connect(link, &LinkLabel::activated, this, [this] {
        OpenWithAssociatedProgram(HuewrightProduct::kProductUrl, this, QStringLiteral("Error"));
    });
    text->addWidget(link);
    text->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    text->addWidget(buttons);
    layout->addLayout(text, 1);
}

void ShowHuewrightAbout(QWidget* owner) {
    TfrmQuilloHuewrightAbout about(owner);
    runDialog(about);
}
