/*
 * Builds the notice strip that tells the user another program changed or removed the open file,
 * and lets them reload it or keep the text shown. The constructor makes the label and both
 * buttons, forwards each button's click as the bar's own signal, and leaves the bar hidden.
 * showChanged and showRemoved choose which buttons appear, then both go through say, which sets
 * the message and shows the bar.
 */
#include "DiskChangeBar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

DiskChangeBar::DiskChangeBar(QWidget* parent)
    : QFrame(parent), m_lblMessage(new QLabel(this)),
      m_btnReload(new QPushButton(QIcon::fromTheme(QStringLiteral("view-refresh")),
                                  QStringLiteral("&Reload"), this)),
      m_btnKeepMine(new QPushButton(QStringLiteral("&Keep mine"), this)) {
    setObjectName(QStringLiteral("diskChangeBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The colour of a notice, not of an error: nothing is lost yet.
    setStyleSheet(
        QStringLiteral("#diskChangeBar { background: #FFF4CE; border: 1px solid #E0C060; }"
                       "#diskChangeBar QLabel { color: #3B2F00; }"));
    m_lblMessage->setObjectName(QStringLiteral("lblDiskChange"));
    m_lblMessage->setWordWrap(true);
    m_btnReload->setObjectName(QStringLiteral("btnReload"));
    m_btnReload->setAccessibleName(QStringLiteral("Reload"));
    m_btnReload->setToolTip(QStringLiteral("Read the file again; changes made here since are "
                                           "dropped"));
    m_btnKeepMine->setObjectName(QStringLiteral("btnKeepMine"));
    m_btnKeepMine->setAccessibleName(QStringLiteral("Keep mine"));
    m_btnKeepMine->setToolTip(QStringLiteral("Keep the text shown here; saving asks before it "
                                             "replaces the file"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(m_lblMessage, 1);
    layout->addWidget(m_btnReload);
    layout->addWidget(m_btnKeepMine);
    connect(m_btnReload, &QPushButton::clicked, this, &DiskChangeBar::reloadClicked);
    connect(m_btnKeepMine, &QPushButton::clicked, this, &DiskChangeBar::keepMineClicked);
    // Hidden until showChanged or showRemoved is called, since say is the only place here that
    // shows the bar.
    hide();
}

void DiskChangeBar::say(const QString& text) {
    m_lblMessage->setText(text);
    // The message is also the bar's accessible name, so assistive tools read the notice itself and
    // not only the frame.
    setAccessibleName(text);
    show();
}

void DiskChangeBar::showChanged(const QString& fileName) {
    // Shown again here because showRemoved hides it, and one bar can go from the removed notice
    // back to the changed one.
    m_btnReload->show();
    say(QStringLiteral("\"%1\" was changed by another program.").arg(fileName));
}

void DiskChangeBar::showRemoved(const QString& fileName) {
    // A removed file has nothing to read again, so only Keep mine stays.
    m_btnReload->hide();
    say(QStringLiteral("\"%1\" was removed or renamed by another program. Saving writes it "
                       "again.")
            .arg(fileName));
}

QString DiskChangeBar::text() const {
    return m_lblMessage->text();
}
