#include "RunExport.h"

#include "colourtool/windows/NotAvailableYet.h"

void RunExport(HuewrightSession& session, QWidget* owner) {
    Q_UNUSED(session);
    ShowNotAvailableYet(owner, QStringLiteral("Export"));
}
