#include "RunOptions.h"

#include "colourtool/windows/NotAvailableYet.h"

void RunOptions(HuewrightSession& session, QWidget* owner) {
    Q_UNUSED(session);
    ShowNotAvailableYet(owner, QStringLiteral("Options"));
}
