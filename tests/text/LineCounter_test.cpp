#include "text/LineCounter.h"

#include <QByteArray>
#include <gtest/gtest.h>

// The editor's count for every way of cutting the text into pieces, a CR LF split between
// two pieces included.
TEST(LineCounter, CountsLinesAsTheEditorSplitsThemWhereverThePiecesEnd) {
    const struct {
        QByteArray text;
        qint64 lines;
    } rows[] = {
        {"", 1},           {"a", 1},      {"a\n", 2},      {"a\nb", 2},
        {"a\r\nb\r\n", 3}, {"a\rb\r", 3}, {"\r\r\n\n", 4}, // CR, CR LF, LF
        {"a\n\rb", 3},                                     // LF then CR: two line ends
        {"\n\n\n", 4},
    };
    for (const auto& row : rows) {
        for (qsizetype cut = 0; cut <= row.text.size(); ++cut) {
            LineCounter counter;
            counter.feed(QByteArrayView(row.text).first(cut));
            counter.feed(QByteArrayView(row.text).sliced(cut));
            EXPECT_EQ(counter.lines(), row.lines) << row.text.toStdString() << " cut at " << cut;
        }
    }
}
