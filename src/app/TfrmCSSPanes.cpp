// The main window's dockable panes.
#include "CommandTable.h"
#include "TfrmCSS.h"

#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "preview/LivePreviewPane.h"

#include <QAction>
#include <QDockWidget>

namespace {

const QString kSection = QStringLiteral("View");
const QString kLivePreviewKey = QStringLiteral("LivePreview");

} // namespace

void TfrmCSS::createPanes() {
    // The pane is cheap until it first shows: only then does it load its web engine.
    m_dockLivePreview = new QDockWidget(QStringLiteral("Live Preview"), this);
    m_dockLivePreview->setObjectName(QStringLiteral("dockLivePreview"));
    m_dockLivePreview->setAccessibleName(QStringLiteral("Live Preview"));
    m_dockLivePreview->setWidget(new LivePreviewPane(*m_documents, m_dockLivePreview));
    m_dockLivePreview->hide();
    addDockWidget(Qt::RightDockWidgetArea, m_dockLivePreview);
    action(Command::ViewLivePreview)->setCheckable(true);
    // Closing the pane by its own button unchecks the command.
    connect(m_dockLivePreview, &QDockWidget::visibilityChanged, this, [this] {
        action(Command::ViewLivePreview)->setChecked(m_dockLivePreview->isVisible());
    });
}

void TfrmCSS::restorePanes() {
    if (ReadIniInteger(AppPaths::settingsFile(), kSection, kLivePreviewKey, 0) != 0)
        m_dockLivePreview->show();
}

void TfrmCSS::savePanes() {
    // A pane that cannot be remembered is not worth a message.
    WriteIniInteger(AppPaths::settingsFile(), kSection, kLivePreviewKey,
                    m_dockLivePreview->isVisible() ? 1 : 0);
}

void TfrmCSS::toggleLivePreview() {
    const bool show = !m_dockLivePreview->isVisible();
    m_dockLivePreview->setVisible(show);
    if (!show)
        return;
    m_dockLivePreview->raise();
    // A page needs room to be read: the first opening gives it two fifths of the
    // window; later ones keep the width the person dragged it to.
    if (!m_dockLivePreview->property("sized").toBool()) {
        m_dockLivePreview->setProperty("sized", true);
        resizeDocks({m_dockLivePreview}, {width() * 2 / 5}, Qt::Horizontal);
    }
}
