/*
 * Installs, at the first call, an accessibility factory that answers only for combo boxes flagged
 * by NameUnlabelledList, and supplies the interface that factory builds. NameUnlabelledList sets
 * the flag and the name, then deletes any interface Qt already made for the list that is not a
 * DropDownAccessible, so the next query goes through the factory. The interface reports the
 * current entry as its value and the popup view as its single child. It toggles that view for both
 * the show-menu and the press action.
 */
#include "DropDownAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

const char kNamedProperty[] = "rfUnlabelledList";

QAccessibleInterface* unlabelledLists(const QString&, QObject* object) {
    auto* list = qobject_cast<QComboBox*>(object);
    // Any other object, or a combo box without the flag, gets nullptr, which leaves Qt to build
    // its usual interface.
    if (list && list->property(kNamedProperty).toBool())
        return new DropDownAccessible(list);
    return nullptr;
}

} // namespace

void NameUnlabelledList(QComboBox* list, const QString& name) {
    // The function-local static runs installFactory once, at the first call; later calls only flag
    // and name their list.
    static const bool installed = [] {
        QAccessible::installFactory(unlabelledLists);
        return true;
    }();
    Q_UNUSED(installed);
    list->setProperty(kNamedProperty, true);
    list->setAccessibleName(name);
    // The list's construction may already have made Qt's own face for it; that one goes,
    // so the next look-up makes ours.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(list);
        made && !dynamic_cast<DropDownAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

DropDownAccessible::DropDownAccessible(QComboBox* list)
    : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* DropDownAccessible::list() const {
    return static_cast<QComboBox*>(object());
}

QString DropDownAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return list()->currentText();
    return QAccessibleWidget::text(t); // the name comes from accessibleName
}

QAccessible::State DropDownAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The list counts as open only while its view exists and is visible; a list with no view reads
    // as collapsed.
    const bool open = list()->view() && list()->view()->isVisible();
    state.expandable = true;
    state.expanded = open;
    state.collapsed = !open;
    return state;
}

int DropDownAccessible::childCount() const {
    return list()->view() ? 1 : 0;
}

QAccessibleInterface* DropDownAccessible::child(int index) const {
    return index == 0 && list()->view() ? QAccessible::queryAccessibleInterface(list()->view())
                                        : nullptr;
}

int DropDownAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // The only child is the view at index 0; anything else, null included, gives -1.
    return child && list()->view() && child->object() == list()->view() ? 0 : -1;
}

QStringList DropDownAccessible::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void DropDownAccessible::doAction(const QString& actionName) {
    if (actionName != showMenuAction() && actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Both actions toggle, so pressing an open list closes it rather than opening it again.
    if (list()->view() && list()->view()->isVisible())
        list()->hidePopup();
    else
        list()->showPopup();
}
