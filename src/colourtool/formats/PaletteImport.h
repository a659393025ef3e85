#pragma once

#include "THuewrightColor.h"

#include <QString>

// Reads every colour of the file at `path` with the reader of `importType`
// (PaletteTypes.h), unfiltered and in file order. A missing or unreadable file is an
// error like any other; what a failed read still returns is said by each reader.
ImportResult ImportPaletteFile(int importType, const QString& path);
