/*
 * Drives the photo colour window through its own buttons, mouse and keys, and checks the picked
 * colours against generated pictures whose pixels encode their own position. PhotoTest opens the
 * window through the main tool's command and pins its random source to the top of each range, so
 * markers start on the last column and row. Before each click it queues the answer to the
 * open-file prompt. Checks then read the samples, the swatches, the view and the stored tool
 * settings, covering loading, marker dragging and clamping, the colour count, drops, failures and
 * the window's kept place.
 */
#include "PhotoMixerPreviewTestSupport.h"

#include "colourtool/core/PhotoSampling.h"
#include "colourtool/windows/photo/PhotoSwatch.h"
#include "colourtool/windows/photo/PhotoView.h"
#include "colourtool/windows/photo/TfrmQuilloHuewrightPhoto.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Pixel (x, y) of the test pictures is red x, green y, blue 7, so a colour says its place.
TColor pixelColor(int x, int y) {
    return RgbToColor(x, y, 7);
}

class PhotoTest : public HuewrightWindowTest {
protected:
    // Writes a width x height RGB32 picture to the scratch folder and returns its path. Both sides
    // must stay under 256, since each channel holds one byte and a larger position could no longer
    // be read back from its colour.
    QString picture(const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(x, y, 7));
        const QString path = scratchPath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // Runs the photo command and lets posted events run, so the window exists before it is looked
    // up. Returns null when no window was made, and then no random source is set.
    TfrmQuilloHuewrightPhoto* openPhoto() {
        run(HuewrightCommand::PhotoColors);
        QCoreApplication::processEvents();
        TfrmQuilloHuewrightPhoto* p = window->findChild<TfrmQuilloHuewrightPhoto*>();
        // Markers in a known place: every random number is the largest allowed.
        if (p)
            p->setRandomSource([](int bound) { return bound - 1; });
        return p;
    }
    // Opens the window at 450 x 373, which leaves the view 450 x 300 (checked in the drag test).
    // It then loads a width x height picture through the Open button, using the queued file
    // answer.
    TfrmQuilloHuewrightPhoto* openWithPicture(int width = 100, int height = 50) {
        TfrmQuilloHuewrightPhoto* p = openPhoto();
        p->resize(450, 373);
        prompts.files.enqueue(picture(QStringLiteral("photo.png"), width, height));
        p->findChild<QToolButton*>(QStringLiteral("btnOpen"))->click();
        return p;
    }
    // Indices of the swatches shown. Each is tested with isVisibleTo(p), so the answer does not
    // depend on the window being on screen.
    static QList<int> visibleSwatches(TfrmQuilloHuewrightPhoto* p) {
        QList<int> shown;
        for (int i = 0; i < kPhotoSampleCount; ++i)
            if (p->swatch(i)->isVisibleTo(p))
                shown << i;
        return shown;
    }
};

// Before any picture, no swatch is shown and Randomize and Add To Scheme are off. After one, five
// swatches show and the path is stored as the last photo.
TEST_F(PhotoTest, APictureFromTheDialogShowsFiveSwatches) {
    TfrmQuilloHuewrightPhoto* p = openPhoto();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Photo Huewright"));
    EXPECT_TRUE(p->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(visibleSwatches(p).isEmpty());
    EXPECT_FALSE(p->findChild<QToolButton*>(QStringLiteral("btnRandomize"))->isEnabled());
    EXPECT_FALSE(p->findChild<QToolButton*>(QStringLiteral("btnAddToScheme"))->isEnabled());

    const QString path = picture(QStringLiteral("photo.png"), 100, 50);
    prompts.files.enqueue(path);
    p->findChild<QToolButton*>(QStringLiteral("btnOpen"))->click();
    // The open prompt is of the image kind, and its filter includes *.gif.
    ASSERT_EQ(prompts.last()->kind, QStringLiteral("image"));
    EXPECT_TRUE(prompts.last()->file.filter.contains(QStringLiteral("*.gif")));
    EXPECT_EQ(p->photo().size(), QSize(100, 50));
    EXPECT_EQ(visibleSwatches(p), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(toolSettings().LastPhotoFile, path);
    EXPECT_TRUE(p->findChild<QToolButton*>(QStringLiteral("btnRandomize"))->isEnabled());
    // Every random number at its top: each marker on the last column and row.
    EXPECT_EQ(p->sample(4).x, 99);
    EXPECT_EQ(p->sample(4).color, pixelColor(99, 49));
    EXPECT_EQ(p->swatch(4)->color(), pixelColor(99, 49));
    // 99 and 49 are 0x63 and 0x31, so the tooltip's hex is #633107. The accessible name counts
    // from 1, so swatch 4 is Color 5.
    EXPECT_EQ(p->swatch(4)->toolTip(), QStringLiteral("RGB(99,49,7)\nHex: #633107"));
    EXPECT_EQ(p->swatch(4)->accessibleName(), QStringLiteral("Color 5 #633107"));
}

TEST_F(PhotoTest, ChoosingThreeColoursHidesTheOtherSwatchesAndMarkers) {
    TfrmQuilloHuewrightPhoto* p = openWithPicture();
    // The count is the box index + 1: index 2 means three colours, and index 9 further down shows
    // ten.
    p->countBox()->setCurrentIndex(2);
    EXPECT_EQ(p->colorCount(), 3);
    EXPECT_EQ(toolSettings().LastPhotoColorsCount, 3);
    EXPECT_EQ(visibleSwatches(p), (QList<int>{0, 1, 2}));
    EXPECT_EQ(p->view()->points().size(), 3);
    // The markers beyond keep their places for when the count grows again.
    p->movePoint(5, {10, 10});
    // movePoint on marker 5, which is hidden at a count of 3, leaves it at column 99.
    EXPECT_EQ(p->sample(5).x, 99);
    p->countBox()->setCurrentIndex(9);
    EXPECT_EQ(visibleSwatches(p).size(), 10);
    EXPECT_EQ(p->sample(5).color, pixelColor(99, 49));
}

// The stored LastPhotoColorsCount decides both the starting count and the box's text.
TEST_F(PhotoTest, TheCountComesFromTheSettings) {
    toolSettings().LastPhotoColorsCount = 8;
    TfrmQuilloHuewrightPhoto* p = openPhoto();
    EXPECT_EQ(p->colorCount(), 8);
    EXPECT_EQ(p->countBox()->currentText(), QStringLiteral("8"));
}

// A drag keeps its marker on the photo: x is held to 1..99 and y to at most 49, however far the
// pointer goes.
TEST_F(PhotoTest, AMarkerDraggedPastTheEdgesStopsOnThePhoto) {
    TfrmQuilloHuewrightPhoto* p = openWithPicture();
    PhotoView* view = p->view();
    ASSERT_EQ(view->size(), QSize(450, 300));
    EXPECT_DOUBLE_EQ(view->scale(), 450);
    p->movePoint(0, {20, 20});
    // The 100-pixel-wide photo is drawn 4.5 display pixels a photo pixel (450 / 100), so photo
    // point (20, 20) sits at (90, 90).
    const QPoint grab = view->displayPoint(0);
    EXPECT_EQ(grab, QPoint(90, 90));
    // A press 3 right of and 2 above the marker's centre still grabs marker 0.
    SendMouse(view, QEvent::MouseButtonPress, grab + QPoint(3, -2), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(view->dragging(), 0);
    // x 600 is past the view's 450, so the column is held at 99. y 120 at 4.5 a pixel is about
    // 26.7 and lands on row 26.
    SendMouse(view, QEvent::MouseMove, {600, 120}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(p->sample(0).x, 99) << "the last column";
    EXPECT_EQ(p->sample(0).y, 26);
    EXPECT_EQ(p->swatch(0)->color(), pixelColor(99, 26));
    // Left of and below the view: x is held at 1, not 0, and y at the last row, 49.
    SendMouse(view, QEvent::MouseMove, {-40, 999}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(QPoint(p->sample(0).x, p->sample(0).y), QPoint(1, 49));
    SendMouse(view, QEvent::MouseButtonRelease, {-40, 999}, Qt::LeftButton, Qt::NoButton);
    // -1 means no drag is in progress once the button is released.
    EXPECT_EQ(view->dragging(), -1);
}

TEST_F(PhotoTest, PointingAtAMarkerHighlightsItAndTheRightButtonShowsAll) {
    TfrmQuilloHuewrightPhoto* p = openWithPicture();
    PhotoView* view = p->view();
    p->movePoint(2, {50, 25});
    // The hit area reaches 5 pixels each way from the marker's centre. At (+5, +5) the marker is
    // hovered and the cursor is the pointing hand; at (+6, 0) the pointer is outside and hovered
    // goes back to -1.
    SendMouse(view, QEvent::MouseMove, view->displayPoint(2) + QPoint(5, 5), Qt::NoButton,
              Qt::NoButton);
    EXPECT_EQ(view->hovered(), 2);
    EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
    SendMouse(view, QEvent::MouseMove, view->displayPoint(2) + QPoint(6, 0), Qt::NoButton,
              Qt::NoButton);
    EXPECT_EQ(view->hovered(), -1);
    // Holding the right button shows every marker, but only until the button is released.
    SendMouse(view, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(view->showAll());
    SendMouse(view, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(view->showAll());
}

// Clicking a swatch sets the session's base colour to that sample's pixel and adds nothing to the
// history.
TEST_F(PhotoTest, ASwatchSetsTheBaseColourWithoutAHistoryEntry) {
    TfrmQuilloHuewrightPhoto* p = openWithPicture();
    p->movePoint(1, {30, 40});
    const qsizetype history = session().history().size();
    QTest::mouseClick(p->swatch(1), Qt::LeftButton);
    EXPECT_EQ(session().baseColor(), pixelColor(30, 40));
    EXPECT_EQ(session().history().size(), history);
    // From the keyboard: the arrows move the marker, Space takes the colour.
    p->swatch(3)->setFocus();
    // Marker 3 starts at (99, 49). Shift+Left moves it 10 columns to 89, and a plain Up moves it
    // one row to 48.
    QTest::keyClick(p->swatch(3), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(p->swatch(3), Qt::Key_Up);
    EXPECT_EQ(QPoint(p->sample(3).x, p->sample(3).y), QPoint(89, 48));
    QTest::keyClick(p->swatch(3), Qt::Key_Space);
    EXPECT_EQ(session().baseColor(), pixelColor(89, 48));
}

TEST_F(PhotoTest, AddToSchemeAppendsTheShownColoursInOneBatch) {
    TfrmQuilloHuewrightPhoto* p = openWithPicture();
    // Three colours are shown. One entriesInserted signal for all three means they go in as one
    // batch.
    p->countBox()->setCurrentIndex(2);
    p->movePoint(0, {1, 2});
    QSignalSpy inserted(&session(), &HuewrightSession::entriesInserted);
    const int before = session().entryCount();
    p->findChild<QToolButton*>(QStringLiteral("btnAddToScheme"))->click();
    EXPECT_EQ(inserted.count(), 1);
    ASSERT_EQ(session().entryCount(), before + 3);
    // Each entry is named by its hex: pixel (1, 2) with blue 7 gives #010207.
    EXPECT_EQ(session().entry(before).name, QStringLiteral("#010207"));
    EXPECT_EQ(session().entry(before).color, pixelColor(1, 2));
    EXPECT_TRUE(session().Modified());
    // Again: the same colours are added again.
    p->AddToScheme();
    EXPECT_EQ(session().entryCount(), before + 6);
}

TEST_F(PhotoTest, OnlyLocalPicturesOfFourTypesMayBeDropped) {
    TfrmQuilloHuewrightPhoto* p = openWithPicture();
    const PhotoSample kept = p->sample(0);
    const QString gif = scratchPath(QStringLiteral("a.gif"));
    QImage(20, 20, QImage::Format_RGB32).save(gif);
    // DropOn reports the event as accepted even for a GIF. The refusal comes as a warning, waited
    // for with QTRY_COMPARE, and the photo and markers stay as they were.
    ASSERT_TRUE(DropOn(p->view(), FileMime(gif)));
    QTRY_COMPARE(prompts.messageTexts().size(), 1);
    EXPECT_EQ(prompts.messageTexts().first(),
              QStringLiteral("Only *.bmp, *.jpg, *.jpeg and *.png files are permitted."));
    EXPECT_EQ(prompts.last()->message.icon, QMessageBox::Warning);
    EXPECT_EQ(prompts.last()->message.title, QStringLiteral("Quillmoor Huewright"));
    EXPECT_EQ(p->photo().size(), QSize(100, 50));
    EXPECT_EQ(p->sample(0).x, kept.x);

    // A web URL is refused as well, giving the second message.
    p->filesDropped({QUrl(QStringLiteral("https://example.org/a.png"))});
    EXPECT_EQ(prompts.messageTexts().size(), 2);

    // A long path is taken whole, and only the first of several files counts.
    const QString deep = scratchPath(QString(40, u'd') + QStringLiteral("/") + QString(120, u'e') +
                                     QStringLiteral("/") + QString(120, u'f'));
    ASSERT_TRUE(QDir().mkpath(deep));
    // The picture sits over 255 characters deep, in three nested folders, and has an upper-case
    // .JPG suffix.
    const QString big =
        picture(deep.mid(scratch.path().size() + 1) + QStringLiteral("/b.JPG"), 30, 20);
    ASSERT_GT(big.size(), 255);
    // Only the first URL is used: the photo becomes the 30 x 20 picture, and its full path is
    // stored.
    p->filesDropped({QUrl::fromLocalFile(big), QUrl::fromLocalFile(gif)});
    EXPECT_EQ(p->photo().size(), QSize(30, 20));
    EXPECT_EQ(toolSettings().LastPhotoFile, big);
    // A colour drag is no picture.
    EXPECT_FALSE(DropOn(p->view(), ColorMime(clRed)));
}

TEST_F(PhotoTest, APhotoOnePixelWideWorks) {
    TfrmQuilloHuewrightPhoto* p = openPhoto();
    // With every random number at 0, x and y are raised to 1. The marker sits at (1, 1), yet its
    // colour comes from column 0, the only column of a photo one pixel wide.
    p->setRandomSource([](int) { return 0; });
    prompts.files.enqueue(picture(QStringLiteral("narrow.png"), 1, 40));
    p->findChild<QToolButton*>(QStringLiteral("btnOpen"))->click();
    ASSERT_EQ(p->photo().size(), QSize(1, 40));
    EXPECT_EQ(QPoint(p->sample(0).x, p->sample(0).y), QPoint(1, 1));
    EXPECT_EQ(p->sample(0).color, pixelColor(0, 1));
    SendMouse(p->view(), QEvent::MouseButtonPress, p->view()->displayPoint(0), Qt::LeftButton,
              Qt::LeftButton);
    // Dragging keeps x at 1 and reads column 0 whatever row it reaches. The view must still
    // render, so grab() must not be null.
    SendMouse(p->view(), QEvent::MouseMove, {300, 150}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(p->sample(0).x, 1);
    EXPECT_EQ(p->sample(0).color, pixelColor(0, p->sample(0).y));
    EXPECT_FALSE(p->view()->grab().isNull());
}

TEST_F(PhotoTest, ABrokenPictureIsReportedAndChangesNothing) {
    TfrmQuilloHuewrightPhoto* p = openWithPicture();
    const QString good = toolSettings().LastPhotoFile;
    const QString broken = scratchPath(QStringLiteral("broken.png"));
    // The file cannot be loaded as a picture. loadPhoto returns false and shows a Critical message
    // naming the path, and the photo, the stored path and the five swatches stay as before.
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG\r\n\x1a\n not really a picture");
    file.close();
    EXPECT_FALSE(p->loadPhoto(broken));
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_TRUE(prompts.messageTexts().first().contains(broken));
    EXPECT_EQ(prompts.last()->message.icon, QMessageBox::Critical);
    EXPECT_EQ(p->photo().size(), QSize(100, 50));
    EXPECT_EQ(toolSettings().LastPhotoFile, good);
    EXPECT_EQ(visibleSwatches(p).size(), 5);
}

TEST_F(PhotoTest, TheRememberedPhotoOpensOnceWithEveryMarkerShownForASecond) {
    // A stored last photo is loaded after the window opens, hence the QTRY wait. All markers then
    // show while a 1000 ms timer runs, and the wait allows up to 3000 ms for them to hide.
    toolSettings().LastPhotoFile = picture(QStringLiteral("kept.png"), 60, 30);
    TfrmQuilloHuewrightPhoto* p = openPhoto();
    QTRY_COMPARE(p->photo().size(), QSize(60, 30));
    EXPECT_TRUE(p->view()->showAll());
    EXPECT_TRUE(p->showAllTimer()->isActive());
    EXPECT_EQ(p->showAllTimer()->interval(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(!p->view()->showAll(), 3000);
    // Shown again later, nothing is reloaded.
    p->close();
    // A picture opened while the window is hidden stays after the command shows the window again:
    // the stored path is not loaded a second time.
    prompts.files.enqueue(picture(QStringLiteral("other.png"), 20, 20));
    p->findChild<QToolButton*>(QStringLiteral("btnOpen"))->click();
    run(HuewrightCommand::PhotoColors);
    QCoreApplication::processEvents();
    EXPECT_EQ(p->photo().size(), QSize(20, 20));
}

TEST_F(PhotoTest, AMissingRememberedPhotoIsReported) {
    // A stored path to a missing file gives one message, leaves no photo and keeps the setting
    // unchanged.
    toolSettings().LastPhotoFile = scratchPath(QStringLiteral("gone.png"));
    TfrmQuilloHuewrightPhoto* p = openPhoto();
    QTRY_COMPARE(prompts.messageTexts().size(), 1);
    EXPECT_TRUE(p->photo().isNull());
    EXPECT_EQ(toolSettings().LastPhotoFile, scratchPath(QStringLiteral("gone.png")));
}

TEST_F(PhotoTest, RandomizeMovesEveryMarkerAndShowsThem) {
    TfrmQuilloHuewrightPhoto* p = openWithPicture();
    int next = 0;
    // The source yields 0, 7, 14, 21, ..., each modulo its bound, drawn x then y for each marker.
    // Marker 0 gets (0, 7), with 0 raised to 1, and marker 1 gets (14, 21).
    p->setRandomSource([&next](int bound) { return (next++ * 7) % bound; });
    p->findChild<QToolButton*>(QStringLiteral("btnRandomize"))->click();
    EXPECT_EQ(QPoint(p->sample(0).x, p->sample(0).y), QPoint(1, 7)) << "0 becomes 1";
    EXPECT_EQ(QPoint(p->sample(1).x, p->sample(1).y), QPoint(14, 21));
    EXPECT_EQ(p->swatch(1)->color(), pixelColor(14, 21));
    // Randomize also shows every marker and starts the timer that hides them again.
    EXPECT_TRUE(p->view()->showAll());
    EXPECT_TRUE(p->showAllTimer()->isActive());
}

TEST_F(PhotoTest, ItKeepsItsPlaceAndIsMadeOnce) {
    // The photo window opens left of the main window's frame, with top edges level. Closing only
    // hides it, so a single instance returns with its photo. A moved and resized window comes back
    // at that place and size after the main window and the settings are made anew.
    window->move(500, 30);
    QCoreApplication::processEvents();
    TfrmQuilloHuewrightPhoto* p = openWithPicture();
    const QRect main = window->frameGeometry();
    // Placed at its first size, 460 pixels wide.
    EXPECT_EQ(p->pos(), QPoint(main.left() - 460, main.top()));
    p->close();
    run(HuewrightCommand::PhotoColors);
    EXPECT_EQ(window->findChildren<TfrmQuilloHuewrightPhoto*>().size(), 1);
    EXPECT_EQ(p->photo().size(), QSize(100, 50));
    p->move(60, 70);
    p->resize(500, 420);
    const QPoint placed = p->pos();
    session().SetModified(false);
    window->close();
    window.reset();
    // Runs the pending deleteLater calls, so the old windows are gone before create() builds new
    // ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FreeHuewrightSettings();
    create();
    p = openPhoto();
    EXPECT_EQ(p->pos(), placed);
    EXPECT_EQ(p->size(), QSize(500, 420));
    // The remembered photo comes back with the tool.
    QTRY_COMPARE(p->photo().size(), QSize(100, 50));
}

TEST_F(PhotoTest, EveryControlSaysWhatItIs) {
    TfrmQuilloHuewrightPhoto* p = openWithPicture();
    // Every visible focusable control, spin box inner parts aside, must have an accessible name.
    // The view's description gives the photo's size.
    const QStringList unnamed = UnnamedFocusables(p);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u' ').toStdString();
    EXPECT_TRUE(p->view()->accessibleDescription().contains(QStringLiteral("100 x 50")));
}

} // namespace
