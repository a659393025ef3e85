#include "BuilderTestSupport.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>

using namespace buildertest;

namespace {

// The controls a person reaches with the keyboard, without the parts inside a combo or
// spin box, which speak through their owner.
QList<QWidget*> reachableControls(QWidget& dialog) {
    QList<QWidget*> controls;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        // Hidden ones too: options show and hide some as the dialog is used.
        if (widget->focusPolicy() == Qt::NoFocus || widget->window() != &dialog ||
            qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
            continue;
        controls << widget;
    }
    return controls;
}

const BuilderKind kKinds[] = {BuilderKind::Font,      BuilderKind::ColorAndBackground,
                              BuilderKind::Alignment, BuilderKind::Margins,
                              BuilderKind::Padding,   BuilderKind::Borders};

} // namespace

TEST(BuilderAccessibility, EveryControlHasAName) {
    for (BuilderKind kind : kKinds) {
        ScopedRunner runner([](QDialog& dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog, 5000));
            for (QWidget* control : reachableControls(dialog)) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
                const QString name = face->text(QAccessible::Name).trimmed();
                // A list's entry is no name: "center" says nothing of which list it is.
                // It needs a name of its own, or a label that points at it.
                const bool namedApart =
                    !name.isEmpty() && (name != face->text(QAccessible::Value).trimmed() ||
                                        !face->relations(QAccessible::Label).isEmpty());
                EXPECT_TRUE(namedApart) << dialog.windowTitle().toStdString() << ": "
                                        << control->objectName().toStdString() << " named \""
                                        << name.toStdString() << "\"";
            }
            return BuilderDialog::mrCancel;
        });
        RunBuilderDialog(kind, nullptr, {});
    }
}

TEST(BuilderAccessibility, TheColourDropDownSaysWhatItIs) {
    ScopedRunner runner([](QDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog, 5000));
        child<QAbstractButton>(dialog, "cpbColorFore")->click();
        auto* popup = child(dialog, "colourPopup");
        if (!popup)
            return BuilderDialog::mrCancel;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(popup, 5000));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(popup);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Foreground Color choices"));
        EXPECT_EQ(face->role(), QAccessible::PopupMenu);
        // Each colour of the grid is one of its children, named with its colour.
        QStringList names;
        for (int i = 0; i < face->childCount(); ++i)
            names << face->child(i)->text(QAccessible::Name);
        EXPECT_TRUE(names.contains(QStringLiteral("Sky Blue #00CCFF")))
            << names.join(", ").toStdString();
        popup->hide();
        return BuilderDialog::mrCancel;
    });
    RunBuilderDialog(BuilderKind::ColorAndBackground, nullptr, {});
}
