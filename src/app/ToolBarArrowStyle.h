#pragma once

#include <QProxyStyle>

// The platform's style, with the arrows of a toolbar too narrow for its buttons drawn from
// our own pictures. The built-in arrows are bitmaps, and the first one read makes Qt load
// every picture-format plugin on the system to ask which can read it: a cost every start
// paid for an arrow that is rarely seen.
class ToolBarArrowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
