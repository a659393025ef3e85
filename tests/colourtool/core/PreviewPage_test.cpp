/*
 * Checks the generated colour preview page. With the desktop text colour pinned to black, the
 * start colours must match a stored fixture byte for byte, and each colour must land both in the
 * page's listing and where the HTML or style uses it. Saving must write exactly the
 * PreviewPageText bytes, or throw a HuewrightError naming the path.
 */
#include "CoreTestSupport.h"
#include "TestSettings.h"

#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/PreviewPage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, which the golden test's ASSERT_FALSE
// turns into a plain failure.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page header starts in the desktop's window text colour; these tests pin it to black.
class PreviewPageTest : public testing::Test {
protected:
    // The start colours take the page header from QPalette::Text when they are built, so the
    // palette is pinned before each test. The saved palette is restored afterwards, so no later
    // test sees the change.
    void SetUp() override {
        m_saved = QGuiApplication::palette();
        QPalette palette = m_saved;
        palette.setColor(QPalette::Text, Qt::black);
        QGuiApplication::setPalette(palette);
    }
    void TearDown() override { QGuiApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

TEST_F(PreviewPageTest, StartColoursGiveTheGoldenPage) {
    const QByteArray golden =
        readFile(fixturePath(RF_TESTS_DIR, "fixtures/preview_page_default.htm"));
    ASSERT_FALSE(golden.isEmpty());
    const QByteArray page = PreviewPageText(PreviewStartColors());
    EXPECT_EQ(page, golden);
    // Every newline is preceded by CR and the page closes with a blank line, so a bare LF pair
    // anywhere means a line lost its CR.
    EXPECT_TRUE(page.endsWith("</html>\r\n\r\n"));
    EXPECT_FALSE(page.contains("\n\n")) << "every line ends in CR LF";
}

// 10, 20 and 30 in hex are 0A, 14 and 1E, matching the listing line. TearDown undoes the palette
// change made here.
TEST_F(PreviewPageTest, TheHeaderStartsInTheDesktopsTextColourResolved) {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Text, QColor(10, 20, 30));
    QGuiApplication::setPalette(palette);
    EXPECT_EQ(PreviewStartColors()[PreviewPageHeader], RgbToColor(10, 20, 30));
    EXPECT_TRUE(PreviewPageText(PreviewStartColors()).contains("Page Header:  #0A141E\r\n"));
}

// The reset set lists a white page and grey table backgrounds. In the body tag, link stays #33CC80
// while vlink takes the Links colour #000000.
TEST_F(PreviewPageTest, ResetColoursListGreysAndBlackLinks) {
    const QByteArray page = PreviewPageText(PreviewResetColors());
    for (const char* line : {"    Page Background: #FFFFFF\r\n", "    Table Header BG: #DDDDDD\r\n",
                             "    Table Nav BG:    #DDDDDD\r\n", "    Links:        #000000\r\n",
                             "<body bgcolor=\"#FFFFFF\" link=\"#33CC80\" vlink=\"#000000\">\r\n"})
        EXPECT_TRUE(page.contains(line)) << line;
}

// Each changed colour appears exactly twice, once in the listing and once where the page uses it,
// so a colour written into the wrong slot changes a count.
TEST_F(PreviewPageTest, EachColourLandsInItsPlaces) {
    PreviewColors colors = PreviewResetColors();
    colors[PreviewTableHeaderText] = Hex("#3A7FC0");
    colors[PreviewBodyBg] = Hex("#123456");
    const QByteArray page = PreviewPageText(colors);
    EXPECT_TRUE(page.contains("    Table Header: #3A7FC0\r\n"));
    EXPECT_TRUE(page.contains(".TableHeader{font:13px Verdana;font-weight:bold;color:#3A7FC0;"));
    EXPECT_TRUE(page.contains("    Table Body BG:   #123456\r\n"));
    EXPECT_TRUE(page.contains("<td width=\"80%\" bgcolor=\"#123456\" valign=\"top\">"));
    EXPECT_EQ(page.count("#3A7FC0"), 2);
    EXPECT_EQ(page.count("#123456"), 2);
}

// A path inside a missing folder must raise an error whose message starts with the fixed text and
// holds the path in native separators.
TEST_F(PreviewPageTest, SavingWritesThePageOrSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    SavePreviewPage(path, PreviewResetColors());
    EXPECT_EQ(readFile(path), PreviewPageText(PreviewResetColors()));

    const QString missingFolder = dir.filePath(QStringLiteral("gone/page.htm"));
    try {
        SavePreviewPage(missingFolder, PreviewResetColors());
        ADD_FAILURE() << "no error for a missing folder";
    } catch (const HuewrightError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot create file ")))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(missingFolder)));
    }
}

} // namespace
