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
    m_dockLivePreview->setVisible(!m_dockLivePreview->isVisible());
    if (m_dockLivePreview->isVisible())
        m_dockLivePreview->raise();
}
