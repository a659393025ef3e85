/*
 * Two text helpers for the builder dialogs: a blank test that stops at the first non-space
 * character, and an upper-case six-digit colour formatter.
 */
#include "DeclarationText.h"

bool IsBlank(const QString& text) {
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

QString ColorToCssHex(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return QStringLiteral("#%1%2%3")
        .arg(rgb.red(), 2, 16, QLatin1Char('0'))
        .arg(rgb.green(), 2, 16, QLatin1Char('0'))
        .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}
