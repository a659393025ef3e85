#include "RunImport.h"

#include "colourtool/windows/NotAvailableYet.h"

void RunImport(HuewrightSession& session, QWidget* owner) {
    Q_UNUSED(session);
    ShowNotAvailableYet(owner, QStringLiteral("Import"));
}
