/*
 * Answers the style's standard-icon requests: the two toolbar extension arrows come from the
 * program's own resource pictures, four button icons are built later from the base style through a
 * lambda given to DeferredIcon, and every other request goes to QProxyStyle unchanged.
 */
#include "DeferredIconStyle.h"

#include "platform/DeferredIcon.h"

#include <QPointer>
#include <QWidget>

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        return DeferredFileIcon(QStringLiteral(":/icons/toolbar-more-horizontal.svg"));
    case SP_ToolBarVerticalExtensionButton:
        return DeferredFileIcon(QStringLiteral(":/icons/toolbar-more-vertical.svg"));
    case SP_TitleBarCloseButton:
    case SP_TitleBarNormalButton:
    case SP_DockWidgetCloseButton:
    case SP_LineEditClearButton:
        // Every style has these; the widget only lends its look, if it is still there.
        return DeferredIcon([base = QPointer<QStyle>(baseStyle()), icon,
                             owner = QPointer<QWidget>(const_cast<QWidget*>(widget))] {
            // The option is not captured, so the base style always gets nullptr for it when the
            // icon is finally built.
            return base ? base->standardIcon(icon, nullptr, owner.data()) : QIcon();
        });
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}
