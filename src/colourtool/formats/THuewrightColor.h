#pragma once

#include "colourtool/core/TColor.h"

#include <QString>
#include <QVector>

// One named colour as the export list, the printed chart and the palette readers pass
// it around. The colour is an RGB value; writers use its three low bytes.
struct THuewrightColor {
    QString name;
    TColor color = clBlack;

    friend bool operator==(const THuewrightColor& a, const THuewrightColor& b) {
        return a.color == b.color && a.name == b.name;
    }
    friend bool operator!=(const THuewrightColor& a, const THuewrightColor& b) { return !(a == b); }
};

using THuewrightColorList = QVector<THuewrightColor>;

// The outcome of a palette write: an empty error means the file was written.
struct FormatStatus {
    QString error;

    bool ok() const { return error.isEmpty(); }
    static FormatStatus success() { return {}; }
    static FormatStatus failure(const QString& message) { return {message}; }
};

// The outcome of a palette read: the colours in file order, with their names, and the
// reason when the read stopped early. Which colours survive a failure is said by each
// reader; callers that stop at the first error simply ignore them.
struct ImportResult {
    THuewrightColorList colors;
    QString error;

    bool ok() const { return error.isEmpty(); }
};
