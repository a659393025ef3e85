/*
 * Exercises the webpage preview window, whose mock page parts are PreviewItemLabels that each hold
 * one colour. The parts take colour drags, Ctrl+V and a context menu, and the window saves the
 * page as HTML and resets its colours after asking. PreviewTest opens the window through the main
 * tool's command and sets the desktop text colour to black for each test, restoring the old
 * palette afterwards, so colours taken from it are fixed. Prompt answers come from queues filled
 * before each action. Checks read colours(), the part labels, the shared popup menu or the files
 * written.
 */
#include "PhotoMixerPreviewTestSupport.h"

#include "colourtool/core/PreviewPage.h"
#include "colourtool/windows/preview/PreviewItemLabel.h"
#include "colourtool/windows/preview/TfrmQuilloHuewrightPreview.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPalette>
#include <QTest>
#include <QToolButton>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing fixture fails
// the emptiness check rather than matching.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PreviewTest : public HuewrightWindowTest {
protected:
    // The old palette is saved and the new one set before the base SetUp, so every window made
    // from then on starts with black text.
    void SetUp() override {
        // The page header starts in the desktop's text colour; here that is black.
        m_palette = QGuiApplication::palette();
        QPalette palette = m_palette;
        palette.setColor(QPalette::Text, Qt::black);
        QGuiApplication::setPalette(palette);
        HuewrightWindowTest::SetUp();
    }
    // Restored after the base TearDown, so later tests see the desktop palette again.
    void TearDown() override {
        HuewrightWindowTest::TearDown();
        QGuiApplication::setPalette(m_palette);
    }
    // Runs the page preview command, lets posted events run and returns the window, or null when
    // none was made.
    TfrmQuilloHuewrightPreview* openPreview() {
        run(HuewrightCommand::PagePreview);
        QCoreApplication::processEvents();
        return window->findChild<TfrmQuilloHuewrightPreview*>();
    }
    // Action texts in order, with each separator written as "|".
    static QStringList menuTexts(QMenu* menu) {
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
        return texts;
    }

private:
    QPalette m_palette;
};

TEST_F(PreviewTest, TheMockPageStartsInItsColours) {
    TfrmQuilloHuewrightPreview* p = openPreview();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Webpage Preview"));
    EXPECT_TRUE(p->windowFlags().testFlag(Qt::Tool));
    // The window starts with PreviewStartColors, where links are blue. None of them is left as a
    // system colour, even for the header that follows the desktop text.
    EXPECT_EQ(p->colors(), PreviewStartColors());
    EXPECT_EQ(p->colors()[PreviewLinks], clBlue);
    EXPECT_EQ(p->item(PreviewTableHeaderBg)->accessibleName(),
              QStringLiteral("Table header background #DDDDDD"));
    EXPECT_EQ(p->item(PreviewPageHeader)->text(), QStringLiteral("Web Page Color Preview"));
    for (int i = 0; i < PreviewItemCount; ++i)
        EXPECT_FALSE(IsSystemColor(p->colors()[i])) << i;
}

TEST_F(PreviewTest, AColourDroppedOnHeaderTextChangesOnlyThatText) {
    TfrmQuilloHuewrightPreview* p = openPreview();
    PreviewColors expected = p->colors();
    PreviewItemLabel* text = p->item(PreviewTableHeaderText);
    // Dropped on the row around the label, through the desktop's hit test.
    PreviewItemLabel* row = p->item(PreviewTableHeaderBg);
    // The point is 5 pixels in from the right of the header row, where childAt finds no child. The
    // drop therefore lands on the row itself and changes only the header background.
    const QPoint besideText(row->width() - 5, row->height() / 2);
    ASSERT_EQ(row->childAt(besideText), nullptr);
    EXPECT_TRUE(DropOn(row, ColorMime(Hex("#3A7FC0")), besideText));
    expected[PreviewTableHeaderBg] = Hex("#3A7FC0");
    EXPECT_EQ(p->colors(), expected);

    // A drop on the text label changes just the header text: its colour entry, its WindowText
    // palette and its accessible name.
    EXPECT_TRUE(DropOn(text, ColorMime(Hex("#C04020"))));
    expected[PreviewTableHeaderText] = Hex("#C04020");
    EXPECT_EQ(p->colors(), expected);
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0xC0, 0x40, 0x20));
    EXPECT_EQ(text->accessibleName(), QStringLiteral("Table header text #C04020"));

    // The page hint is part of the page background.
    auto* hint =
        p->item(PreviewPageBackground)->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // The hint is the first QLabel directly under the page background, and a drop on it goes to
    // the page background.
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(DropOn(hint, ColorMime(Hex("#FFEEDD"))));
    EXPECT_EQ(p->colors()[PreviewPageBackground], Hex("#FFEEDD"));
}

TEST_F(PreviewTest, FilesAndStrayTextsAreNotColours) {
    TfrmQuilloHuewrightPreview* p = openPreview();
    const PreviewColors before = p->colors();
    const QString file = scratchPath(QStringLiteral("photo.png"));
    // No part takes a file drag, nor plain text that is not a colour, and the colours stay as they
    // were.
    for (int i = 0; i < PreviewItemCount; ++i)
        EXPECT_FALSE(DropOn(p->item(PreviewItem(i)), FileMime(file))) << i;
    auto* words = new QMimeData;
    words->setText(QStringLiteral("hello"));
    EXPECT_FALSE(DropOn(p->item(PreviewBodyText), words));
    EXPECT_EQ(p->colors(), before);
}

TEST_F(PreviewTest, TheWhitePageOffersCopiesAndSetAsBaseColor) {
    TfrmQuilloHuewrightPreview* p = openPreview();
    PreviewItemLabel* page = p->item(PreviewPageBackground);
    // A mouse context menu at (4, 4) on the white page opens the window's single popup, named
    // miCopySchemeItems. It holds three copy forms of the colour, Copy All Hex Colors, a separator
    // and Set As Base Color.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                            page->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(page, &event);
    QMenu* menu = p->popup();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->objectName(), QStringLiteral("miCopySchemeItems"));
    EXPECT_EQ(menuTexts(menu),
              (QStringList{QStringLiteral("&1 Copy To Clipboard: FFFFFF"),
                           QStringLiteral("&2 Copy To Clipboard: #FFFFFF"),
                           QStringLiteral("&3 Copy To Clipboard: 255,255,255"),
                           QStringLiteral("&4 Copy All Hex Colors"), QStringLiteral("|"),
                           QStringLiteral("Set As Base Color")}));
    menu->hide();

    session().SetBaseColor(Hex("#3A7FC0"));
    const qsizetype history = session().history().size();
    // The same popup is filled again for the links part. Its last action names the colour clBlue
    // in the tooltip, and triggering it sets the base colour without a history entry.
    p->showItemMenu(PreviewLinks, QPoint(0, 0));
    QAction* setBase = menu->actions().last();
    EXPECT_EQ(setBase->toolTip(), QStringLiteral("clBlue"));
    setBase->trigger();
    EXPECT_EQ(session().baseColor(), clBlue);
    EXPECT_EQ(session().history().size(), history);
    // The second action copies the #RRGGBB form: blue gives #0000FF.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#0000FF"));
    menu->hide();
}

TEST_F(PreviewTest, TheHeaderOffersItsRgbColourNotTheDesktopsName) {
    TfrmQuilloHuewrightPreview* p = openPreview();
    // The header took the desktop's text colour, black here. The menu still shows it as 0,0,0, and
    // the tooltip says clBlack.
    p->showItemMenu(PreviewPageHeader, QPoint(0, 0));
    EXPECT_EQ(p->popup()->actions().at(2)->text(), QStringLiteral("&3 Copy To Clipboard: 0,0,0"));
    EXPECT_EQ(p->popup()->actions().last()->toolTip(), QStringLiteral("clBlack"));
    p->popup()->hide();
}

TEST_F(PreviewTest, ResetAsksFirst) {
    TfrmQuilloHuewrightPreview* p = openPreview();
    DropOn(p->item(PreviewPageBackground), ColorMime(Hex("#123456")));
    const PreviewColors changed = p->colors();
    // The queued No answers the confirmation, so nothing changes.
    prompts.buttons.enqueue(QMessageBox::No);
    p->findChild<QToolButton*>(QStringLiteral("btnReset"))->click();
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_EQ(prompts.messageTexts().first(),
              QStringLiteral("Are you sure you want to reset the current preview colors?"));
    EXPECT_EQ(prompts.last()->message.icon, QMessageBox::Question);
    EXPECT_EQ(prompts.last()->message.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(p->colors(), changed);
    prompts.buttons.enqueue(QMessageBox::Yes);
    // Calling reset() with Yes queued shows that reset() itself asks. The reset colours differ
    // from the start ones: links become black.
    p->reset();
    EXPECT_EQ(p->colors(), PreviewResetColors());
    EXPECT_EQ(p->colors()[PreviewLinks], clBlack);
}

TEST_F(PreviewTest, SavingFirstWritesThePageByteForByte) {
    TfrmQuilloHuewrightPreview* p = openPreview();
    const QString path = scratchPath(QStringLiteral("preview.htm"));
    // The unchanged start colours, saved through the Save button, must match the fixture page
    // exactly. The save prompt asks about overwriting and offers *.htm *.html.
    prompts.files.enqueue(path);
    p->findChild<QToolButton*>(QStringLiteral("btnSave"))->click();
    ASSERT_EQ(prompts.last()->kind, QStringLiteral("save"));
    EXPECT_TRUE(prompts.last()->file.confirmOverwrite);
    EXPECT_TRUE(prompts.last()->file.filter.contains(QStringLiteral("*.htm *.html")));
    const QByteArray golden =
        readFile(fixturePath(QStringLiteral(RF_SOURCE_DIR "/tests/colourtool/core"),
                             QStringLiteral("fixtures/preview_page_default.htm")));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(readFile(path), golden);
}

TEST_F(PreviewTest, ANameWithoutExtensionGetsHtmAndAskedBeforeReplacing) {
    TfrmQuilloHuewrightPreview* p = openPreview();
    // A name without an extension is saved as page.htm, with no message.
    prompts.files.enqueue(scratchPath(QStringLiteral("page")));
    p->save();
    const QString saved = scratchPath(QStringLiteral("page.htm"));
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_TRUE(prompts.messageTexts().isEmpty());

    // The file is cut to 3 bytes so an untouched file can be told from a rewritten one. After No
    // to the already-exists question, the size is still 3.
    QFile::resize(saved, 3);
    prompts.files.enqueue(scratchPath(QStringLiteral("page")));
    prompts.buttons.enqueue(QMessageBox::No);
    p->save();
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_TRUE(prompts.messageTexts().first().contains(QStringLiteral("already exists")));
    EXPECT_EQ(QFileInfo(saved).size(), 3);
}

TEST_F(PreviewTest, ASaveThatFailsIsReported) {
    TfrmQuilloHuewrightPreview* p = openPreview();
    // The missing folder is not created. The save reports "Cannot create file" with a Critical
    // icon and leaves no file behind.
    const QString path = scratchPath(QStringLiteral("missing/page.htm"));
    prompts.files.enqueue(path);
    p->save();
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_TRUE(prompts.messageTexts().first().startsWith(QStringLiteral("Cannot create file ")));
    EXPECT_EQ(prompts.last()->message.icon, QMessageBox::Critical);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PreviewTest, ClosingHidesAndKeepsTheColours) {
    // Closing only hides the window: the command finds the same object, with the dropped body
    // background kept.
    TfrmQuilloHuewrightPreview* p = openPreview();
    DropOn(p->item(PreviewBodyBg), ColorMime(Hex("#ABCDEF")));
    p->close();
    run(HuewrightCommand::PagePreview);
    EXPECT_EQ(window->findChild<TfrmQuilloHuewrightPreview*>(), p);
    EXPECT_EQ(p->colors()[PreviewBodyBg], Hex("#ABCDEF"));
}

TEST_F(PreviewTest, TheKeyboardReachesEveryPart) {
    TfrmQuilloHuewrightPreview* p = openPreview();
    const QStringList unnamed = UnnamedFocusables(p);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u' ').toStdString();
    // Each part takes keyboard focus, so every colour can be reached without a mouse.
    for (int i = 0; i < PreviewItemCount; ++i)
        EXPECT_NE(p->item(PreviewItem(i))->focusPolicy(), Qt::NoFocus) << i;
    // Ctrl+V puts a copied colour on the part that has the focus.
    QGuiApplication::clipboard()->setText(QStringLiteral("#224466"));
    PreviewItemLabel* links = p->item(PreviewLinks);
    links->setFocus();
    QTest::keyClick(links, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(links->color(), Hex("#224466"));
    // The menu key opens the part's menu.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(2, 2),
                          links->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(links, &key);
    EXPECT_TRUE(p->popup()->isVisible());
    // The menu shows the pasted colour without #: 224466.
    EXPECT_EQ(p->popup()->actions().at(0)->text(), QStringLiteral("&1 Copy To Clipboard: 224466"));
    p->popup()->hide();
}

} // namespace
