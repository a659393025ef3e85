/*
 * Adds keyboard stepping and middle-click closing to the manager's tab strip. The tab bar is made
 * movable, and an event filter on it watches for middle-button releases. Documents are found
 * through the manager's list, not by tab position.
 */
#include "DocumentTabs.h"

#include "DocumentManager.h"
#include "TfrmCSSEdit.h"

#include <QMouseEvent>
#include <QTabBar>

DocumentTabs::DocumentTabs(DocumentManager& documents)
    : QObject(&documents), m_documents(documents) {
    QTabBar* tabs = documents.pcMain();
    // Documents are found by their tab's full name, never by position, so moving is safe.
    tabs->setMovable(true);
    tabs->installEventFilter(this);
}

void DocumentTabs::step(int step) {
    QTabBar* tabs = m_documents.pcMain();
    const int count = tabs->count();
    if (count < 2)
        return;
    // Adding count before the second modulo keeps negative steps in range: with 3 tabs at index 0,
    // step -1 gives ((-1 % 3) + 3) % 3 = 2, the last tab.
    tabs->setCurrentIndex(((tabs->currentIndex() + step) % count + count) % count);
}

bool DocumentTabs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::MiddleButton)
        return false;
    QTabBar* tabs = m_documents.pcMain();
    const int index = tabs->tabAt(mouse->position().toPoint());
    if (watched != tabs || index < 0)
        return false;
    // The tab's tool tip is compared with each document's displayName() to find the document the
    // click was on.
    const QString name = tabs->tabToolTip(index);
    for (TfrmCSSEdit* document : m_documents.documents()) {
        if (document->displayName() == name) {
            // The same question as every other way of closing.
            m_documents.closeDocument(document);
            // The release is consumed even when closeDocument's question ends with the document
            // staying open.
            return true;
        }
    }
    return false;
}
