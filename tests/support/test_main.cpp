#include "TestSettings.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs inside one QApplication, so window and widget tests work;
// settings go to a private folder so runs never touch each other's files.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    TestSettings settings;
    return RUN_ALL_TESTS();
}
