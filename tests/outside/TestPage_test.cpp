/*
 * Tests for the plain helpers behind the browser test. ChoosePreview decides from a file name and
 * text how a document is previewed. CrLfLines normalises line ends. StyleSheetTestPage fills every
 * marker of a template with the sheet. Reading the template and writing the page report their
 * errors in text. The table-driven rows print their input when they fail.
 */
#include "TestSettings.h"

#include "outside/TestPage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Without a name, an exact "<html>" or "<HTML>" marks a page and wins over a style mark. Otherwise
// "<style" or "<STYLE" marks a sheet, and mixed-case spellings count as neither. A name decides
// alone: .css in any case is a sheet, .htm, .html, .asp, .phtml and even .h are saved pages, and
// any other name asks.
TEST(TestPage, ChoosePreviewFollowsTheMarksAndTheExtension) {
    const struct {
        const char* fileName;
        const char* text;
        PreviewKind expected;
    } rows[] = {
        {"", "<style>p{}</style>", PreviewKind::StyleSheet},
        {"", "<STYLE type=\"text/css\">", PreviewKind::StyleSheet},
        {"", "<HTML><style>", PreviewKind::Html},
        {"", "<html>", PreviewKind::Html},
        {"", "<Html><Style>", PreviewKind::Ask},
        {"", "<html lang=\"en\"><style>", PreviewKind::StyleSheet},
        {"", "p { color: red }", PreviewKind::Ask},
        {"", "", PreviewKind::Ask},
        {"/w/site.css", "<html>", PreviewKind::StyleSheet},
        {"/w/SITE.CSS", "", PreviewKind::StyleSheet},
        {"/w/page.htm", "", PreviewKind::SavedPage},
        {"/w/page.html", "", PreviewKind::SavedPage},
        {"/w/page.asp", "", PreviewKind::SavedPage},
        {"/w/page.phtml", "", PreviewKind::SavedPage},
        {"/w/page.h", "", PreviewKind::SavedPage}, // ".h" lies inside ".htm"
        {"/w/notes.txt", "<html>", PreviewKind::Ask},
        {"/w/script.js", "", PreviewKind::Ask},
        {"/w/README", "<style>", PreviewKind::Ask},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ChoosePreview(QString::fromLatin1(row.fileName), QString::fromLatin1(row.text)),
                  row.expected)
            << row.fileName << " / " << row.text;
}

// LF, CR LF and a lone CR each end one line and become CR LF. A final line without an end gets
// one, and empty text stays empty; for example "a\r\n\n\r" gives three line ends.
TEST(TestPage, CrLfLinesEndsEveryLineWithCrLf) {
    const struct {
        const char* in;
        const char* out;
    } rows[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\nb", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\rb", "a\r\nb\r\n"},
        {"a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"\n", "\r\n"},
        {"a\r\n\n\r", "a\r\n\r\n\r\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CrLfLines(QString::fromLatin1(row.in)), QString::fromLatin1(row.out)) << row.in;
}

TEST(TestPage, EveryMarkerTakesTheStyleSheetOnce) {
    // Both markers get the sheet, which already has its own style element and so goes in
    // unwrapped. The line ends of template and sheet alike become CR LF.
    EXPECT_EQ(StyleSheetTestPage("<head>%1</head>\n<p>%1</p>", "<style>a\nb</style>"),
              QStringLiteral("<head><style>a\r\nb</style></head>\r\n"
                             "<p><style>a\r\nb</style></p>\r\n"));
    // A marker inside the style sheet is text, not another place to fill.
    EXPECT_EQ(StyleSheetTestPage("[%1]", "width: 10%1"),
              QStringLiteral("[<style>width: 10%1</style>]\r\n"));
    // A template without a marker comes back with only its line ends changed.
    EXPECT_EQ(StyleSheetTestPage("no marker", "p{}"), QStringLiteral("no marker\r\n"));
}

TEST(TestPage, TheSheetReachesTheBrowserAsAStyleSheetWhateverItHolds) {
    const struct {
        const char* sheet;
        const char* placed;
    } rows[] = {
        // Bare sheets go into a style element, on the lines the marker had.
        {"/* Colours for the <nav> bar */\nnav { color: red }",
         "<style>/* Colours for the <nav> bar */\r\nnav { color: red }</style>"},
        {"p:after { content: \"</style><b>\" }",
         "<style>p:after { content: \"<\\/style><b>\" }</style>"},
        {"/* </STYLE> */ p {}", "<style>/* <\\/STYLE> */ p {}</style>"},
        {"<!-- p {} -->", "<style><!-- p {} --></style>"},
        {"", "<style></style>"},
        // Sheets written as markup with their own style element go in as they are.
        {"<!-- made here -->\n<style type=\"text/css\">\n<!--\n-->\n</style>",
         "<!-- made here -->\r\n<style type=\"text/css\">\r\n<!--\r\n-->\r\n</style>"},
        {"  <STYLE>p {}</STYLE>", "  <STYLE>p {}</STYLE>"},
    };
    // In a wrapped sheet, "</style" in any case has its slash escaped as "<\/", so it cannot end
    // the element early. An empty sheet still gets an empty style element.
    for (const auto& row : rows)
        EXPECT_EQ(StyleSheetTestPage("<head>\n%1\n</head>", QString::fromLatin1(row.sheet)),
                  "<head>\r\n" + QString::fromLatin1(row.placed) + "\r\n</head>\r\n")
            << row.sheet;
}

TEST(TestPage, UnreadableTemplateAndUnwritablePageAreErrors) {
    QTemporaryDir dir;
    QString text = QStringLiteral("untouched");
    QString error;
    // A missing template leaves the output text as it was and names the path in the error.
    EXPECT_FALSE(ReadTestPageTemplate(dir.filePath("template.dat"), &text, &error));
    EXPECT_EQ(text, QStringLiteral("untouched"));
    EXPECT_TRUE(error.contains(dir.filePath("template.dat")));

    const QString page = dir.filePath("test.html");
    ASSERT_TRUE(WriteTestPage(page, "old", &error));
    error.clear();
    // A write into a missing folder fails with an error and leaves the page written earlier
    // untouched.
    EXPECT_FALSE(WriteTestPage(dir.filePath("no/such/folder/test.html"), "new", &error));
    EXPECT_FALSE(error.isEmpty());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}
