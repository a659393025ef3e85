#pragma once

#include <QWidget>

class HintLabel;
class HuewrightSession;
class QMenu;
class QToolButton;
class SchemeListModel;
class SchemeListView;

// The scheme panel `pnlSchemeHost`: the scheme list, the drag hint below it and the row of
// five buttons (copy, rename, make web-safe, delete, set as base colour).
class SchemePanel : public QWidget {
    Q_OBJECT
public:
    SchemePanel(HuewrightSession& session, QWidget* parent = nullptr);

    SchemeListModel* model() const { return m_model; }
    SchemeListView* list() const { return m_list; }
    HintLabel* dragHint() const { return m_dragHint; }
    QToolButton* copyButton() const { return m_copy; }
    // The pop-up of the button "Copy Color Values" (`miCopySchemeItems`).
    QMenu* copyMenu() const { return m_copyMenu; }

private:
    QToolButton* addButton(const char* name, const char* icon, const QString& hint, int code);

    SchemeListModel* m_model;
    SchemeListView* m_list;
    HintLabel* m_dragHint;
    QToolButton* m_copy = nullptr;
    QMenu* m_copyMenu = nullptr;
    QWidget* m_buttonRow = nullptr;
};
