#pragma once

#include <QByteArrayView>
#include <QString>

// Which line ends a whole text uses, for the status bar: one kind, none, or a mix.
enum class LineEndStyle { None, CrLf, Lf, Cr, Mixed };

LineEndStyle LineEndStyleOf(QByteArrayView text);
// "CR LF", "LF", "CR", "Mixed"; empty for a text without line ends.
QString LineEndStyleName(LineEndStyle style);
