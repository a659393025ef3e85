#pragma once

#include <QString>
#include <QStringList>

class TfrmCSS;

// The tag that links a style sheet into a page, inserted as one line.
extern const QString kLinkRelTag;

// Runs New Class (3001), New ID (3002) and Insert LINK REL (3009) on the active
// document. Returns false for any other code, true when the code is one of these
// (whether or not anything was inserted).
bool RunInsertionCommand(TfrmCSS& window, int code);

// Fills the tag picker from "csstags.dat" of the application folder. The first call
// also connects the picker, so that from then on choosing another entry inserts an
// empty rule for it; the fill itself never inserts.
void LoadTagPicker(TfrmCSS& window);
// The same from another file: one entry per line, in file order, taken as they are.
// A missing file leaves the picker empty; an unreadable one is reported.
void LoadTagPicker(TfrmCSS& window, const QString& tagFile);
// The tag picker's change: an empty rule for the chosen entry at the caret.
void miTagsPickerComboChange(TfrmCSS& window);

// The lines of a text file, split at CR LF, LF or CR; a final line break makes no
// extra empty line. Bytes that are valid UTF-8 (or start with its byte order mark)
// are read as UTF-8, anything else as Latin-1. On failure `error` says why.
bool ReadTextFileLines(const QString& path, QStringList* lines, QString* error);
