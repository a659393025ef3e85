/*
 * Assembles the scheme panel: a title label, a SchemeListModel with its SchemeListView and
 * delegate, the hidden drag hint and a row of tool buttons. The model and view use the session
 * passed in, and the panel keeps the pointers its accessors hand out. Buttons go through
 * addButton, which needs m_buttonRow and its layout to exist first, so the row is built before any
 * button.
 */
#include "SchemePanel.h"

#include "colourtool/core/HuewrightSession.h"
#include "colourtool/windows/HuewrightArt.h"
#include "colourtool/windows/HuewrightCommands.h"
#include "colourtool/windows/models/SchemeListDelegate.h"
#include "colourtool/windows/models/SchemeListModel.h"
#include "colourtool/windows/models/SchemeListView.h"
#include "colourtool/windows/widgets/HintLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

SchemePanel::SchemePanel(HuewrightSession& session, QWidget* parent) : QWidget(parent) {
    using namespace HuewrightCommand;
    setObjectName(QStringLiteral("pnlSchemeHost"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 0, 6);
    layout->setSpacing(4);
    auto* title = new QLabel(QStringLiteral("Scheme &Colors:"), this);
    title->setFixedHeight(20);
    layout->addWidget(title);

    m_model = new SchemeListModel(session, this);
    m_list = new SchemeListView(session, m_model, this);
    // The delegate reads the session's settings and is parented to the list, so it is deleted with
    // it.
    m_list->setItemDelegate(new SchemeListDelegate(session.settings(), m_list));
    // "&Colors" in the title makes Alt+C move focus to the list.
    title->setBuddy(m_list);
    layout->addWidget(m_list, 1);

    m_dragHint = new HintLabel(QStringLiteral("huewright-drag-hint"),
                               QStringLiteral("Drag colors to add them to your scheme."), this);
    m_dragHint->setObjectName(QStringLiteral("pnlDropNotice"));
    m_dragHint->setToolTip(QStringLiteral("Double-click to hide this reminder"));
    // The hint starts hidden.
    m_dragHint->setVisible(false);
    layout->addWidget(m_dragHint);

    m_buttonRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_buttonRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    layout->addWidget(m_buttonRow);

    // The copy button has no command code (None); InstantPopup makes a click open m_copyMenu at
    // once.
    m_copy = addButton("btnSchemeCopy", "edit-copy", QStringLiteral("Copy Color Values"), None);
    m_copyMenu = new QMenu(m_copy);
    m_copyMenu->setObjectName(QStringLiteral("miCopySchemeItems"));
    m_copy->setMenu(m_copyMenu);
    m_copy->setPopupMode(QToolButton::InstantPopup);
    addButton("btnSchemeRename", "huewright-rename", QStringLiteral("Rename Color"), SchemeRename);
    addButton("btnSchemeWebsafe", "huewright-websafe", QStringLiteral("Make Color Websafe"),
              SchemeWebsafe);
    addButton("btnSchemeDelete", "edit-delete", QStringLiteral("Delete Color"), SchemeDelete);
    addButton("btnSchemeSetAsBase", "huewright-set-base",
              QStringLiteral("Assign Color to Base Color"), SchemeSetAsBase);
    // The stretch after the last button keeps the buttons packed at the left.
    row->addStretch(1);
}

QToolButton* SchemePanel::addButton(const char* name, const char* icon, const QString& hint,
                                    int code) {
    auto* button = new QToolButton(m_buttonRow);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(HuewrightIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::StrongFocus);
    // Every button starts disabled.
    button->setEnabled(false);
    // None means no command code is set on the button.
    if (code != HuewrightCommand::None)
        SetCommandCode(button, code);
    // Uses m_buttonRow's layout, set in the constructor before the first call.
    m_buttonRow->layout()->addWidget(button);
    return button;
}
