/*
 * Holds the table of the nine preview parts with their start and reset colours, and builds and
 * saves the mock web page that shows them. PreviewPageText turns each colour into hash-hex text
 * once, fills each template line's %1 to %9 from that array by part index, and ends each line with
 * CR LF. SavePreviewPage writes that text through QSaveFile, so the target file is replaced only
 * when the commit succeeds.
 */
#include "PreviewPage.h"

#include "ColorConversions.h"
#include "HuewrightError.h"
#include "SystemColors.h"

#include <QDir>
#include <QSaveFile>

namespace {

// One light grey is shared by the table header and navigation backgrounds.
constexpr TColor kGreyDD = RgbToColor(0xDD, 0xDD, 0xDD);

// The rows must follow the PreviewItem order, because PreviewItemAt and every PreviewColors array
// index by that enum. The page header's start colour is the system window-text colour and resolves
// at start, while its reset colour is plain black. Links start blue but reset to black.
const PreviewItemInfo kItems[PreviewItemCount] = {
    {"pnlBackground", PreviewItemKind::Area, clWhite, clWhite, "Page background"},
    {"lblPageHeader", PreviewItemKind::Text, clWindowText, clBlack, "Page header text"},
    {"pnlHeader", PreviewItemKind::Area, kGreyDD, kGreyDD, "Table header background"},
    {"lblHeaderText", PreviewItemKind::Text, clBlack, clBlack, "Table header text"},
    {"pnlLeft", PreviewItemKind::Area, kGreyDD, kGreyDD, "Navigation background"},
    {"lblLinkText", PreviewItemKind::Text, clBlue, clBlack, "Link text"},
    {"pnlRight", PreviewItemKind::Area, clWhite, clWhite, "Body background"},
    {"lblBodyHeader", PreviewItemKind::Text, clBlack, clBlack, "Body caption text"},
    {"lblBodyText", PreviewItemKind::Text, clBlack, clBlack, "Body text"},
};

// The page's lines; each %n stands for the hash-hex form of the part with that number + 1.
// The comment's spelling "Valuee" and the case of the class names are the page's own.
const char* const kPageLines[] = {
    "<html>",
    "<head>",
    "  <title>Quillmoor Huewright Web Page Color Preview</title>",
    "  <!-- Huewright Color Valuee:",
    "  Background Colors:",
    "    Page Background: %1",
    "    Table Header BG: %3",
    "    Table Nav BG:    %5",
    "    Table Body BG:   %7",
    "  Text Colors:",
    "    Page Header:  %2",
    "    Table Header: %4",
    "    Links:        %6",
    "    Body Caption: %8",
    "    BodyText:     %9",
    "  -->",
    "",
    "  <style type=\"text/css\">",
    "    A{font:11px/20px Verdana;color:%6;margin-left:10px;}",
    "    #Header{font:16px Verdana;font-weight:bold;text-align:center;color:%2;}",
    "    .TableHeader{font:13px Verdana;font-weight:bold;color:%4;padding-left:15px;}",
    "    .BodyCaption{font:11px/20px Verdana;font-weight:bold;color:%8;}",
    "    .BodyText{font:11px/20px Verdana;color:%9;margin-left:20px;}",
    "  </style>",
    "</head>",
    "<body bgcolor=\"%1\" link=\"#33CC80\" vlink=\"%6\">",
    "<div id=\"header\">Web Page Color Preview</div><br>",
    "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" bgcolor=\"%1\">",
    "  <tr>",
    "    <td>",
    "      <table width=\"100%\" cellspacing=\"1\" cellpadding=\"6\" border=\"0\">",
    "        <tr>",
    "          <td colspan=\"2\" width=\"100%\" class=\"tableheader\" bgcolor=\"%3\">Header "
    "Text</td>",
    "        </tr>",
    "        <tr>",
    "          <td width=\"20%\" height=\"140\" bgcolor=\"%5\" valign=\"top\"><a href=\"#\">Link "
    "1</a><br><a href=\"#\">Link 2</a><br><a href=\"#\">Link 3</a><br><a href=\"#\">Link "
    "4</a><br><a href=\"#\">Link 5</a></td>",
    "          <td width=\"80%\" bgcolor=\"%7\" valign=\"top\"><span "
    "class=\"bodycaption\">Body Header</span><br><span class=\"bodytext\">This is the main "
    "text of the body of your web page</span></td>",
    "        </tr>",
    "      </table>",
    "    </td>",
    "  </tr>",
    "</table>",
    "<p>:: Created with Quillmoor Huewright ::</p>",
    "</body>",
    "</html>",
    "",
};

// Puts the colours in place of %1 .. %9; "100%" and "20%" are left alone, as no digit
// follows their sign.
QByteArray fillLine(const char* line, const QByteArray (&hex)[PreviewItemCount]) {
    QByteArray out;
    for (const char* c = line; *c; ++c) {
        // When '%' is the last character, c[1] is the terminator and fails the digit test, so the
        // loop never reads past the end. For example, "color:%6;" takes hex[5], the links colour.
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') {
            out += hex[c[1] - '1'];
            // Steps over the digit so it is not copied after the colour.
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

const PreviewItemInfo& PreviewItemAt(int item) {
    // `item` must lie in 0 .. PreviewItemCount - 1.
    return kItems[item];
}

PreviewColors PreviewStartColors() {
    PreviewColors colors;
    for (int i = 0; i < PreviewItemCount; ++i)
        colors[i] = ResolveSystemColor(kItems[i].start) & 0x00FFFFFF;
    return colors;
}

PreviewColors PreviewResetColors() {
    PreviewColors colors;
    for (int i = 0; i < PreviewItemCount; ++i)
        colors[i] = kItems[i].reset;
    return colors;
}

QByteArray PreviewPageText(const PreviewColors& colors) {
    QByteArray hex[PreviewItemCount];
    for (int i = 0; i < PreviewItemCount; ++i)
        hex[i] = ColorToHashHex(colors[i]).toLatin1();
    QByteArray page;
    for (const char* line : kPageLines)
        page += fillLine(line, hex) + "\r\n";
    return page;
}

void SavePreviewPage(const QString& path, const PreviewColors& colors) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw HuewrightError(
            QStringLiteral("Cannot create file %1. %2").arg(nativePath(path), file.errorString()));
    const QByteArray page = PreviewPageText(colors);
    // A buffered write can fail only at the flush; the commit alone does not say so.
    if (file.write(page) != page.size() || !file.flush() || !file.commit()) {
        // The reason is read before cancelWriting so the message reports the failed write.
        const QString reason = file.errorString();
        // Discards the temporary file, so an older file at `path` stays untouched.
        file.cancelWriting();
        throw HuewrightError(
            QStringLiteral("Cannot write file %1. %2").arg(nativePath(path), reason));
    }
}
