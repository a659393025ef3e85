#include "TestSettings.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// The widget-free suites run inside a QGuiApplication: fonts, images and the palette work,
// widgets do not, and the suites do not even link them, so a widget in rf_core breaks
// their build. Settings go to a private folder, as in every suite.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    TestSettings settings;
    return RUN_ALL_TESTS();
}
