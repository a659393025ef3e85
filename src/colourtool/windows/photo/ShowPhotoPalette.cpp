/*
 * Reuses the owner's direct-child photo window, or makes one on the first call, then shows, raises
 * and activates it.
 */
#include "ShowPhotoPalette.h"

#include "TfrmQuilloHuewrightPhoto.h"

#include <QWidget>

void ShowPhotoPalette(HuewrightSession& session, QWidget* owner) {
    auto* photo =
        owner->findChild<TfrmQuilloHuewrightPhoto*>(QString(), Qt::FindDirectChildrenOnly);
    if (!photo)
        photo = new TfrmQuilloHuewrightPhoto(session, owner);
    photo->show();
    photo->raise();
    photo->activateWindow();
}
