#include "ShowColorMixer.h"

#include "colourtool/windows/NotAvailableYet.h"

void ShowColorMixer(HuewrightSession& session, QWidget* owner) {
    Q_UNUSED(session);
    ShowNotAvailableYet(owner, QStringLiteral("The Color Mixer"));
}
