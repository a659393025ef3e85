/*
 * Drives the padding builder through its menu command, with a dialog runner that ticks the left
 * padding box, types a value and presses OK or Cancel. Each test then checks the editor's text: a
 * declaration written at the caret, a selected declaration removed when nothing is ticked, and no
 * change on Cancel.
 */
#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "builders/BuilderDialog.h"
#include "builders/RunBuilderDialog.h"
#include "platform/DialogRunner.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Runs each builder dialog by setting its controls and pressing one of its buttons.
class BuilderCommandsTest : public MainWindowTest {
protected:
    void TearDown() override {
        // Clears the runner so that a later test does not get this test's answers.
        setDialogRunner({});
        MainWindowTest::TearDown();
    }
    void answerPaddingLeft(const QString& value, bool ok) {
        setDialogRunner([value, ok](QDialog& dialog) {
            if (!value.isEmpty()) {
                dialog.findChild<QAbstractButton*>("chkLeft")->click();
                auto* spin = dialog.findChild<QAbstractSpinBox*>("spinLeft");
                spin->findChild<QLineEdit*>()->setText(value);
            }
            auto& builder = static_cast<BuilderDialog&>(dialog);
            QTest::mouseClick(ok ? builder.okButton() : builder.cancelButton(), Qt::LeftButton);
            // The result that the click left, accepted or rejected, is handed back to the command
            // as the dialog's outcome.
            return dialog.result();
        });
    }
};

} // namespace

TEST_F(BuilderCommandsTest, PaddingThroughTheMenuCommandWritesAtTheCaret) {
    newStyleSheet();
    editor()->setDocumentText("p {}");
    // Offset 3 falls between "{" and "}", so the declaration lands inside the braces with a
    // leading space.
    editor()->setSelectionStart(3);
    answerPaddingLeft("10", true);
    action(Command::TagsPadding)->trigger();
    EXPECT_EQ(editor()->text(), QStringLiteral("p { padding-left: 10px;}"));
    EXPECT_TRUE(editor()->isModified());
}

TEST_F(BuilderCommandsTest, OkWithNothingChosenRemovesTheSelectedDeclaration) {
    newStyleSheet();
    editor()->setDocumentText("p { padding-left: 10px;}");
    editor()->setSelectionStart(3);
    // The 20 characters from offset 3 are " padding-left: 10px;", which OK with nothing chosen
    // then removes.
    editor()->setSelectionLength(20);
    answerPaddingLeft(QString(), true);
    window->DispatchCommand(Command::TagsPadding);
    EXPECT_EQ(editor()->text(), QStringLiteral("p {}"));
}

TEST_F(BuilderCommandsTest, CancelChangesNothing) {
    newStyleSheet();
    editor()->setDocumentText("p { color: red; }");
    editor()->setSelectionStart(4);
    editor()->setSelectionLength(11);
    answerPaddingLeft("5", false);
    window->DispatchCommand(Command::TagsPadding);
    EXPECT_EQ(editor()->text(), QStringLiteral("p { color: red; }"));
    EXPECT_FALSE(editor()->isModified());
}
