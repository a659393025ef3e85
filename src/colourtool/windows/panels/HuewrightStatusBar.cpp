/*
 * Builds the status bar from four panes made by pane and updates them through showColor, showSnap
 * and showModified. Each pane is a QWidget holding an optional fixed-size glyph label and a text
 * label named after the pane; the glyph labels get pixmaps of kGlyph pixels.
 */
#include "HuewrightStatusBar.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/windows/HuewrightArt.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// Side in pixels of each glyph label and of the pixmaps put into it.
constexpr int kGlyph = 16;
}

HuewrightStatusBar::HuewrightStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("sbMain"));
    setSizeGripEnabled(true);
    addWidget(pane(QStringLiteral("spRGB"), 121, nullptr, &m_rgb));
    addWidget(pane(QStringLiteral("spHex"), 121, nullptr, &m_hex));
    // Width 0 leaves this pane unfixed, and stretch 1 gives it the space the fixed panes leave.
    addWidget(pane(QStringLiteral("spSnapToWebsafe"), 0, &m_snapGlyph, &m_snapText), 1);
    addWidget(pane(QStringLiteral("spModified"), 171, &m_modifiedGlyph, &m_modifiedText));
}

// A null `glyph` makes a pane without a glyph; `text` is always filled, so it must not be null.
// The box is named after the pane plus "Pane", e.g. "spRGBPane".
QWidget* HuewrightStatusBar::pane(const QString& name, int width, QLabel** glyph, QLabel** text) {
    auto* box = new QWidget(this);
    box->setObjectName(name + QStringLiteral("Pane"));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(4);
    if (glyph) {
        *glyph = new QLabel(box);
        (*glyph)->setFixedSize(kGlyph, kGlyph);
        layout->addWidget(*glyph);
    }
    *text = new QLabel(box);
    (*text)->setObjectName(name);
    layout->addWidget(*text, 1);
    if (width > 0)
        box->setFixedWidth(width);
    return box;
}

void HuewrightStatusBar::showColor(TColor color) {
    // An unchanged colour is skipped; m_shown starts at clNone, so a first call with clNone leaves
    // both labels empty.
    if (color == m_shown)
        return;
    m_shown = color;
    m_rgb->setText(StatusRgbText(color));
    m_hex->setText(StatusHexText(color));
}

void HuewrightStatusBar::showSnap(bool on) {
    m_snapText->setText(on ? QStringLiteral("Snap to Websafe Color is On")
                           : QStringLiteral("Snap to Websafe Color is Off"));
    m_snapGlyph->setPixmap(HuewrightIcon(on ? QStringLiteral("huewright-snap-on")
                                            : QStringLiteral("huewright-snap-off"))
                               .pixmap(kGlyph, kGlyph));
}

void HuewrightStatusBar::showModified(const QString& text, bool unsaved) {
    m_modifiedText->setText(text);
    m_modifiedGlyph->setPixmap(HuewrightIcon(unsaved ? QStringLiteral("huewright-unsaved")
                                                     : QStringLiteral("huewright-saved"))
                                   .pixmap(kGlyph, kGlyph));
    m_modifiedGlyph->setAccessibleName(unsaved ? QStringLiteral("Unsaved")
                                               : QStringLiteral("Saved"));
}
