#include "RunReport.h"

#include "colourtool/windows/NotAvailableYet.h"

void RunPrint(HuewrightSession& session, QWidget* owner) {
    Q_UNUSED(session);
    ShowNotAvailableYet(owner, QStringLiteral("Printing"));
}

void RunPrintPreview(HuewrightSession& session, QWidget* owner) {
    Q_UNUSED(session);
    ShowNotAvailableYet(owner, QStringLiteral("Print Preview"));
}
