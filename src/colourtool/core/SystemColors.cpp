#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct SystemColorRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Desktop colour numbers 0..30 and the palette colour that plays the same part here.
// Number 25 has no desktop colour; it resolves to black, as the desktop answers for
// numbers it does not know.
constexpr int kRoleCount = 31;
const SystemColorRole kRoles[kRoleCount] = {
    {QPalette::Active, QPalette::Button},          // scroll bar
    {QPalette::Active, QPalette::Dark},            // desktop background
    {QPalette::Active, QPalette::Highlight},       // active caption
    {QPalette::Inactive, QPalette::Mid},           // inactive caption
    {QPalette::Active, QPalette::Window},          // menu
    {QPalette::Active, QPalette::Base},            // window
    {QPalette::Active, QPalette::Shadow},          // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text
    {QPalette::Active, QPalette::HighlightedText}, // caption text
    {QPalette::Active, QPalette::Window},          // active border
    {QPalette::Inactive, QPalette::Window},        // inactive border
    {QPalette::Active, QPalette::Dark},            // application work space
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlight text
    {QPalette::Active, QPalette::Button},          // button face
    {QPalette::Active, QPalette::Dark},            // button shadow
    {QPalette::Disabled, QPalette::Text},          // grey text
    {QPalette::Active, QPalette::ButtonText},      // button text
    {QPalette::Inactive, QPalette::WindowText},    // inactive caption text
    {QPalette::Active, QPalette::Light},           // button highlight
    {QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 3D light
    {QPalette::Active, QPalette::ToolTipText},     // info text
    {QPalette::Active, QPalette::ToolTipBase},     // info background
    {QPalette::Active, QPalette::NoRole},          // unused number
    {QPalette::Active, QPalette::Link},            // hot-tracked item
    {QPalette::Active, QPalette::Highlight},       // gradient of the active caption
    {QPalette::Inactive, QPalette::Midlight},      // gradient of the inactive caption
    {QPalette::Active, QPalette::Highlight},       // menu highlight
    {QPalette::Active, QPalette::Window},          // menu bar
};

QPalette applicationPalette() {
    // Without a GUI application (the fuzz and converter programs) Qt's stock palette
    // still gives sensible colours. qGuiApp is no test: it is a plain cast of whatever
    // application object there is, so under a QCoreApplication it is not null.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette();
    return QPalette(Qt::lightGray);
}

} // namespace

TColor ResolveSystemColor(TColor color) {
    if (!IsSystemColor(color))
        return color;
    const int number = color & 0xFF;
    if (number >= kRoleCount || kRoles[number].role == QPalette::NoRole)
        return clBlack;
    const QColor c = applicationPalette().color(kRoles[number].group, kRoles[number].role);
    return RgbToColor(c.red(), c.green(), c.blue());
}
