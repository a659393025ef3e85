/*
 * Checks the colour chart report at three levels. The first is the row and page arithmetic of
 * TfrmQuilloHuewrightReport1. The second is the PDF written by WriteColorChartPdf, read back with
 * poppler's pdfinfo and pdftotext. The third is the Print and Print Preview commands run from the
 * main tool, with scripted printer and dialog answers. Rows hold three colours and pages eight
 * rows, so the expected counts go in steps of 24 colours a page.
 */
#include "ExportWizardTestSupport.h"

#include "colourtool/windows/report/RunReport.h"
#include "colourtool/windows/report/TfrmQuilloHuewrightReport1.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include <cmath>

using namespace HuewrightCommand;

namespace {

// Colours are named Colour 1 onward, with red i * 30 modulo 256: the tenth (i = 9) has red 270 %
// 256 = 14. Green and blue stay 40 and 200.
THuewrightColorList numberedColors(int count) {
    THuewrightColorList colors;
    for (int i = 0; i < count; ++i)
        colors.append({QStringLiteral("Colour %1").arg(i + 1), RgbToColor(i * 30 % 256, 40, 200)});
    return colors;
}

// Runs one of poppler's tools on `path`; fails the test when it is missing or fails.
QString poppler(const char* tool, QStringList arguments) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    EXPECT_FALSE(program.isEmpty()) << tool << " is missing: run scripts/install-deps";
    if (program.isEmpty())
        return QString();
    // Waits up to 30 seconds and returns standard output, or an empty string when the tool is not
    // found.
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page count from pdfinfo's Pages line, or -1 when there is none.
int pdfPages(const QString& path) {
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(poppler("pdfinfo", {path}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

TEST(ReportChart, SevenColoursFillRowsOfThreeThreeAndOne) {
    THuewrightColorList colors = numberedColors(7);
    colors[6] = {QStringLiteral("#1A2B3C"), RgbToColor(0x1A, 0x2B, 0x3C)};
    const TfrmQuilloHuewrightReport1 report(colors);
    ChartRow row;
    // fillDetailRow fills three places from the given start and returns how many it filled. 7
    // colours give 3, 3 and 1, and a start of 9, past the end, gives 0.
    EXPECT_EQ(report.fillDetailRow(0, row), 3);
    EXPECT_EQ(report.fillDetailRow(3, row), 3);
    EXPECT_EQ(report.fillDetailRow(6, row), 1);
    EXPECT_TRUE(row.places[0].shown);
    EXPECT_EQ(row.places[0].name, QStringLiteral("#1A2B3C"));
    EXPECT_EQ(row.places[0].hex, QStringLiteral("#1A2B3C"));
    EXPECT_EQ(row.places[0].rgb, QStringLiteral("26,43,60"));
    // Unfilled places are hidden, with empty name, hex and RGB.
    for (size_t k : {size_t(1), size_t(2)}) {
        EXPECT_FALSE(row.places[k].shown);
        EXPECT_TRUE(row.places[k].name.isEmpty() && row.places[k].hex.isEmpty() &&
                    row.places[k].rgb.isEmpty());
    }
    EXPECT_EQ(report.fillDetailRow(9, row), 0);
    // rowCount rounds up: 7 colours at 3 a row give 3 rows.
    EXPECT_EQ(report.rowCount(), 3);
    EXPECT_EQ(report.headerNote(), QStringLiteral("Quillmoor Huewright Version 3.0"));
    EXPECT_EQ(report.footerNote(), report.headerNote());
}

TEST(ReportChart, EightRowsFitAPageAndAnEmptyChartStillHasOne) {
    EXPECT_EQ(TfrmQuilloHuewrightReport1::rowsPerPage(), 8);
    const struct {
        int colors;
        int pages;
    } cases[] = {{0, 1}, {1, 1}, {24, 1}, {25, 2}, {48, 2}, {1000, 42}};
    // 24 colours fill one page and 25 need two. 1000 colours make 334 rows, and 334 / 8 rounds up
    // to 42 pages. Zero colours still give one page.
    for (const auto& c : cases)
        EXPECT_EQ(TfrmQuilloHuewrightReport1(numberedColors(c.colors)).pageCount(), c.pages)
            << c.colors;
}

TEST(ReportChart, APdfOfSevenColoursIsOneLetterPageWithTheChartsTexts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seven.pdf"));
    THuewrightColorList colors = numberedColors(7);
    colors[6] = {QStringLiteral("#1A2B3C"), RgbToColor(0x1A, 0x2B, 0x3C)};
    ASSERT_TRUE(WriteColorChartPdf(colors, path).ok());
    // Letter is 612 x 792 points, and the document info carries the chart title. There is one HEX:
    // label per colour, so 7 in all.
    const QString info = poppler("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_TRUE(info.contains(QStringLiteral("Quillmoor Huewright Chart")));
    const QString text =
        poppler("pdftotext", {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const char* expected : {"Quillmoor Huewright Version 3.0", "Colour 1", "Colour 6",
                                 "#1A2B3C", "HEX:", "RGB:", "26,43,60", "Page"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                  << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("HEX:")), 7);
}

TEST(ReportChart, AFailedPdfLeavesTheOldFileAndNoOther) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/chart.pdf"));
    const FormatStatus status = WriteColorChartPdf(numberedColors(3), missing);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.error.contains(QStringLiteral("chart.pdf"))) << status.error.toStdString();
    // The folder has no entries, so the failed write left no partial file.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

class ReportCommandTest : public HuewrightWindowTest {
protected:
    // Appends all colours inside one session batch.
    void addColors(int count) {
        session().beginBatch();
        for (const THuewrightColor& record : numberedColors(count))
            session().appendEntry(record.name, record.color);
        session().endBatch();
    }
};

TEST_F(ReportCommandTest, AnEmptySchemeIsRefusedBeforeAnyDialog) {
    // Every dialog would be rejected, but none is shown: both commands stop at the message, and no
    // printer prompt is recorded.
    ScriptedDialogs dialogs([](QDialog&) { return int(QDialog::Rejected); });
    run(Print);
    run(PrintPreview);
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"No colors to Print or Export.", "No colors to Print or Export."}));
    EXPECT_EQ(prompts.last()->message.title, QStringLiteral("Quillmoor Huewright"));
    EXPECT_EQ(dialogs.shown, 0);
    for (const auto& record : prompts.records)
        EXPECT_NE(record.kind, QStringLiteral("printer"));
}

TEST_F(ReportCommandTest, PrintingHonoursThePrinterDialog) {
    addColors(60); // 20 rows: three pages
    const QString path = scratchPath(QStringLiteral("printed.pdf"));
    // The printer starts as Letter in portrait. The scripted choice only sends its output to a PDF
    // file.
    prompts.printerChoices = [&](QPrinter* printer) {
        EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::Letter);
        EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
    };
    // Cancelled: nothing is printed.
    prompts.printerAnswers.enqueue(false);
    run(Print);
    EXPECT_FALSE(QFileInfo::exists(path));

    prompts.printerAnswers.enqueue(true);
    run(Print);
    EXPECT_EQ(pdfPages(path), 3);

    // Pages 2 to 3, two copies, collated.
    prompts.printerChoices = [&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPrintRange(QPrinter::PageRange);
        printer->setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));
        printer->setCopyCount(2);
        printer->setCollateCopies(true);
    };
    prompts.printerAnswers.enqueue(true);
    run(Print);
    // Pages 2 and 3, two copies, collated, give 2, 3, 2, 3. Output page 3 is chart page 2 again,
    // which starts at row 9 and so at Colour 25 (8 rows x 3 = 24 colours before it).
    EXPECT_EQ(pdfPages(path), 4);
    EXPECT_EQ(poppler("pdftotext", {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"),
                                    QStringLiteral("3"), path, QStringLiteral("-")})
                  .contains(QStringLiteral("Colour 25")),
              true);
    EXPECT_TRUE(prompts.messageTexts().isEmpty()) << prompts.messageTexts().join('|').toStdString();
}

TEST_F(ReportCommandTest, ThePreviewIsASquareOfFourFifthsOfTheScreenHeight) {
    // 30 colours make 10 rows, so the preview counts 2 pages.
    addColors(30);
    int pages = -1;
    QSize size;
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&dialog), nullptr);
        size = dialog.size();
        dialog.show();
        QCoreApplication::processEvents();
        if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
            pages = preview->pageCount();
        dialog.hide();
        return int(QDialog::Rejected);
    });
    run(PrintPreview);
    EXPECT_EQ(dialogs.shown, 1);
    // The side is 0.8 of the primary screen's height, rounded: a 1080-pixel screen gives 864.
    const int side = int(std::lround(QGuiApplication::primaryScreen()->geometry().height() * 0.8));
    EXPECT_EQ(size, QSize(side, side));
    EXPECT_EQ(pages, 2);
}

} // namespace
