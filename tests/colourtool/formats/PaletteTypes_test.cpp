#include "colourtool/formats/PaletteTypes.h"

#include <gtest/gtest.h>

TEST(PaletteTypes, OtherToolsFormatsFollowTheToolsOwnTypes) {
    const QVector<PaletteTypeInfo>& exports = ExportTypeTable();
    ASSERT_EQ(exports.size(), 12);
    // The export wizard hands back its row + 1, so codes and rows go together.
    for (int row = 0; row < exports.size(); ++row)
        EXPECT_EQ(exports[row].code, row + 1) << qPrintable(exports[row].listItem);
    EXPECT_EQ(exports[7].listItem, QStringLiteral("Corel Painter Color Set\tTXT"));
    EXPECT_EQ(exports[8].listItem, QStringLiteral("GIMP Palette\tGPL"));

    QVector<int> imports;
    for (const PaletteTypeInfo& type : ImportTypeTable())
        imports << type.code;
    EXPECT_EQ(imports, QVector<int>({itGifImage, itAdobeSwatches, itAdobeColorTable, itJascPalette,
                                     itHuewrightScheme, itGimpPalette, itSwatchExchange,
                                     itCssCustomProperties, itScssVariables}));
    EXPECT_EQ(int(itJascPalette), 5);
    EXPECT_EQ(int(itGimpPalette), 7);
}

TEST(PaletteTypes, FileNamesChooseTheType) {
    const struct {
        const char* name;
        int exportType;
        int importType;
    } cases[] = {
        {"a.gpl", etGimpPalette, itGimpPalette},
        {"a.ASE", etSwatchExchange, itSwatchExchange},
        // A style sheet goes out with a class per colour unless asked otherwise, and can
        // only come in as custom properties.
        {"a.css", etCssStyleSheet, itCssCustomProperties},
        {"_vars.scss", etScssVariables, itScssVariables},
        {"a.pal", etJascPalette, itJascPalette},
        {"a.sass", etNone, itNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExportTypeForFileName(c.name), c.exportType) << c.name;
        EXPECT_EQ(ImportTypeForFileName(c.name), c.importType) << c.name;
    }
}
