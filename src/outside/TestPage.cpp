/*
 * Decides how a document is previewed and builds, reads and writes the browser test page.
 * StyleSheetTestPage turns template text, such as ReadTestPageTemplate returns, and a style sheet
 * into a page with CR LF lines. WriteTestPage stores bytes. Each read or write failure returns
 * false with a message in `error` rather than throwing.
 */
#include "TestPage.h"

#include "documents/TextFiles.h"
#include "platform/CheckedSaveFile.h"
#include "text/TextFileFormat.h"

#include <QFile>
#include <QStringList>

namespace {
// Each filter holds a caption, a bar, then its patterns separated by semicolons.
const QString kStyleSheetFilter = QStringLiteral("Style Sheets (*.css)|*.css");
const QString kHtmlFilter = QStringLiteral("HTML Files (*.htm, *.html)|*.htm;*.html");
const QString kServerHtmlFilter =
    QStringLiteral("Server HTML Files (*.asp, *.shtml, *.phtml)|*.asp;*.shtml;*.phtml");
} // namespace

PreviewKind ChoosePreview(const QString& fileName, const QString& text) {
    // An unsaved document has no extension, so only its text decides. A page mark wins over a
    // style mark: text holding both "<html>" and "<style" previews as Html.
    if (fileName.isEmpty()) {
        const bool html =
            text.contains(QLatin1String("<html>")) || text.contains(QLatin1String("<HTML>"));
        const bool style =
            text.contains(QLatin1String("<style")) || text.contains(QLatin1String("<STYLE"));
        if (html)
            return PreviewKind::Html;
        return style ? PreviewKind::StyleSheet : PreviewKind::Ask;
    }
    // A saved file is judged by its extension alone, and its text is not looked at.
    if (ExtensionInFilter(fileName, kStyleSheetFilter))
        return PreviewKind::StyleSheet;
    if (ExtensionInFilter(fileName, kHtmlFilter) || ExtensionInFilter(fileName, kServerHtmlFilter))
        return PreviewKind::SavedPage;
    return PreviewKind::Ask;
}

QString CrLfLines(const QString& text) {
    QString result;
    // Reserves room for one extra CR per sixteen characters plus a final break; the string still
    // grows past this when needed.
    result.reserve(text.size() + text.size() / 16 + 2);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // CR LF is one break: skipping the LF keeps "a\r\nb" from turning into two line ends.
            if (i + 1 < size && text[i + 1] == u'\n')
                ++i;
            result += QLatin1String("\r\n");
        } else if (c == u'\n') {
            result += QLatin1String("\r\n");
        } else {
            result += c;
        }
    }
    // An empty text stays empty rather than becoming one empty line; "a\nb" gives "a\r\nb\r\n".
    if (!result.isEmpty() && !result.endsWith(QLatin1String("\r\n")))
        result += QLatin1String("\r\n");
    return result;
}

bool CarriesOwnStyleElement(const QString& styleSheet) {
    for (const QChar c : styleSheet) {
        if (c.isSpace())
            continue;
        // Only the first non-space character is checked. "  <!-- x --><STYLE>" gives true, while
        // "body{}<style>" gives false. An empty or all-space text also gives false.
        return c == u'<' && styleSheet.contains(QLatin1String("<style"), Qt::CaseInsensitive);
    }
    return false;
}

QString StyleSheetTestPage(const QString& templateText, const QString& styleSheet) {
    QString sheet = styleSheet;
    if (!CarriesOwnStyleElement(styleSheet)) {
        // Inside a style element the browser reads everything as style sheet up to the
        // element's end tag. "<\/" means "</" in a style sheet's strings and nothing in
        // its comments, and cannot end the element early.
        sheet.replace(QLatin1String("</"), QLatin1String("<\\/"));
        sheet = QLatin1String("<style>") + sheet + QLatin1String("</style>");
    }
    // Line ends are made CR LF before the substitution and again after it, so that the sheet's own
    // breaks match the template's. A template without "%1" gives a page without the sheet.
    QString page = CrLfLines(templateText);
    page.replace(QLatin1String("%1"), sheet);
    return CrLfLines(page);
}

bool ReadTestPageTemplate(const QString& path, QString* text, QString* error) {
    QFile file(path);
    // On failure `text` is left untouched.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    *text = DecodeTextFile(file.readAll());
    return true;
}

bool WriteTestPage(const QString& path, const QByteArray& bytes, QString* error) {
    QString reason;
    if (CheckedSaveFile::save(path, bytes, &reason))
        return true;
    *error = QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
    return false;
}
