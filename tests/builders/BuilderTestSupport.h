#pragma once

// Drives the builder dialogs through their real controls, found by object name, and runs
// them through RunBuilderDialog with the runner hook in place of a person.

#include "builders/BuilderDialog.h"
#include "builders/RunBuilderDialog.h"
#include "platform/DialogRunner.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace buildertest {

template <typename T = QWidget> T* child(const QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

// Clicks a check box, radio button or push button as a person would.
inline void click(const QWidget& dialog, const char* name) {
    if (auto* button = child<QAbstractButton>(dialog, name))
        button->click();
}

// Replaces the text of a spin box or editable combo box by typing, so the control's own
// filtering of keys applies.
inline void type(const QWidget& dialog, const char* name, const QString& text) {
    QWidget* target = child(dialog, name);
    if (!target)
        return;
    auto* edit = qobject_cast<QLineEdit*>(target);
    if (!edit)
        edit = target->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr) << name << " cannot be typed into";
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Chooses the entry with `text` from a drop-down list or combo box.
inline void choose(const QWidget& dialog, const char* name, const QString& text) {
    auto* combo = child<QComboBox>(dialog, name);
    if (!combo)
        return;
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << name << " has no entry " << text.toStdString();
    combo->setCurrentIndex(index);
}

// Drops down a colour button and picks the swatch of `hex` ("FF0000").
inline void pickColour(const QWidget& dialog, const char* button, const char* hex) {
    auto* colourButton = child<QAbstractButton>(dialog, button);
    if (!colourButton)
        return;
    colourButton->click();
    click(*colourButton, (std::string("swatch") + hex).c_str());
}

// Drops down a colour button and picks its "None" entry.
inline void pickNone(const QWidget& dialog, const char* button) {
    auto* colourButton = child<QAbstractButton>(dialog, button);
    if (!colourButton)
        return;
    colourButton->click();
    click(*colourButton, "btnDefaultColour");
}

// Drops down a colour button and picks "More Colors", which asks the prompter.
inline void pickCustom(const QWidget& dialog, const char* button) {
    auto* colourButton = child<QAbstractButton>(dialog, button);
    if (!colourButton)
        return;
    colourButton->click();
    click(*colourButton, "btnCustomColour");
}

inline bool enabled(const QWidget& dialog, const char* name) {
    QWidget* w = child(dialog, name);
    return w && w->isEnabled();
}

inline bool shown(const QWidget& dialog, const char* name) {
    QWidget* w = child(dialog, name);
    return w && !w->isHidden();
}

inline QString caption(const QWidget& dialog, const char* name) {
    QWidget* w = child(dialog, name);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return QString();
}

// Installs a dialog runner for its lifetime.
class ScopedRunner {
public:
    explicit ScopedRunner(std::function<int(QDialog&)> runner)
        : m_previous(setDialogRunner(std::move(runner))) {}
    ~ScopedRunner() { setDialogRunner(m_previous); }

private:
    std::function<int(QDialog&)> m_previous;
};

struct Outcome {
    int result = 0;
    bool replaced = false;
    QString text;
};

// Opens the dialog through RunBuilderDialog, lets `set` work its controls, then presses
// OK (or Cancel) and reports what reached the document.
inline Outcome run(BuilderKind kind, const std::function<void(QDialog&)>& set,
                   bool pressOk = true) {
    ScopedRunner runner([&](QDialog& dialog) {
        set(dialog);
        auto& builder = static_cast<BuilderDialog&>(dialog);
        (pressOk ? builder.okButton() : builder.cancelButton())->click();
        return dialog.result();
    });
    Outcome outcome;
    outcome.result = RunBuilderDialog(kind, nullptr, [&](const QString& text) {
        outcome.replaced = true;
        outcome.text = text;
    });
    return outcome;
}

// Declarations produced by pressing OK after `set`.
inline QString build(BuilderKind kind, const std::function<void(QDialog&)>& set) {
    return run(kind, set).text;
}

} // namespace buildertest
