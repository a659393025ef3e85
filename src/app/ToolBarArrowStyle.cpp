/*
 * Swaps the two toolbar extension arrows for SVG icons from the resources and leaves every other
 * standard icon to the wrapped style.
 */
#include "ToolBarArrowStyle.h"

QIcon ToolBarArrowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        return QIcon(QStringLiteral(":/icons/toolbar-more-horizontal.svg"));
    case SP_ToolBarVerticalExtensionButton:
        return QIcon(QStringLiteral(":/icons/toolbar-more-vertical.svg"));
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}
