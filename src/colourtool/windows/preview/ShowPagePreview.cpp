#include "ShowPagePreview.h"

#include "colourtool/windows/NotAvailableYet.h"

void ShowPagePreview(HuewrightSession& session, QWidget* owner) {
    Q_UNUSED(session);
    ShowNotAvailableYet(owner, QStringLiteral("Page Preview"));
}
