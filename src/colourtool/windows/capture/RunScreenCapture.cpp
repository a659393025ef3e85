#include "RunScreenCapture.h"

#include "colourtool/windows/NotAvailableYet.h"

void RunScreenCapture(HuewrightSession& session, QWidget* owner) {
    Q_UNUSED(session);
    ShowNotAvailableYet(owner, QStringLiteral("Capturing a color from the screen"));
}
