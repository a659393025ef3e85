#pragma once

#include <QString>

class HuewrightSession;
class QWidget;

// Command 10104: the import wizard; the chosen file's colours that pass the filters are
// appended to the scheme, and a reader's error is shown after that.
void RunImport(HuewrightSession& session, QWidget* owner);

// Reads the file with the reader of `importType` and appends every colour that passes
// the filters of `options` to the session's scheme in one batch. The batch always ends
// and the scheme is marked modified when anything was added, even when the read stopped
// early; returns the reader's error (empty when it read the whole file) and, in `added`,
// how many entries arrived.
QString ImportIntoSession(HuewrightSession& session, int importType, int options,
                          const QString& path, int* added = nullptr);
