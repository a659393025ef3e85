#pragma once

#include <QAccessibleWidget>

class QComboBox;
class QString;

// Gives a drop-down list without a label of its own an accessible name that assistive
// tools read. On Linux Qt names a combo box by its current entry and leaves the naming to
// a label that points at it; a list that stands without one ("center" beside other lists
// saying "center") would go unnamed. Such a list keeps its name here, and its entry is
// its value, as everywhere else.
void NameUnlabelledList(QComboBox* list, const QString& name);

// The accessible face of such a list: named, its entry as value, its drop-down as child,
// opened and closed by the usual actions.
class DropDownAccessible : public QAccessibleWidget {
public:
    explicit DropDownAccessible(QComboBox* list);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QComboBox* list() const;
};
