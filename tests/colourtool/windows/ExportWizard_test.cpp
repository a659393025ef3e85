/*
 * Walks the export wizard through scripted runs of the Export command and checks its pages,
 * buttons, proposed names, messages and the files it writes. Each test makes a WizardScript that
 * receives the wizard when the command shows it; the script clicks or types through the
 * colour-group, file-type and file-name pages, and the command goes on once it returns. walk()
 * does the common path of ticking groups, choosing a type, typing a path and pressing Finish.
 * Files go to the fixture's scratch folder, and messages and file dialogs are read back from the
 * prompt recorder.
 */
#include "ExportWizardTestSupport.h"

#include "colourtool/formats/PaletteTypes.h"
#include "colourtool/windows/export/RunExport.h"
#include "colourtool/windows/export/SwatchGrid.h"
#include "colourtool/windows/export/TfrmQuilloHuewrightExport.h"
#include "colourtool/windows/export/WizardFiles.h"
#include "colourtool/windows/widgets/TioiHeader.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <unistd.h>

using namespace HuewrightCommand;

namespace {

using ExportScript = WizardScript<TfrmQuilloHuewrightExport>;

// The list rows of the types, by code.
int typeRow(int code) {
    // Type codes start at 1 and the list shows them in code order, so row 0 holds code 1.
    return code - 1;
}

class ExportWizardTest : public HuewrightWindowTest {
protected:
    // Ticks `groups`, chooses `type`, types `path` and presses Finish.
    static void walk(TfrmQuilloHuewrightExport& w, std::initializer_list<ExportGroup> groups,
                     int type, const QString& path) {
        // Groups are ticked on the first page; Next is only enabled once one is ticked.
        for (ExportGroup group : groups)
            w.groupCheckBox(group)->click();
        w.nextButton()->click();
        chooseType(w.typeList(), typeRow(type));
        w.nextButton()->click();
        // Clears any proposed name first so the typed path stands alone.
        w.fileEdit()->clear();
        QTest::keyClicks(w.fileEdit(), path);
        // On the name page Next reads Finish, so this third click finishes.
        w.nextButton()->click();
    }
    void addColors(int count) {
        // The batch wraps the appends as one change; colour i is red i % 256, green i / 256, blue
        // 7, so 3000 entries run green up to 11.
        session().beginBatch();
        for (int i = 0; i < count; ++i)
            session().appendEntry(QStringLiteral("c%1").arg(i), RgbToColor(i % 256, i / 256, 7));
        session().endBatch();
    }
};

TEST_F(ExportWizardTest, NothingTickedKeepsNextDisabledAndTheWheelAloneGivesA768ByteTable) {
    const QString path = scratchPath(QStringLiteral("wheel.act"));
    ExportScript script([&](TfrmQuilloHuewrightExport& w) {
        EXPECT_EQ(w.header()->LabelCaption(), QStringLiteral("Export Colors"));
        EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightExport::ColorTypes);
        for (ExportGroup g :
             {egColorScheme, egColorHistory, egColorMixer, egColorWebsafe, egColorWheel})
            EXPECT_FALSE(w.groupCheckBox(g)->isChecked());
        // An empty scheme and no mixer: those two cannot be ticked.
        EXPECT_FALSE(w.groupCheckBox(egColorScheme)->isEnabled());
        EXPECT_FALSE(w.groupCheckBox(egColorMixer)->isEnabled());
        EXPECT_TRUE(w.groupCheckBox(egColorHistory)->isEnabled());
        EXPECT_FALSE(w.nextButton()->isEnabled());
        EXPECT_FALSE(w.backButton()->isEnabled());
        EXPECT_EQ(w.preview()->count(), 0);

        w.groupCheckBox(egColorWheel)->click();
        // Ticking the wheel alone previews 36 colours.
        EXPECT_EQ(w.preview()->count(), 36);
        EXPECT_TRUE(w.nextButton()->isEnabled());
        w.nextButton()->click();
        EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightExport::FileType);
        EXPECT_TRUE(w.backButton()->isEnabled());
        EXPECT_FALSE(w.nextButton()->isEnabled());
        // No type is chosen yet, so the description asks for one and Next stays off.
        EXPECT_EQ(w.description()->text(),
                  QStringLiteral("Please select a File Type from the list above."));
        chooseType(w.typeList(), typeRow(etAdobeColorTable));
        EXPECT_EQ(w.description()->text(), FindExportType(etAdobeColorTable)->description);
        EXPECT_TRUE(w.nextButton()->isEnabled());
        w.nextButton()->click();
        // An untitled scheme proposes no name: Next stays "Next >" and disabled.
        EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightExport::FileName);
        EXPECT_EQ(w.nextButton()->text(), QStringLiteral("Next >"));
        EXPECT_FALSE(w.nextButton()->isEnabled());
        QTest::keyClicks(w.fileEdit(), path);
        EXPECT_EQ(w.nextButton()->text(), QStringLiteral("Finish"));
        w.nextButton()->click();
    });
    run(Export);
    EXPECT_EQ(script.shown, 1);
    // The table file is 768 bytes even though only the 36 wheel colours were ticked.
    EXPECT_EQ(QFileInfo(path).size(), 768);
    EXPECT_TRUE(prompts.messageTexts().isEmpty());
}

TEST_F(ExportWizardTest, GoingBackAndChoosingCssChangesOnlyTheExtensionOfTheTypedName) {
    const QString typed = scratchPath(QStringLiteral("a/colors.txt"));
    ExportScript script([&](TfrmQuilloHuewrightExport& w) {
        w.groupCheckBox(egColorWheel)->click();
        w.nextButton()->click();
        chooseType(w.typeList(), typeRow(etCorelColorSet));
        w.nextButton()->click();
        // The name is typed for one type, then the type is changed on the way back.
        QTest::keyClicks(w.fileEdit(), typed);
        w.backButton()->click();
        EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightExport::FileType);
        EXPECT_EQ(w.nextButton()->text(), QStringLiteral("Next >"));
        EXPECT_TRUE(w.nextButton()->isEnabled());
        EXPECT_TRUE(w.backButton()->isEnabled());
        chooseType(w.typeList(), typeRow(etCssStyleSheet));
        w.nextButton()->click();
        // Only the extension follows the new type; folder and base name stay as typed.
        EXPECT_EQ(w.fileEdit()->text(), scratchPath(QStringLiteral("a/colors.css")));
        EXPECT_EQ(w.nextButton()->text(), QStringLiteral("Finish"));
        // Back to the groups: Back goes off, Next follows the ticked groups.
        w.backButton()->click();
        w.backButton()->click();
        EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightExport::ColorTypes);
        EXPECT_FALSE(w.backButton()->isEnabled());
        EXPECT_TRUE(w.nextButton()->isEnabled());
    });
    run(Export);
}

TEST(WizardFiles, ChangeFileExtReplacesOnlyTheNamesExtension) {
    const struct {
        const char* path;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"C:\\a\\colors.txt", ".css", "C:\\a\\colors.css"},
        {"/home/ann/sky.hws", ".html", "/home/ann/sky.html"},
        {"/home/ann/sky", ".act", "/home/ann/sky.act"},
        {"/home/ann.v2/sky", ".pal", "/home/ann.v2/sky.pal"},
        {"/home/ann/.palette", ".pal", "/home/ann/.palette.pal"},
        {"/home/ann/sky.tar.gz", ".gif", "/home/ann/sky.tar.gif"},
        {"/home/ann/sky.hws", "", "/home/ann/sky.hws"},
    };
    // The cases show the rules: a dot in a folder name is no extension, a name that starts with a
    // dot has none, only the last extension is replaced, and an empty extension leaves the path as
    // it was.
    for (const auto& c : cases)
        EXPECT_EQ(ChangeFileExt(QString::fromLatin1(c.path), QString::fromLatin1(c.extension)),
                  QString::fromLatin1(c.expected))
            << c.path;
}

TEST_F(ExportWizardTest, TheSchemesFileNameIsProposedWithTheTypesExtension) {
    const QString scheme = scratchPath(QStringLiteral("sky.hws"));
    session().AddToScheme(Hex("#3A7FC0"));
    // Saving gives the scheme a file name, which the name page then proposes with the chosen
    // type's extension; the scheme's one colour also enables its box.
    session().saveSchemeAs(scheme);
    ExportScript script([&](TfrmQuilloHuewrightExport& w) {
        EXPECT_TRUE(w.groupCheckBox(egColorScheme)->isEnabled());
        w.groupCheckBox(egColorScheme)->click();
        EXPECT_EQ(w.preview()->colors(), QVector<TColor>{Hex("#3A7FC0")});
        w.nextButton()->click();
        chooseType(w.typeList(), typeRow(etJascPalette));
        w.nextButton()->click();
        // sky.hws becomes sky.pal in the same folder.
        EXPECT_EQ(w.fileEdit()->text(), scratchPath(QStringLiteral("sky.pal")));
        EXPECT_EQ(w.nextButton()->text(), QStringLiteral("Finish"));
        EXPECT_TRUE(w.nextButton()->isEnabled());
        // The folder button proposes the name part with the type's extension, and the
        // wizard, not the dialog, asks before a file is replaced.
        prompts.files.enqueue(scratchPath(QStringLiteral("chosen.pal")));
        w.fileButton()->click();
        ASSERT_EQ(prompts.last()->kind, QStringLiteral("save"));
        EXPECT_EQ(prompts.last()->file.title, QStringLiteral("Export File To..."));
        // The dialog is offered the name part and its folder separately.
        EXPECT_EQ(prompts.last()->file.fileName, QStringLiteral("sky.pal"));
        EXPECT_EQ(prompts.last()->file.folder, scratch.path());
        EXPECT_EQ(prompts.last()->file.filter, QStringLiteral("JASC Palette files (*.pal)"));
        EXPECT_FALSE(prompts.last()->file.confirmOverwrite);
        EXPECT_EQ(w.fileEdit()->text(), scratchPath(QStringLiteral("chosen.pal")));
        w.nextButton()->click();
    });
    run(Export);
    // The one colour is written in decimal: 58 127 192 is #3A7FC0.
    EXPECT_EQ(fileBytes(scratchPath(QStringLiteral("chosen.pal"))),
              QByteArray("JASC-PAL\r\n0100\r\n256\r\n58 127 192\r\n"));
}

TEST_F(ExportWizardTest, AnHtmlChartHoldsTheShadesAndValuesOfEachColour) {
    session().AddToScheme(RgbToColor(10, 5, 250));
    const QString path = scratchPath(QStringLiteral("chart.html"));
    ExportScript script(
        [&](TfrmQuilloHuewrightExport& w) { walk(w, {egColorScheme}, etHtmlChart, path); });
    run(Export);
    const QByteArray html = fileBytes(path);
    // RGB(10, 5, 250) is #0A05FA; the chart also draws shade swatches from it.
    EXPECT_TRUE(html.contains("border:1px solid #0000E6;background-color:#0000F0;")) << html.data();
    EXPECT_TRUE(html.contains("HEX: #0A05FA<br />RGB: 10,5,250"));
    EXPECT_TRUE(html.contains("Quillmoor Huewright Chart"));
}

TEST_F(ExportWizardTest, ReplacingAFileAsksFirstAndOnlyYesReplacesIt) {
    const QString path = scratchPath(QStringLiteral("kept.css"));
    // kept.css exists before the wizard runs, so Finish must ask.
    writeBytes(path, "keep me");
    // No and Cancel both refuse; either way the wizard stays on the name page and the file keeps
    // its bytes.
    for (QMessageBox::StandardButton refusal : {QMessageBox::No, QMessageBox::Cancel}) {
        prompts.records.clear();
        prompts.buttons.enqueue(refusal);
        ExportScript script([&](TfrmQuilloHuewrightExport& w) {
            walk(w, {egColorWheel}, etCssStyleSheet, path);
            EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightExport::FileName);
            EXPECT_EQ(w.nextButton()->text(), QStringLiteral("Finish"));
            EXPECT_TRUE(w.nextButton()->isEnabled());
            // A refused replace leaves the wizard unaccepted, still on the last page.
            EXPECT_EQ(w.result(), int(QDialog::Rejected));
        });
        run(Export);
        ASSERT_EQ(prompts.messageTexts().size(), 1);
        EXPECT_EQ(prompts.messageTexts().first(),
                  QStringLiteral("The following file already exists:\n\n%1\n\nDo you want to "
                                 "replace it?")
                      .arg(path));
        EXPECT_EQ(prompts.last()->message.buttons,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(prompts.last()->message.icon, QMessageBox::Question);
        EXPECT_EQ(prompts.last()->message.title, QStringLiteral("Quillmoor Huewright"));
        EXPECT_EQ(fileBytes(path), QByteArray("keep me"));
    }
    // Yes is queued for the question in the final run.
    prompts.buttons.enqueue(QMessageBox::Yes);
    ExportScript yes(
        [&](TfrmQuilloHuewrightExport& w) { walk(w, {egColorWheel}, etCssStyleSheet, path); });
    run(Export);
    // The replaced file now holds the new style sheet.
    EXPECT_TRUE(fileBytes(path).startsWith(".#"));
    // Nothing is left of the test writes.
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.css")});
}

TEST_F(ExportWizardTest, APlaceWhereNoFileCanBeMadeKeepsTheWizardOpen) {
    const QString plainFile = scratchPath(QStringLiteral("plain.txt"));
    writeBytes(plainFile, "x");
    QDir(scratch.path()).mkdir(QStringLiteral("folder.css"));
    // Three places that cannot take the file: a missing folder, a plain file used as a folder, and
    // a name that is a folder; a read-only folder is added below.
    QStringList places = {scratchPath(QStringLiteral("missing/out.css")),
                          plainFile + QStringLiteral("/out.css"),
                          scratchPath(QStringLiteral("folder.css"))};
    // The file system lets the superuser write anywhere, so a read-only folder only
    // refuses others.
    if (geteuid() != 0) {
        QDir(scratch.path()).mkdir(QStringLiteral("locked"));
        QFile::setPermissions(scratchPath(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        places << scratchPath(QStringLiteral("locked/out.css"));
    }
    for (const QString& place : places) {
        prompts.records.clear();
        ExportScript script([&](TfrmQuilloHuewrightExport& w) {
            walk(w, {egColorWheel}, etCssStyleSheet, place);
            EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightExport::FileName);
            // The error keeps the wizard open on the name page and unaccepted.
            EXPECT_EQ(w.result(), int(QDialog::Rejected));
        });
        run(Export);
        // A folder is no file to replace: no question, only the error.
        ASSERT_EQ(prompts.messageTexts().size(), 1) << place.toStdString();
        EXPECT_EQ(prompts.messageTexts().first(),
                  QStringLiteral("Unable to create file.\n\nPlease check the filename."));
        EXPECT_EQ(prompts.last()->message.icon, QMessageBox::Critical);
    }
    // The folder that stood where the file was asked for is left as a folder.
    EXPECT_TRUE(QFileInfo(scratchPath(QStringLiteral("folder.css"))).isDir());
}

TEST_F(ExportWizardTest, AWriterThatFailsShowsWhyAndLeavesNoFile) {
    // With 3000 scheme colours the GIF writer fails.
    addColors(3000);
    const QString path = scratchPath(QStringLiteral("strip.gif"));
    ExportScript script([&](TfrmQuilloHuewrightExport& w) {
        walk(w, {egColorScheme}, etGifImage, path);
        // The wizard itself accepts; the failure comes from the writing after it closes.
        EXPECT_EQ(w.result(), int(QDialog::Accepted));
    });
    run(Export);
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    // The message carries the writer's reason; the test looks for a number it names.
    EXPECT_TRUE(prompts.messageTexts().first().contains(QStringLiteral("2259")))
        << prompts.messageTexts().first().toStdString();
    EXPECT_EQ(prompts.last()->message.icon, QMessageBox::Critical);
    EXPECT_FALSE(QFileInfo::exists(path));
    // Neither the target nor any other file is left in the scratch folder.
    EXPECT_TRUE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ExportWizardTest, ThePreviewShowsTheTickedGroupsInTheExportOrder) {
    session().AddToScheme(Hex("#112233"));
    // A mixer provider makes the mixer group available; it is cleared at the end so later tests
    // see no mixer.
    session().setMixerColorsProvider([] {
        return QVector<TColor>{Hex("#AA0000"), Hex("#00AA00")};
    });
    const ExportSources sources = ExportSourcesOf(session());
    ExportScript script([&](TfrmQuilloHuewrightExport& w) {
        // All five boxes can be ticked now that the scheme and mixer hold colours.
        for (QCheckBox* box : w.findChildren<QCheckBox*>()) {
            EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
            box->click();
        }
        const int all =
            egColorScheme | egColorHistory | egColorMixer | egColorWebsafe | egColorWheel;
        // groups() returns the ticked groups as a bit mask.
        EXPECT_EQ(w.groups(), all);
        QVector<TColor> expected;
        // The expected list comes from BuildExportList on the same sources, so the preview must
        // follow the export order.
        for (const THuewrightColor& record : BuildExportList(all, sources))
            expected << record.color;
        EXPECT_EQ(w.preview()->colors(), expected);
        // Scheme, history, mixer, wheel, then the web-safe colours.
        ASSERT_GT(expected.size(), 5);
        EXPECT_EQ(expected.first(), Hex("#112233"));
        EXPECT_EQ(expected.last(), Hex("#FFFFFF"));
        // Counting back from the end: 216 web-safe colours, then 36 wheel colours, and before them
        // the last mixer colour, #00AA00.
        EXPECT_EQ(expected.at(expected.size() - 216 - 36 - 1), Hex("#00AA00"));
        EXPECT_EQ(SwatchGrid::cellHint(Hex("#3A7FC0")),
                  QStringLiteral("RGB(58, 127, 192)\nHex: 3A7FC0"));
    });
    run(Export);
    session().setMixerColorsProvider({});
}

TEST_F(ExportWizardTest, APdfChartIsWrittenByTheWizard) {
    session().AddToScheme(Hex("#1A2B3C"));
    const QString path = scratchPath(QStringLiteral("chart.pdf"));
    ExportScript script(
        [&](TfrmQuilloHuewrightExport& w) { walk(w, {egColorScheme}, etPdfChart, path); });
    run(Export);
    EXPECT_TRUE(prompts.messageTexts().isEmpty());
    // %PDF- is the header every PDF file starts with.
    EXPECT_TRUE(fileBytes(path).startsWith("%PDF-"));
}

TEST_F(ExportWizardTest, TheKeyboardAloneWalksTheWizard) {
    const QString path = scratchPath(QStringLiteral("keys.txt"));
    ExportScript script([&](TfrmQuilloHuewrightExport& w) {
        // The first box that can be ticked has the keyboard; Space ticks it.
        EXPECT_EQ(QApplication::focusWidget(), w.groupCheckBox(egColorHistory));
        pressKey(Qt::Key_Space);
        EXPECT_TRUE(w.groupCheckBox(egColorHistory)->isChecked());
        // Return acts as Next and puts the keyboard on the type list.
        pressKey(Qt::Key_Return);
        EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightExport::FileType);
        EXPECT_EQ(QApplication::focusWidget(), w.typeList());
        // Nothing is chosen until a key picks a row: the first key takes the first row.
        EXPECT_EQ(w.exportType(), etNone);
        // Down from no row picks row 0; End picks the last type; four Ups from there reach the
        // type four rows above it.
        pressKey(Qt::Key_Down);
        EXPECT_EQ(w.exportType(), etHtmlChart);
        pressKey(Qt::Key_End);
        EXPECT_EQ(w.exportType(), etScssVariables);
        for (int up = 0; up < 4; ++up)
            pressKey(Qt::Key_Up);
        EXPECT_EQ(w.exportType(), etCorelColorSet);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightExport::FileName);
        EXPECT_EQ(QApplication::focusWidget(), w.fileEdit());
        QTest::keyClicks(w.fileEdit(), path);
        // Enter, like Return, finishes.
        pressKey(Qt::Key_Enter);
    });
    run(Export);
    EXPECT_TRUE(fileBytes(path).startsWith("ROWS 12\r\n"));

    ExportScript escape([&](TfrmQuilloHuewrightExport& w) {
        w.groupCheckBox(egColorWheel)->click();
        w.nextButton()->click();
        // A double click on a type acts as Next.
        chooseType(w.typeList(), typeRow(etHtmlChart));
        // Row 0 holds the HTML chart type chosen just above.
        QListWidgetItem* html = w.typeList()->item(0);
        emit w.typeList()->itemDoubleClicked(html);
        EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightExport::FileName);
        // Escape closes the wizard from the name page without writing.
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    run(Export);
    EXPECT_EQ(escape.shown, 1);
}

TEST_F(ExportWizardTest, EveryControlHasAName) {
    ExportScript script([&](TfrmQuilloHuewrightExport& w) {
        for (int page = 0; page < w.pages()->count(); ++page) {
            for (QWidget* control : w.pages()->widget(page)->findChildren<QWidget*>()) {
                // Only controls reachable by Tab are checked; each needs an accessible name or,
                // failing that, a text property.
                if (!(control->focusPolicy() & Qt::TabFocus))
                    continue;
                const QString name = control->accessibleName().isEmpty()
                                         ? control->property("text").toString()
                                         : control->accessibleName();
                EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
            }
        }
        // List rows carry their own accessible text.
        EXPECT_EQ(w.typeList()->item(0)->data(Qt::AccessibleTextRole).toString(),
                  QStringLiteral("HTML Color Chart (HTML)"));
    });
    run(Export);
}

TEST_F(ExportWizardTest, TheHeaderBandIsDrawnAsTheDialogsShareIt) {
    ExportScript script([&](TfrmQuilloHuewrightExport& w) {
        TioiHeader* header = w.header();
        EXPECT_EQ(header->objectName(), QStringLiteral("ioiHeader1"));
        EXPECT_EQ(header->height(), 73);
        EXPECT_EQ(header->Picture().size(), QSize(48, 48));
        EXPECT_GE(w.width(), 442);
        const QImage band = header->grab().toImage();
        // The top row runs from #0067CE at the left edge to #2895FF at the right; row 70 is white.
        EXPECT_EQ(band.pixelColor(1, 1), QColor(0x00, 0x67, 0xCE));
        EXPECT_EQ(band.pixelColor(band.width() - 1, 1), QColor(0x28, 0x95, 0xFF));
        EXPECT_EQ(band.pixelColor(1, 70), QColor(Qt::white));
        // The picture's frame: a 4-pixel blue border around a white inside.
        EXPECT_EQ(band.pixelColor(7, 40), QColor(0x28, 0x95, 0xFF));
        EXPECT_EQ(band.pixelColor(11, 40), QColor(Qt::white));
    });
    run(Export);
}

} // namespace
