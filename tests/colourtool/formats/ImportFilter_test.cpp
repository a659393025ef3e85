/*
 * Tests how imported colours are filtered before they are appended to a scheme. ioNoBlackWhite
 * drops pure black and pure white. ioNoDuplicates drops a colour already in the scheme, or one
 * admitted earlier in the same import. AppendImported returns how many records it appended.
 */
#include "colourtool/formats/ImportFilter.h"

#include "FormatsTestSupport.h"

#include <gtest/gtest.h>

using namespace formats_test;

TEST(ImportFilter, OptionsSkipBlackWhiteAndColoursAlreadyInTheScheme) {
    const THuewrightColorList incoming = {named("k", 0, 0, 0),       named("r", 255, 0, 0),
                                          named("w", 255, 255, 255), named("r2", 255, 0, 0),
                                          named("b", 0, 0, 255),     named("k2", 0, 0, 0)};
    struct Case {
        int options;
        QStringList added;
    };
    // With ioNoDuplicates: k, r and w pass; r2 repeats r, b repeats the scheme's blue, and k2
    // repeats k, so 3 are added.
    const Case cases[] = {
        {0, {"k", "r", "w", "r2", "b", "k2"}},
        {ioNoBlackWhite, {"r", "r2", "b"}},
        // The scheme's own blue counts; so does the red this import added first.
        {ioNoDuplicates, {"k", "r", "w"}},
        {ioNoBlackWhite | ioNoDuplicates, {"r"}},
    };
    for (const Case& c : cases) {
        THuewrightColorList scheme = {named("scheme blue", 0, 0, 255)};
        const int added = AppendImported(scheme, incoming, c.options);
        QStringList names;
        // Index 0 is the scheme's own blue, so names from 1 on are only what this import appended.
        for (int i = 1; i < scheme.size(); ++i)
            names << scheme[i].name;
        EXPECT_EQ(names, c.added) << "options " << c.options;
        EXPECT_EQ(added, c.added.size());
    }
}

TEST(ImportFilter, ImportingTheSameColoursTwiceAddsNothingTheSecondTime) {
    const THuewrightColorList palette = distinctColors(50);
    THuewrightColorList scheme;
    EXPECT_EQ(AppendImported(scheme, palette, ioNoDuplicates), 50);
    EXPECT_EQ(AppendImported(scheme, palette, ioNoDuplicates), 0);
    // With no options all 50 go in again, so 100 in all.
    EXPECT_EQ(AppendImported(scheme, palette, 0), 50);
    EXPECT_EQ(scheme.size(), 100);
}

TEST(ImportFilter, FilterObjectRemembersWhatItAdmitted) {
    // The seed colour counts as already present. Black is admitted because only ioNoDuplicates is
    // set.
    ImportFilter filter(ioNoDuplicates, {RgbToColor(1, 1, 1)});
    EXPECT_FALSE(filter.admit(RgbToColor(1, 1, 1)));
    EXPECT_TRUE(filter.admit(RgbToColor(2, 2, 2)));
    EXPECT_FALSE(filter.admit(RgbToColor(2, 2, 2)));
    EXPECT_TRUE(filter.admit(clBlack));
}
