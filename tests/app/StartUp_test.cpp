#include "RecordingShellLauncher.h"
#include "ScriptedPrompter.h"
#include "TestSettings.h"

#include "app/StartUp.h"
#include "app/TfrmCSS.h"
#include "documents/DocumentManager.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QWidget* splashWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frmSplash"))
            return widget;
    return nullptr;
}

} // namespace

// The question about a file that is not text waits for its answer while the splash's
// timer runs; the splash may close and free itself before the answer comes.
TEST(StartUp, ASlowAnswerAtStartUpOutlivesTheSplash) {
    TestSettings settings;
    ScriptedPrompter prompts;
    RecordingShellLauncher shell;
    QTemporaryDir scratch;
    const QString script = scratch.filePath("script.js");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("var a = 1;\n");
    file.close();

    bool splashWasUp = false;
    prompts.whileShown = [&](const Prompter::Message&) {
        QWidget* splash = splashWindow();
        splashWasUp = splash != nullptr;
        if (!splash)
            return;
        // What the splash's timer does when it fires while the question waits.
        QSignalSpy gone(splash, &QObject::destroyed);
        QTimer::singleShot(0, splash, &QWidget::close);
        gone.wait(5000);
    };
    prompts.buttons.enqueue(QMessageBox::Yes);
    const std::unique_ptr<TfrmCSS> window = ShowSplashAndMainWindow({script});
    EXPECT_TRUE(splashWasUp);
    EXPECT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_EQ(splashWindow(), nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->documents()->documents().size(), 1u);
    window->hide();
}

TEST(StartUp, TheSplashGoesByItselfOnceItsTimeIsUp) {
    TestSettings settings;
    ScriptedPrompter prompts;
    RecordingShellLauncher shell;
    const std::unique_ptr<TfrmCSS> window = ShowSplashAndMainWindow({});
    QWidget* splash = splashWindow();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    QSignalSpy gone(splash, &QObject::destroyed);
    EXPECT_TRUE(gone.wait(10000)); // it goes by itself
    EXPECT_EQ(splashWindow(), nullptr);
    window->hide();
}
