/*
 * Checks that DeferredIconStyle, built over the Fusion style, hands out standard icons that render
 * pixel for pixel like a plain Fusion style's. The exceptions are the two toolbar extension
 * arrows, which must render to a non-null picture that differs from Fusion's. Each icon is
 * compared by rasterising both versions the same way.
 */
#include "app/DeferredIconStyle.h"

#include <QImage>
#include <QStyleFactory>
#include <gtest/gtest.h>

namespace {

// Rendering at a fixed 16x16 size, device pixel ratio 1.0 and ARGB32 format makes QImage equality
// a plain pixel comparison, whatever the screen's scale or native format.
QImage drawn(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The pictures the style puts off reading still come out as the style's own, and the
// toolbar arrows as ours.
TEST(DeferredIconStyle, StandardPicturesDrawAsTheStylesOwn) {
    Q_INIT_RESOURCE(icons);
    DeferredIconStyle style(QStringLiteral("Fusion"));
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap kind :
         {QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarNormalButton,
          QStyle::SP_DockWidgetCloseButton, QStyle::SP_LineEditClearButton, QStyle::SP_DirIcon}) {
        const QIcon icon = style.standardIcon(kind);
        ASSERT_FALSE(icon.isNull()) << kind;
        EXPECT_EQ(drawn(icon), drawn(plain->standardIcon(kind))) << kind;
    }
    for (const QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QImage picture = drawn(style.standardIcon(arrow));
        EXPECT_FALSE(picture.isNull()) << arrow;
        EXPECT_NE(picture, drawn(plain->standardIcon(arrow))) << arrow;
    }
}
