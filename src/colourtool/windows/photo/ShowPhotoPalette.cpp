#include "ShowPhotoPalette.h"

#include "colourtool/windows/NotAvailableYet.h"

void ShowPhotoPalette(HuewrightSession& session, QWidget* owner) {
    Q_UNUSED(session);
    ShowNotAvailableYet(owner, QStringLiteral("Select Colors from Photo"));
}
