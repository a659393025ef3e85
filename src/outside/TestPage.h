#pragma once

#include <QByteArray>
#include <QString>

// What a browser test shows for a document.
enum class PreviewKind {
    StyleSheet, // wrapped into the test page template
    Html,       // sent as it stands
    SavedPage,  // the saved file itself, as last saved
    Ask,        // the person chooses between the first two
};

// The kind of preview for a document with file name `fileName` (empty when never saved)
// and text `text`. An unsaved text is judged by its marks alone: "<html>" or "<HTML>"
// makes it a page, else "<style" or "<STYLE" makes it a style sheet; other spellings
// such as "<Html>" are left to the person.
PreviewKind ChoosePreview(const QString& fileName, const QString& text);

// `text` as the lines it holds, each ended by CR LF. CR LF, LF and a lone CR all end a
// line; a line break at the very end adds no empty line.
QString CrLfLines(const QString& text);

// True for a style sheet written as markup that holds its own <style> element, the way
// a new style sheet starts ("<!-- ... -->", "<style type=...>"): it starts with a tag or
// an HTML comment and holds "<style" in any letter case. Anything else is a bare sheet.
bool CarriesOwnStyleElement(const QString& styleSheet);

// The test page for a style sheet: the template with every "%1" replaced by the style
// sheet, as CR LF lines. A bare sheet goes in as a <style> element on the same lines, so
// the browser reads it as a style sheet whatever characters it holds.
QString StyleSheetTestPage(const QString& templateText, const QString& styleSheet);

// Reads the template as every text file is read (UTF-8, else Latin-1); false with `error`
// set when it cannot be read.
bool ReadTestPageTemplate(const QString& path, QString* text, QString* error);
// Writes the test page through a temporary file; false with `error` set on failure, and
// then an older test page stays as it was.
bool WriteTestPage(const QString& path, const QByteArray& bytes, QString* error);
