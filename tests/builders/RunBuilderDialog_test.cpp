/*
 * Tests for RunBuilderDialog, which opens a modal builder dialog of the given kind, returns its
 * modal result and passes the built text to a callback. ScopedRunner installs a function that
 * receives the dialog in place of the interactive run, and its return value is taken as the
 * result. The run helper returns an Outcome with the result, whether the callback fired and the
 * text. The cases cover captions, OK as the only way text is passed on, Cancel from Escape or the
 * close box, fresh state on every opening and replacement of an editor selection.
 */
#include "BuilderTestSupport.h"

#include <QPlainTextEdit>
#include <QTextCursor>

using namespace buildertest;

TEST(RunBuilderDialog, OpensEachDialogWithItsCaption) {
    const std::pair<BuilderKind, const char*> kinds[] = {
        {BuilderKind::Font, "CSS Font Designer"},
        {BuilderKind::ColorAndBackground, "CSS Color and Background"},
        {BuilderKind::Alignment, "CSS Alignment"},
        {BuilderKind::Margins, "CSS Margins"},
        {BuilderKind::Padding, "CSS Padding"},
        {BuilderKind::Borders, "CSS Borders"},
    };
    // Each kind gets its own runner, and seen is captured by reference so the caption can be
    // checked after the dialog returns.
    for (const auto& [kind, title] : kinds) {
        QString seen;
        ScopedRunner runner([&](QDialog& d) {
            seen = d.windowTitle();
            EXPECT_TRUE(d.isModal());
            return BuilderDialog::mrCancel;
        });
        RunBuilderDialog(kind, nullptr, {});
        EXPECT_EQ(seen, title);
    }
}

TEST(RunBuilderDialog, OnlyOkReachesTheDocumentAndAnEmptyResultStillReplaces) {
    const Outcome cancelled = run(
        BuilderKind::Padding, [](QDialog& d) { click(d, "chkLeft"); }, false);
    EXPECT_EQ(cancelled.result, BuilderDialog::mrCancel);
    EXPECT_FALSE(cancelled.replaced);

    // Margins with nothing chosen builds empty text, yet OK still calls the callback, so a
    // selection would be replaced with nothing.
    const Outcome empty = run(BuilderKind::Margins, [](QDialog&) {});
    EXPECT_EQ(empty.result, BuilderDialog::mrOk);
    EXPECT_TRUE(empty.replaced);
    EXPECT_EQ(empty.text, "");

    // The close box gives Cancel.
    bool replaced = false;
    ScopedRunner runner([](QDialog& d) {
        // The dialog is shown first so that close acts on a visible window. result() then reports
        // what the close left behind.
        d.show();
        d.close();
        return d.result();
    });
    EXPECT_EQ(
        RunBuilderDialog(BuilderKind::Borders, nullptr, [&](const QString&) { replaced = true; }),
        BuilderDialog::mrCancel);
    EXPECT_FALSE(replaced);
}

TEST(RunBuilderDialog, EscapeCancelsWhereCancelIsTheCancelButton) {
    ScopedRunner runner([](QDialog& d) {
        // Escape goes to the dialog itself, and the result it leaves must equal mrCancel.
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    EXPECT_EQ(RunBuilderDialog(BuilderKind::Margins, nullptr, {}), BuilderDialog::mrCancel);
}

TEST(RunBuilderDialog, EveryOpeningStartsFresh) {
    // Both the OK and the Cancel endings are tried, and the next opening must show the defaults
    // after either one.
    for (bool pressOk : {true, false}) {
        run(
            BuilderKind::Margins,
            [](QDialog& d) {
                click(d, "chkLeft");
                click(d, "optLeftPercent");
                type(d, "spinLeft", "10");
            },
            pressOk);
        ScopedRunner runner([](QDialog& d) {
            EXPECT_FALSE(child<QAbstractButton>(d, "chkLeft")->isChecked());
            EXPECT_TRUE(child<QAbstractButton>(d, "optLeftAbs")->isChecked());
            EXPECT_EQ(child<QAbstractSpinBox>(d, "spinLeft")->text(), "0");
            EXPECT_TRUE(static_cast<BuilderDialog&>(d).Declarations().isEmpty());
            return BuilderDialog::mrCancel;
        });
        RunBuilderDialog(BuilderKind::Margins, nullptr, {});
    }
}

// An editor stands in for the active document: the text replaces the selection or goes
// in at the caret, exactly as built.
TEST(RunBuilderDialog, ResultReplacesTheSelection) {
    QPlainTextEdit editor;
    // insertText on the editor's cursor replaces any selected text, or inserts at the caret when
    // nothing is selected.
    auto replaceSelection = [&](const QString& text) { editor.textCursor().insertText(text); };
    // Selects from from to to, so equal positions leave a bare caret.
    auto place = [&](const QString& text, int from, int to) {
        editor.setPlainText(text);
        QTextCursor cursor(editor.document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    };

    // Position 3 is just before the closing brace, so the built " padding-left: 10px;" goes in
    // between the braces with its leading space.
    place("p {}", 3, 3);
    {
        ScopedRunner runner([](QDialog& d) {
            click(d, "chkLeft");
            type(d, "spinLeft", "10");
            static_cast<BuilderDialog&>(d).okButton()->click();
            return d.result();
        });
        RunBuilderDialog(BuilderKind::Padding, nullptr, replaceSelection);
    }
    EXPECT_EQ(editor.toPlainText(), "p { padding-left: 10px;}");

    // Positions 3 to 15 select " color: red;". Font with nothing chosen builds empty text, so OK
    // deletes the selection and leaves "p {}".
    place("p { color: red;}", 3, 15);
    {
        ScopedRunner runner([](QDialog& d) {
            static_cast<BuilderDialog&>(d).okButton()->click();
            return d.result();
        });
        RunBuilderDialog(BuilderKind::Font, nullptr, replaceSelection);
    }
    EXPECT_EQ(editor.toPlainText(), "p {}");
}
