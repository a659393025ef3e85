/*
 * Checks that ColorToCssHex writes #RRGGBB in uppercase with two digits per channel, dropping
 * alpha.
 */
#include "builders/DeclarationText.h"

#include <gtest/gtest.h>

TEST(DeclarationText, ColorToCssHex) {
    EXPECT_EQ(ColorToCssHex(QColor(255, 0, 0)), "#FF0000");
    EXPECT_EQ(ColorToCssHex(QColor(255, 255, 255)), "#FFFFFF");
    EXPECT_EQ(ColorToCssHex(QColor(0, 0, 128)), "#000080");
    EXPECT_EQ(ColorToCssHex(QColor(10, 171, 205, 40)), "#0AABCD");
}
