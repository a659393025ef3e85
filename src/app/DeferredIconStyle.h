#pragma once

#include <QProxyStyle>

// The platform's style, with the standard pictures a window asks for as it is built
// (the close and float buttons of hidden panes, the clear button of an empty box) read
// only when first drawn, and the arrows of a toolbar too narrow for its buttons drawn from
// our own pictures. The built-in pictures are bitmaps, and the first one read makes Qt
// load every picture-format plugin on the system to ask which can read it: a cost every
// start paid for pictures that are rarely seen.
class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
