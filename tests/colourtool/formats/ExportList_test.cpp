/*
 * Tests BuildExportList, which joins the groups ticked in a bit mask into one named list. The
 * order is fixed: scheme, history, mixer, wheel, then the 216 web-safe colours. allSources fills
 * every group, with a repeated scheme entry and a short history entry.
 */
#include "colourtool/formats/ExportList.h"

#include "FormatsTestSupport.h"

#include <gtest/gtest.h>

using namespace formats_test;

namespace {

ExportSources allSources() {
    ExportSources sources;
    sources.scheme = {named("Sky Blue", 58, 127, 192), named("Sky Blue", 58, 127, 192)};
    sources.history = {QStringLiteral("#3a7fc0"), QStringLiteral("FF")};
    sources.mixerBlend = {RgbToColor(1, 2, 3)};
    for (int i = 0; i < 36; ++i)
        sources.wheel.append(RgbToColor(i, 100, 200));
    return sources;
}

} // namespace

// Mask 31 takes every group: 2 + 2 + 1 + 36 + 216 = 257 entries. Wheel entry i is (i, 100, 200),
// so entry 35 at index 40 is #2364C8. Web-safe names are lower-case hex with no #, and blue steps
// fastest by 0x33: index 46 is 0000ff and 47 is 003300.
TEST(ExportList, GroupsFollowTheFixedOrderWithTheirNames) {
    const THuewrightColorList list = BuildExportList(31, allSources());
    ASSERT_EQ(list.size(), 2 + 2 + 1 + 36 + 216);
    // Scheme entries keep their names, duplicates included.
    EXPECT_EQ(list[0], named("Sky Blue", 58, 127, 192));
    EXPECT_EQ(list[1], named("Sky Blue", 58, 127, 192));
    // History entries keep their text as typed; the colour is read from it.
    EXPECT_EQ(list[2], named("#3a7fc0", 58, 127, 192));
    EXPECT_EQ(list[3], named("FF", 0, 0, 255));
    EXPECT_EQ(list[4], named("#010203", 1, 2, 3));
    // The wheel comes before the web-safe colours, though its bit is higher.
    EXPECT_EQ(list[5], named("#0064C8", 0, 100, 200));
    EXPECT_EQ(list[40], named("#2364C8", 35, 100, 200));
    EXPECT_EQ(list[41], named("000000", 0, 0, 0));
    EXPECT_EQ(list[42], named("000033", 0, 0, 51));
    EXPECT_EQ(list[46], named("0000ff", 0, 0, 255));
    EXPECT_EQ(list[47], named("003300", 0, 51, 0));
    EXPECT_EQ(list.back(), named("ffffff", 255, 255, 255));
}

TEST(ExportList, OnlyTickedGroupsAreTaken) {
    const ExportSources sources = allSources();
    struct Case {
        int groups;
        int size;
        const char* first;
    };
    const Case cases[] = {
        {egColorWheel, 36, "#0064C8"},
        {egColorWebsafe, 216, "000000"},
        {egColorHistory | egColorWebsafe, 218, "#3a7fc0"},
        {egColorMixer, 1, "#010203"},
        {0, 0, nullptr},
    };
    // Mask 0 gives an empty list, and history plus web-safe gives 2 + 216 entries, history first.
    for (const Case& c : cases) {
        const THuewrightColorList list = BuildExportList(c.groups, sources);
        ASSERT_EQ(list.size(), c.size) << "groups " << c.groups;
        if (c.first) {
            EXPECT_EQ(list[0].name, QString::fromLatin1(c.first)) << "groups " << c.groups;
        }
    }
    // Empty sources add nothing even when their groups are ticked.
    EXPECT_TRUE(BuildExportList(egColorScheme | egColorHistory | egColorMixer, {}).isEmpty());
}
