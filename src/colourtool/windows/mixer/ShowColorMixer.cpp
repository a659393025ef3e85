/*
 * Reuses the mixer that is a direct child of owner, or creates one, then shows, raises and focuses
 * it.
 */
#include "ShowColorMixer.h"

#include "TfrmQuilloHuewrightMixer.h"

#include <QWidget>

void ShowColorMixer(HuewrightSession& session, QWidget* owner) {
    auto* mixer =
        owner->findChild<TfrmQuilloHuewrightMixer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!mixer)
        mixer = new TfrmQuilloHuewrightMixer(session, owner);
    mixer->show();
    mixer->raise();
    mixer->activateWindow();
}
