/*
 * Tests DeferredIcon, a QIcon whose picture comes from a factory that runs on first draw, and
 * DeferredFileIcon, which reads its file only then. Copies share one factory result, and isNull
 * does not run the factory. Pixmaps, sizes, modes, high-density output and painting must all match
 * the icon the factory returns.
 */
#include "platform/DeferredIcon.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A solid square of the given side, used as the real icon's only picture.
QPixmap square(const QColor& colour, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return pixmap;
}

// One pixel format for all images, so pictures from different sources compare pixel by pixel.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(DeferredIcon, IsMadeOnceOnFirstUseAndSharedByItsCopies) {
    int made = 0;
    const QIcon icon = DeferredIcon([&made] {
        ++made;
        return QIcon(square(Qt::red, 32));
    });
    const QIcon copy = icon; // as an action and a button hold the same icon
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 0) << "asking whether there is an icon must not make it";

    // Drawing the copy runs the factory once, and the 32-pixel square is scaled down to 16.
    const QPixmap drawn = copy.pixmap(QSize(16, 16), 1.0);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(drawn.size(), QSize(16, 16));
    EXPECT_EQ(imageOf(drawn).pixelColor(8, 8), QColor(Qt::red));
    // A second size drawn through the original reuses the icon already made, so the count stays at
    // one.
    icon.pixmap(QSize(24, 24), 1.0);
    EXPECT_EQ(made, 1);
}

TEST(DeferredIcon, DrawsAndMeasuresAsTheIconItStandsFor) {
    const QIcon real(square(Qt::blue, 32));
    const QIcon deferred = DeferredIcon([&real] { return real; });
    EXPECT_EQ(deferred.actualSize(QSize(16, 16)), real.actualSize(QSize(16, 16)));
    EXPECT_EQ(deferred.availableSizes(), real.availableSizes());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        EXPECT_EQ(imageOf(deferred.pixmap(QSize(16, 16), 1.0, mode)),
                  imageOf(real.pixmap(QSize(16, 16), 1.0, mode)))
            << "mode " << mode;
    }
    // At twice the pixel density the picture has twice the pixels, not four times.
    const QPixmap sharp = deferred.pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(sharp.size(), QSize(32, 32));
    EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2.0);

    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // The picture covers 2 to 17 on each axis, so the centre (10,10) is blue and the corner (0,0)
    // stays white.
    deferred.paint(&painter, QRect(2, 2, 16, 16));
    painter.end();
    EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::white));
}

TEST(DeferredIcon, AFileIconReadsItsPictureWhenFirstDrawn) {
    QTemporaryDir folder;
    const QString path = folder.filePath("mark.svg");
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                           "<rect width=\"16\" height=\"16\" fill=\"#00ff00\"/></svg>";
    const QIcon icon = DeferredFileIcon(path);
    {
        // Written after the icon was asked for: the icon has not looked yet.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(svg);
    }
    // The first draw reads the file that now exists, so the centre is the rectangle's green.
    const QImage drawn = imageOf(icon.pixmap(QSize(16, 16), 1.0));
    EXPECT_EQ(drawn.pixelColor(8, 8), QColor(0, 255, 0));
}
