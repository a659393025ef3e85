#pragma once

#include <QString>

#include <optional>

// A place in a text as people write it: line and column, both counted from 1.
struct TextPosition {
    int line = 1;
    int column = 1;
};

// Reads "120" or "120:5" (spaces allowed around the parts); nothing for anything else,
// zero or a negative number included.
std::optional<TextPosition> ParseTextPosition(const QString& text);
