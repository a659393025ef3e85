#pragma once

#include <QString>

// How the colour tool names itself: captions, message titles and addresses.
namespace HuewrightProduct {
inline const QString kName = QStringLiteral("Quillmoor Huewright");
inline const QString kVersion = QStringLiteral("3.0");
// The window caption before the scheme's part, and the title of the About box's line.
inline const QString kCaption = QStringLiteral("Quillmoor Huewright Version 3.0");
// Message boxes of the tool carry this title.
inline const QString kMessageTitle = kName;
inline const QString kProductUrl = QStringLiteral("https://www.quillmoor.example/huewright/");
inline const QString kOnlineHelpUrl =
    QStringLiteral("https://www.quillmoor.example/huewright/help/");
} // namespace HuewrightProduct
