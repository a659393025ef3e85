/*
 * Links the import wizard to the session. RunImport runs the wizard, starting in the fallback
 * folder taken from the session's settings, then has ImportIntoSession read the file and append
 * each admitted colour in one batch. A reader's error is shown only after the colours read so far
 * have been added.
 */
#include "RunImport.h"

#include "TfrmQuilloHuewrightImport.h"

#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/formats/ImportFilter.h"
#include "colourtool/formats/PaletteImport.h"
#include "colourtool/windows/export/WizardFiles.h"
#include "platform/Prompter.h"

QString ImportIntoSession(HuewrightSession& session, int importType, int options,
                          const QString& path, int* added) {
    const ImportResult read = ImportPaletteFile(importType, path);
    QVector<TColor> present;
    // The scheme's colours are gathered only when duplicates are filtered out, so the filter
    // compares against the scheme as it stood before this import.
    if (options & ioNoDuplicates) {
        present.reserve(session.entryCount());
        for (const SchemeEntry& entry : session.entries())
            present.append(entry.color);
    }
    ImportFilter filter(options, present);
    int count = 0;
    session.beginBatch();
    for (const THuewrightColor& record : read.colors) {
        if (filter.admit(record.color)) {
            session.appendEntry(record.name, record.color);
            ++count;
        }
    }
    session.endBatch();
    if (count > 0)
        session.SetModified(true);
    if (added)
        *added = count;
    return read.error;
}

void RunImport(HuewrightSession& session, QWidget* owner) {
    int type = 0;
    int options = 0;
    QString fileName;
    if (!ExecuteImportWizard(owner, type, options, fileName,
                             WizardFallbackFolder(session.settings())))
        return;
    const QString error = ImportIntoSession(session, type, options, fileName);
    if (!error.isEmpty())
        prompter().error(owner, HuewrightProduct::kMessageTitle, error);
}
