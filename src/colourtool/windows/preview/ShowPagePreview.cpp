/*
 * Shows the owner's page preview window, reusing the direct child preview already made or creating
 * one, then raises and focuses it.
 */
#include "ShowPagePreview.h"

#include "TfrmQuilloHuewrightPreview.h"

#include <QWidget>

void ShowPagePreview(HuewrightSession& session, QWidget* owner) {
    auto* preview =
        owner->findChild<TfrmQuilloHuewrightPreview*>(QString(), Qt::FindDirectChildrenOnly);
    if (!preview)
        preview = new TfrmQuilloHuewrightPreview(session, owner);
    preview->show();
    preview->raise();
    preview->activateWindow();
}
