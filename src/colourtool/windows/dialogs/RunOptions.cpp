/*
 * Shows the options dialog over the session's settings and, only on OK, copies its choices back,
 * saves them and tells the session. A save that fails is reported, and the new settings still take
 * effect in memory.
 */
#include "RunOptions.h"

#include "TfrmQuilloHuewrightOptions.h"

#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "platform/DialogRunner.h"
#include "platform/Prompter.h"

void RunOptions(HuewrightSession& session, QWidget* owner) {
    TfrmQuilloHuewrightOptions dialog(session.settings(), owner);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    dialog.storeSettings(session.settings());
    // Written at once, so the choices hold even if the tool is not closed normally.
    try {
        SaveHuewrightSettings();
    } catch (const HuewrightError& error) {
        prompter().error(owner, HuewrightProduct::kMessageTitle, error.message());
    }
    session.notifySettingsChanged();
}
