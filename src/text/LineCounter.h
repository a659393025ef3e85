#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// Counts the lines of a text fed to it piece by piece, as the editor splits them: at CR LF,
// LF or CR, a CR at the end of one piece and an LF at the start of the next making one line
// end. The last line is the one after the last line end, empty or not.
class LineCounter {
public:
    void feed(QByteArrayView piece);
    qint64 lines() const { return m_lineEnds + 1; }

private:
    qint64 m_lineEnds = 0;
    bool m_afterCr = false; // the piece before ended in CR
};
