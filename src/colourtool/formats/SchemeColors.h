#pragma once

#include "THuewrightColor.h"

#include <QString>

// Scheme files as a palette format, through the scheme object's own reader and writer.

// The entries of the scheme file at `path`, in order, with their own names. A file that
// is not a readable scheme is an error; a colour text that cannot be read stops the read
// with its message, returned with the entries before it.
ImportResult ReadSchemeColors(const QString& path);

// Writes the colours as a new, titled scheme whose file is `path`.
FormatStatus SaveColorsAsScheme(const THuewrightColorList& colors, const QString& path);
