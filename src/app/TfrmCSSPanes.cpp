#include "TfrmCSS.h"

#include "CommandTable.h"

#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "documents/assist/ContrastAuditPane.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"

#include <QAction>
#include <QDockWidget>
#include <QTreeView>

namespace {

const QString kPanesSection = QStringLiteral("Panes");
const QString kContrastAuditKey = QStringLiteral("ContrastAudit");

} // namespace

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

void TfrmCSS::restorePanes() {
    const IniFile ini(AppPaths::settingsFile());
    if (ini.readInteger(kPanesSection, kContrastAuditKey, 0) != 0) {
        m_dockContrastAudit->show();
        action(Command::ViewContrastAudit)->setChecked(true);
    }
}

void TfrmCSS::savePanes() {
    IniFile ini(AppPaths::settingsFile());
    ini.writeInteger(kPanesSection, kContrastAuditKey, m_dockContrastAudit->isHidden() ? 0 : 1);
    // Like the window's placement, a pane's state is not worth a message when it fails.
    ini.save();
}
