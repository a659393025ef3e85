// The main window's dockable panes.
#include "CommandTable.h"
#include "TfrmCSS.h"

#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "documents/assist/ContrastAuditPane.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "preview/LivePreviewPane.h"

#include <QAction>
#include <QDockWidget>
#include <QTreeView>

namespace {

const QString kSection = QStringLiteral("View");
const QString kLivePreviewKey = QStringLiteral("LivePreview");
const QString kContrastAuditKey = QStringLiteral("ContrastAudit");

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
    createContrastAudit();
}

void TfrmCSS::createContrastAudit() {
    m_dockContrastAudit = new QDockWidget(QStringLiteral("Contrast Audit"), this);
    m_dockContrastAudit->setObjectName(QStringLiteral("dockContrastAudit"));
    m_dockContrastAudit->setAccessibleName(QStringLiteral("Contrast Audit"));
    m_dockContrastAudit->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
    m_dockContrastAudit->setWidget(new ContrastAuditPane(*m_documents, m_dockContrastAudit));
    addDockWidget(Qt::BottomDockWidgetArea, m_dockContrastAudit);
    m_dockContrastAudit->hide();

    QAction* toggle = action(Command::ViewContrastAudit);
    toggle->setCheckable(true);
    // Its own close button hides the pane too; the menu's tick follows either way.
    connect(m_dockContrastAudit, &QDockWidget::visibilityChanged, toggle,
            [this, toggle] { toggle->setChecked(!m_dockContrastAudit->isHidden()); });
}

void TfrmCSS::restorePanes() {
    const IniFile ini(AppPaths::settingsFile());
    if (ini.readInteger(kSection, kLivePreviewKey, 0) != 0)
        m_dockLivePreview->show();
    if (ini.readInteger(kSection, kContrastAuditKey, 0) != 0) {
        m_dockContrastAudit->show();
        action(Command::ViewContrastAudit)->setChecked(true);
    }
}

void TfrmCSS::savePanes() {
    IniFile ini(AppPaths::settingsFile());
    ini.writeInteger(kSection, kLivePreviewKey, m_dockLivePreview->isVisible() ? 1 : 0);
    ini.writeInteger(kSection, kContrastAuditKey, m_dockContrastAudit->isHidden() ? 0 : 1);
    // Like the window's placement, a pane's state is not worth a message when it fails.
    ini.save();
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

void TfrmCSS::toggleContrastAudit() {
    const bool show = m_dockContrastAudit->isHidden();
    m_dockContrastAudit->setVisible(show);
    action(Command::ViewContrastAudit)->setChecked(show);
    if (show) {
        m_dockContrastAudit->raise();
        // Asked for from the keyboard, the pane is where the keys go next.
        m_dockContrastAudit->findChild<QTreeView*>()->setFocus();
    } else if (SyntaxEditor* editor = m_documents->activeEditor()) {
        editor->setFocus();
    }
}
