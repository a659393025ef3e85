/*
 * Recognises text file types by matching a file name's extension against dialog filter strings,
 * and takes names from paths with either separator.
 */
#include "TextFiles.h"

#include <QStringList>

namespace {
// Built once on first use, one "description|patterns" entry per type, without the All Files entry
// of kDocumentFileFilter.
const QStringList& textFilters() {
    static const QStringList filters = {
        QStringLiteral("Style Sheets (*.css)|*.css"),
        QStringLiteral("HTML Files (*.htm, *.html)|*.htm;*.html"),
        QStringLiteral("Server HTML Files (*.asp, *.shtml, *.phtml)|*.asp;*.shtml;*.phtml"),
        QStringLiteral("Text Files (*.txt, *.cgi, *.pl)|*.txt;*.cgi;*.pl"),
    };
    return filters;
}
} // namespace

const QString kDocumentFileFilter =
    QStringLiteral("Style Sheets (*.css)|*.css|HTML Files (*.htm, *.html)|*.htm;*.html|"
                   "Server HTML Files (*.asp, *.shtml, *.phtml)|*.asp;*.shtml;*.phtml|"
                   "Text Files (*.txt, *.cgi, *.pl)|*.txt;*.cgi;*.pl|All Files (*.*)|*.*");

QString FileNamePart(const QString& path) {
    // lastIndexOf gives -1 for a separator that is absent, so with neither separator mid(0)
    // returns the whole path.
    const int cut = qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}

bool ExtensionInFilter(const QString& fileName, const QString& filter) {
    const QString name = FileNamePart(fileName);
    // A name ending in a dot gives the extension ".", which every filter contains, so "notes."
    // counts as matching.
    const int dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    const QString extension = name.mid(dot).toLower();
    return !extension.isEmpty() && filter.toLower().contains(extension);
}

bool IsTextFile(const QString& fileName) {
    for (const QString& filter : textFilters())
        if (ExtensionInFilter(fileName, filter))
            return true;
    return false;
}
