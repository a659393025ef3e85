#include "TestPage.h"

#include "documents/TextFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {
const QString kStyleSheetFilter = QStringLiteral("Style Sheets (*.css)|*.css");
const QString kHtmlFilter = QStringLiteral("HTML Files (*.htm, *.html)|*.htm;*.html");
const QString kServerHtmlFilter =
    QStringLiteral("Server HTML Files (*.asp, *.shtml, *.phtml)|*.asp;*.shtml;*.phtml");
} // namespace

PreviewKind ChoosePreview(const QString& fileName, const QString& text) {
    if (fileName.isEmpty()) {
        const bool html =
            text.contains(QLatin1String("<html>")) || text.contains(QLatin1String("<HTML>"));
        const bool style =
            text.contains(QLatin1String("<style")) || text.contains(QLatin1String("<STYLE"));
        if (html)
            return PreviewKind::Html;
        return style ? PreviewKind::StyleSheet : PreviewKind::Ask;
    }
    if (ExtensionInFilter(fileName, kStyleSheetFilter))
        return PreviewKind::StyleSheet;
    if (ExtensionInFilter(fileName, kHtmlFilter) || ExtensionInFilter(fileName, kServerHtmlFilter))
        return PreviewKind::SavedPage;
    return PreviewKind::Ask;
}

QString CrLfLines(const QString& text) {
    QString result;
    result.reserve(text.size() + text.size() / 16 + 2);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < size && text[i + 1] == u'\n')
                ++i;
            result += QLatin1String("\r\n");
        } else if (c == u'\n') {
            result += QLatin1String("\r\n");
        } else {
            result += c;
        }
    }
    if (!result.isEmpty() && !result.endsWith(QLatin1String("\r\n")))
        result += QLatin1String("\r\n");
    return result;
}

QString StyleSheetTestPage(const QString& templateText, const QString& styleSheet) {
    QString page = CrLfLines(templateText);
    page.replace(QLatin1String("%1"), styleSheet);
    return CrLfLines(page);
}

bool ReadTestPageTemplate(const QString& path, QString* text, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

bool WriteTestPage(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString());
    return false;
}
