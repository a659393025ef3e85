/*
 * Checks that the colour tool command opens the tool as a modal window on a new untitled scheme
 * with its default status texts. Once the tool is closed, the main window's title must be
 * unchanged and no prompt may have appeared. The tool's settings are freed before and after, so
 * nothing leaks in from or out to other tests. Its settings data file must exist in the settings
 * folder afterwards.
 */
#include "ColourToolWindow.h"
#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "colourtool/windows/TfrmQuilloHuewrightMain.h"
#include "colourtool/windows/panels/HuewrightStatusBar.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

TEST_F(MainWindowTest, LaunchHuewrightOpensTheToolModallyAndLeavesTheCaption) {
    FreeHuewrightSettings();
    const QString caption = window->windowTitle();
    bool seen = false;
    whenToolIsOpen([&](TfrmQuilloHuewrightMain& tool) {
        seen = true;
        EXPECT_EQ(tool.windowTitle(),
                  QStringLiteral("Quillmoor Huewright Version 3.0 - [Untitled]"));
        EXPECT_EQ(tool.statusPanes()->snapPane()->text(),
                  QStringLiteral("Snap to Websafe Color is Off"));
        EXPECT_EQ(tool.statusPanes()->modifiedPane()->text(), QStringLiteral("Untitled New"));
        EXPECT_TRUE(tool.isModal());
        EXPECT_EQ(tool.productName(), QStringLiteral("Quillmoor Ruleforge"));
    });
    // The queued check runs while the tool is open. The trigger returns only after it closes, so
    // `seen` is read afterwards.
    action(Command::Huewright)->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(window->windowTitle(), caption);
    // The test program's own arguments are options, never a scheme: nothing was asked.
    EXPECT_TRUE(prompts.records.isEmpty());
    EXPECT_TRUE(QFile::exists(settings.file(QStringLiteral("Huewright.dat"))));
    FreeHuewrightSettings();
}

} // namespace
