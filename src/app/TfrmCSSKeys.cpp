// The keys the main window handles itself, before the focused control sees them.
#include "CommandTable.h"
#include "TfrmCSS.h"

#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"

#include <QAction>
#include <QKeyEvent>

int TfrmCSS::keyTableCommand(const QKeyEvent* event) const {
    using namespace Command;
    // Only Ctrl counts; Shift and Alt are not looked at.
    if (!event->modifiers().testFlag(Qt::ControlModifier))
        return None;
    switch (event->key()) {
    case Qt::Key_N:
        return FileNew;
    case Qt::Key_O:
        return FileOpen;
    default:
        break;
    }
    if (!m_documents->HasActiveDocument())
        return None;
    switch (event->key()) {
    case Qt::Key_A:
        return EditSelectAll;
    case Qt::Key_P:
        return FilePrint;
    case Qt::Key_Q:
        return EditRedo;
    case Qt::Key_S:
        return FileSave;
    case Qt::Key_Z:
        return EditUndo;
    case Qt::Key_F5:
        return ToolsTestFavorite;
    case Qt::Key_F9:
        return ToolsTestDefault;
    default:
        return None;
    }
}

bool TfrmCSS::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);

    if (type == QEvent::ShortcutOverride) {
        // The editor keeps Ctrl+Tab for itself unless the window takes it first.
        const bool ctrlTab = key->modifiers().testFlag(Qt::ControlModifier) &&
                             (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab);
        const int code =
            ctrlTab ? (key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier)
                           ? int(Command::WindowNextDocument)
                           : int(Command::WindowPreviousDocument))
                    : keyTableCommand(key);
        if (code == Command::None)
            return false;
        // A combination that is another command's own shortcut (Ctrl+Shift+S is Save
        // As) runs that command; each key press runs exactly one command.
        const QKeySequence pressed(key->keyCombination());
        for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
            if (it.key() != code && it.value()->shortcut() == pressed)
                return false;
        m_consumedKey = key->key();
        DispatchCommand(code);
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress) {
        if (m_consumedKey != 0 && key->key() == m_consumedKey) {
            m_consumedKey = 0;
            return true;
        }
        return FormKeyDown(key);
    }
    return FormKeyUp(key);
}

bool TfrmCSS::FormKeyDown(QKeyEvent* event) {
    if (event->key() != Qt::Key_Delete)
        return false;
    SyntaxEditor* editor = m_documents->activeEditor();
    if (!editor)
        return false;
    // Delete acts on the document wherever the focus is. The editor is then made
    // read-only until the key comes up, so the focused control passes the key on
    // without the editor deleting a second character.
    if (!editor->isReadOnly())
        editor->deleteSelectionOrNext();
    editor->setReadOnly(true);
    return false;
}

bool TfrmCSS::FormKeyUp(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        if (SyntaxEditor* editor = m_documents->activeEditor())
            editor->setReadOnly(false);
        return false;
    }
    const bool enterOrSpace = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                              event->key() == Qt::Key_Space;
    return enterOrSpace && event->modifiers().testFlag(Qt::ControlModifier);
}
