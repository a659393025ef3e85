/*
 * Exercises the pure helpers behind the live preview: finding the rule a click in the preview
 * belongs to, taking the style text out of a sheet wrapped in its own style element, deciding
 * whether a document previews as a page, keeping the page chosen for each sheet in the settings
 * file, and building the test page.
 */
#include "TestSettings.h"

#include "outside/TestPage.h"
#include "platform/AppPaths.h"
#include "preview/LivePreviewPage.h"

#include <gtest/gtest.h>

namespace {

TEST(LivePreviewPage, RuleOffsetForAClickFindsTheSelectorElseTheIndex) {
    const QString sheet = QStringLiteral("/* é */\nh1,h2 { color: red; }\n"
                                         "@media print { a[href=x] > b { color: blue; } }\n"
                                         "p { }\n");
    // Each row gives the selector the page reports, the rule's index, and the offset expected. A
    // selector found in the text wins even when spaced or quoted differently ("h1, h2" finds
    // "h1,h2"). "unknown" falls back to the index: 2 lands on p, and 9, past the end, gives -1.
    const struct {
        const char* selector;
        int index;
        qsizetype expected;
    } rows[] = {
        {"h1, h2", 5, sheet.indexOf("h1,h2")},
        {"a[href=\"x\"] > b", 0, sheet.indexOf("a[href")},
        {"unknown", 2, sheet.indexOf("p {")},
        {"unknown", 9, -1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RuleOffsetForClick(sheet, QString::fromUtf8(row.selector), row.index),
                  row.expected)
            << row.selector;
}

TEST(LivePreviewPage, ASheetWithItsOwnStyleElementGivesItsContents) {
    const QString sheet = QStringLiteral("<!-- made here -->\n<style type=\"text/css\">\n<!--\n"
                                         "h1 { color: red; }\n-->\n</style>");
    // Only the text between the style tags is kept, HTML comment markers included; text with no
    // style element comes back unchanged, and click offsets still count in the whole sheet.
    EXPECT_EQ(LiveStyleText(sheet), QStringLiteral("\n<!--\nh1 { color: red; }\n-->\n\n"));
    EXPECT_EQ(LiveStyleText(QStringLiteral("h1 { }")), QStringLiteral("h1 { }"));
    EXPECT_EQ(RuleOffsetForClick(sheet, QStringLiteral("h1"), 0), sheet.indexOf("h1"));
}

TEST(LivePreviewPage, DocumentsPreviewAsPagesByNameElseByText) {
    EXPECT_FALSE(PreviewsAsPage(QStringLiteral("/a/site.css"), QStringLiteral("<html>")));
    EXPECT_TRUE(PreviewsAsPage(QStringLiteral("/a/index.htm"), QString()));
    EXPECT_TRUE(PreviewsAsPage(QString(), QStringLiteral("<!DOCTYPE html><p>")));
    EXPECT_TRUE(PreviewsAsPage(QStringLiteral("/a/page.txt"), QStringLiteral("<Body>\n")));
    EXPECT_FALSE(PreviewsAsPage(QString(), QStringLiteral("<style>h1 {}</style>")));
    EXPECT_FALSE(PreviewsAsPage(QString(), QStringLiteral("h1 { color: red }")));
}

TEST(LivePreviewPage, TheChosenPageIsKeptPerSheetWhateverItsPath) {
    TestSettings settings;
    const QString ini = AppPaths::settingsFile();
    // The path holds characters special to an INI file (=, ; and brackets) and a space; setting an
    // empty page clears the choice.
    const QString odd = QStringLiteral("/sites/a=b;[c]/Site Sheet.css");
    EXPECT_TRUE(ChosenPreviewPage(ini, odd).isEmpty());
    ASSERT_TRUE(SetChosenPreviewPage(ini, odd, QStringLiteral("/sites/one.html")));
    ASSERT_TRUE(SetChosenPreviewPage(ini, QStringLiteral("/b.css"), QStringLiteral("/two.html")));
    EXPECT_EQ(ChosenPreviewPage(ini, odd), QStringLiteral("/sites/one.html"));
    EXPECT_EQ(ChosenPreviewPage(ini, QStringLiteral("/b.css")), QStringLiteral("/two.html"));
    ASSERT_TRUE(SetChosenPreviewPage(ini, odd, QString()));
    EXPECT_TRUE(ChosenPreviewPage(ini, odd).isEmpty());
}

TEST(LivePreviewPage, TheTestPageHoldsAnEmptyLiveStyleElement) {
    // The template's %1 takes the style element, and every line, the last included, ends in CR LF.
    const QString page = LivePreviewTestPage(QStringLiteral("<head>\n%1\n</head>"));
    EXPECT_EQ(
        page,
        QStringLiteral("<head>\r\n<style id=\"%1\"></style>\r\n</head>\r\n").arg(kLiveStyleId));
}

} // namespace
