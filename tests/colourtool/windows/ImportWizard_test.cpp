/*
 * Drives the colour tool's import wizard with scripted dialogs and checks what reaches the
 * session. Each test builds an ImportScript whose callback gets the wizard when the Import command
 * shows it; the callback sets the pages and presses the buttons in place of a person. importFile
 * bundles the usual path: choose a type row, go to the file page, type a path, set both filters
 * and press Finish. Results are read back from the session, the scheme list's row count and the
 * status bar's modified pane, and messages from the scripted prompter's records. SnapshotPrompter
 * lets one test record the scheme's state at the moment a message box comes up.
 */
#include "ExportWizardTestSupport.h"

#include "colourtool/core/TColorScheme.h"
#include "colourtool/formats/ImportFilter.h"
#include "colourtool/formats/PaletteTypes.h"
#include "colourtool/windows/export/TfrmQuilloHuewrightExport.h"
#include "colourtool/windows/import/RunImport.h"
#include "colourtool/windows/import/TfrmQuilloHuewrightImport.h"
#include "colourtool/windows/models/SchemeListModel.h"
#include "colourtool/windows/panels/HuewrightStatusBar.h"
#include "colourtool/windows/panels/SchemePanel.h"
#include "colourtool/windows/widgets/TioiHeader.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace HuewrightCommand;

namespace {

using ImportScript = WizardScript<TfrmQuilloHuewrightImport>;

// The rows of the type list, in list order.
enum ImportRow { GifRow, AcoRow, ActRow, PalRow, SchemeRow, GplRow, AseRow, CssRow, ScssRow };

// Adds to the window fixture the common import steps and two read-backs that show whether imported
// colours reached the scheme list and the saved state.
class ImportWizardTest : public HuewrightWindowTest {
protected:
    // Chooses the type, types the path, sets the two filters and presses Finish.
    void importFile(ImportRow row, const QString& path, bool noBlackWhite = true,
                    bool noDuplicates = true) {
        // The script is built before run(Import) so that it is in place when the command shows the
        // wizard; the reference captures stay valid because the lambda only runs inside that call.
        ImportScript script([&](TfrmQuilloHuewrightImport& w) {
            chooseType(w.typeList(), row);
            w.nextButton()->click();
            // keyClicks types the path one character at a time, so the edit's change handling runs
            // as it would for a person and turns Next into Finish.
            QTest::keyClicks(w.fileEdit(), path);
            w.noBlackWhite()->setChecked(noBlackWhite);
            w.noDuplicates()->setChecked(noDuplicates);
            // This second press is the Finish press on the file page.
            w.nextButton()->click();
        });
        run(Import);
    }
    int listRows() const { return window->schemePanel()->model()->rowCount(); }
    QString modifiedPane() const { return window->statusPanes()->modifiedPane()->text(); }
};

TEST_F(ImportWizardTest, TheListOffersEveryTypeWithItsDescriptionAndBothFiltersAreOn) {
    ImportScript script([&](TfrmQuilloHuewrightImport& w) {
        EXPECT_EQ(w.header()->LabelCaption(), QStringLiteral("Import Colors"));
        QStringList items;
        for (int i = 0; i < w.typeList()->count(); ++i)
            items << w.typeList()->item(i)->text();
        EXPECT_EQ(items,
                  QStringList({"GIF Image\tGIF", "Adobe Photoshop Color Palette\tACO",
                               "Adobe Photoshop Color Table\tACT",
                               "JASC Paint Shop Pro Palette\tPAL", "Quillmoor Huewright\tHWS",
                               "GIMP Palette\tGPL", "Adobe Swatch Exchange\tASE",
                               "CSS Custom Properties\tCSS", "SCSS Variables\tSCSS"}));
        // Before any type is chosen, neither Next nor Back can be pressed, and the description
        // asks for a choice.
        EXPECT_FALSE(w.nextButton()->isEnabled());
        EXPECT_FALSE(w.backButton()->isEnabled());
        EXPECT_EQ(w.description()->text(),
                  QStringLiteral("Please select a File Type from the list above."));
        // The codes are in list order, so choosing row i must report codes[i] and show that type's
        // own description from FindImportType.
        const int codes[] = {itGifImage,       itAdobeSwatches,       itAdobeColorTable,
                             itJascPalette,    itHuewrightScheme,     itGimpPalette,
                             itSwatchExchange, itCssCustomProperties, itScssVariables};
        for (int row = 0; row < int(std::size(codes)); ++row) {
            chooseType(w.typeList(), row);
            EXPECT_EQ(w.importType(), codes[row]);
            EXPECT_EQ(w.description()->text(), FindImportType(codes[row])->description);
        }
        EXPECT_TRUE(w.nextButton()->isEnabled());
        w.nextButton()->click();
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblFile"))->text(),
                  QStringLiteral("Select the file name to import from:"));
        EXPECT_TRUE(w.noBlackWhite()->isChecked());
        EXPECT_TRUE(w.noDuplicates()->isChecked());
        // With both boxes on by default, the options are the two flags joined with a bitwise or.
        EXPECT_EQ(w.importOptions(), ioNoBlackWhite | ioNoDuplicates);
        // On the file page Next stays off until a name is typed, while Back is now available.
        EXPECT_FALSE(w.nextButton()->isEnabled());
        EXPECT_TRUE(w.backButton()->isEnabled());
    });
    run(Import);
    // Finish is never pressed, so the wizard is shown once and the scheme stays empty.
    EXPECT_EQ(script.shown, 1);
    EXPECT_EQ(session().entryCount(), 0);
}

TEST_F(ImportWizardTest, BackResetsTheButtonsForTheFirstPage) {
    ImportScript script([&](TfrmQuilloHuewrightImport& w) {
        chooseType(w.typeList(), PalRow);
        w.nextButton()->click();
        QTest::keyClicks(w.fileEdit(), QStringLiteral("x.pal"));
        EXPECT_EQ(w.nextButton()->text(), QStringLiteral("Finish"));
        w.backButton()->click();
        // Back returns to the type page, where the PAL type is still chosen, so Next is enabled
        // and says Next again.
        EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightImport::FileType);
        EXPECT_EQ(w.nextButton()->text(), QStringLiteral("Next >"));
        EXPECT_TRUE(w.nextButton()->isEnabled());
        EXPECT_FALSE(w.backButton()->isEnabled());
        // Forward again: the typed name is still there, so Next is Finish.
        w.nextButton()->click();
        EXPECT_EQ(w.nextButton()->text(), QStringLiteral("Finish"));
        // Emptying the name turns Finish back into a disabled Next.
        w.fileEdit()->selectAll();
        QTest::keyClick(w.fileEdit(), Qt::Key_Backspace);
        EXPECT_EQ(w.nextButton()->text(), QStringLiteral("Next >"));
        EXPECT_FALSE(w.nextButton()->isEnabled());
    });
    run(Import);
}

TEST_F(ImportWizardTest, AMissingFileOrAFolderIsNotFound) {
    // A folder named like a palette must be refused in the same way as a missing path.
    QDir(scratch.path()).mkdir(QStringLiteral("folder.pal"));
    for (const QString& path :
         {scratchPath(QStringLiteral("missing.pal")), scratchPath(QStringLiteral("folder.pal"))}) {
        // The records are cleared for each path, so each pass checks only its own message.
        prompts.records.clear();
        ImportScript script([&](TfrmQuilloHuewrightImport& w) {
            chooseType(w.typeList(), PalRow);
            w.nextButton()->click();
            QTest::keyClicks(w.fileEdit(), path);
            w.nextButton()->click();
            // After the error the wizard stays on the file name page, and its result is still
            // Rejected.
            EXPECT_EQ(currentPage(w), TfrmQuilloHuewrightImport::FileName);
            EXPECT_EQ(w.result(), int(QDialog::Rejected));
        });
        run(Import);
        ASSERT_EQ(prompts.messageTexts().size(), 1);
        EXPECT_EQ(prompts.messageTexts().first(),
                  QStringLiteral("Unable to find file.\n\nPlease check the filename."));
        EXPECT_EQ(prompts.last()->message.icon, QMessageBox::Critical);
        EXPECT_EQ(prompts.last()->message.title, QStringLiteral("Quillmoor Huewright"));
    }
}

// The open dialog proposes the typed base name with the chosen type's extension; for the Huewright
// scheme row the test expects sky.txt unchanged.
TEST_F(ImportWizardTest, TheOpenDialogProposesTheNameWithTheTypesExtension) {
    const struct {
        ImportRow row;
        const char* filter;
        const char* proposed;
    } cases[] = {
        {PalRow, "JASC Palette files (*.pal)", "sky.pal"},
        {AcoRow, "Color Palette files (*.aco)", "sky.aco"},
        {SchemeRow, "Huewright files (*.hws)", "sky.txt"},
    };
    for (const auto& c : cases) {
        ImportScript script([&](TfrmQuilloHuewrightImport& w) {
            chooseType(w.typeList(), c.row);
            w.nextButton()->click();
            QTest::keyClicks(w.fileEdit(), scratchPath(QStringLiteral("sky.txt")));
            // The scripted prompter answers the next file dialog with this queued path, which must
            // then fill the file edit.
            prompts.files.enqueue(scratchPath(QStringLiteral("chosen")));
            w.fileButton()->click();
            EXPECT_EQ(prompts.last()->kind, QStringLiteral("open"));
            EXPECT_EQ(prompts.last()->file.title, QStringLiteral("Import..."));
            EXPECT_EQ(prompts.last()->file.filter, QString::fromLatin1(c.filter));
            EXPECT_EQ(prompts.last()->file.fileName, QString::fromLatin1(c.proposed));
            EXPECT_EQ(w.fileEdit()->text(), scratchPath(QStringLiteral("chosen")));
            EXPECT_EQ(w.nextButton()->text(), QStringLiteral("Finish"));
        });
        run(Import);
    }
}

TEST_F(ImportWizardTest, ARedPaletteLineAddsRedOnceWhenDuplicatesAreLeftOut) {
    const QString pal = scratchPath(QStringLiteral("red.pal"));
    // Tabs do not separate the numbers, so the second colour line is not one.
    writeBytes(pal, "JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n0\t255\t0\r\n");
    // Both filters are on, so of the one readable colour line only red arrives, named by its hex
    // text.
    importFile(PalRow, pal);
    ASSERT_EQ(session().entryCount(), 1);
    EXPECT_EQ(session().entry(0).name, QStringLiteral("#FF0000"));
    EXPECT_EQ(session().entry(0).color, Hex("#FF0000"));
    EXPECT_EQ(listRows(), 1);
    EXPECT_TRUE(session().Modified());
    EXPECT_EQ(modifiedPane(), QStringLiteral("Not Saved"));

    session().SetModified(false);
    // With duplicates left out, importing the same file again adds nothing, so the scheme stays
    // unmodified.
    importFile(PalRow, pal);
    EXPECT_EQ(session().entryCount(), 1);
    EXPECT_FALSE(session().Modified()) << "nothing was added";

    // With duplicates allowed, the same red arrives a second time.
    importFile(PalRow, pal, true, false);
    EXPECT_EQ(session().entryCount(), 2);
    EXPECT_EQ(listRows(), 2);
    // None of the three imports raised a message, since the prompter's records were never cleared.
    EXPECT_TRUE(prompts.messageTexts().isEmpty());
}

// What a designer does to move a scheme to another tool and back: export it through the
// export wizard, import the file through the import wizard.
TEST_F(ImportWizardTest, ASchemeRoundTripsThroughGplAndAseUnchanged) {
    // The batch holds a non-ASCII name with markup-like text, a name that reads as a hex colour,
    // and a repeated name with black, so importing must keep both filters off for the scheme to
    // come back unchanged.
    session().beginBatch();
    session().appendEntry(QStringLiteral("Sky Blue"), RgbToColor(58, 127, 192));
    session().appendEntry(QStringLiteral("Grün 🎨 & <b>"), RgbToColor(1, 2, 3));
    session().appendEntry(QStringLiteral("#0A05FA"), RgbToColor(10, 5, 250));
    session().appendEntry(QStringLiteral("Sky Blue"), RgbToColor(0, 0, 0));
    session().endBatch();
    const QVector<SchemeEntry> scheme = session().entries();
    const struct {
        int exportType;
        ImportRow row;
        const char* file;
    } cases[] = {{etGimpPalette, GplRow, "round.gpl"}, {etSwatchExchange, AseRow, "round.ase"}};
    for (const auto& c : cases) {
        const QString path = scratchPath(QString::fromLatin1(c.file));
        WizardScript<TfrmQuilloHuewrightExport> out([&](TfrmQuilloHuewrightExport& w) {
            // On the export wizard's first page only the colour scheme group is chosen.
            w.groupCheckBox(egColorScheme)->click();
            w.nextButton()->click();
            // Export type codes sit one above their list rows, hence the subtraction.
            chooseType(w.typeList(), c.exportType - 1);
            w.nextButton()->click();
            // The field is cleared first so the typed path replaces any text already in it.
            w.fileEdit()->clear();
            QTest::keyClicks(w.fileEdit(), path);
            w.nextButton()->click();
        });
        run(Export);
        ASSERT_EQ(out.shown, 1);
        QList<int> rows;
        for (int row = 0; row < session().entryCount(); ++row)
            rows << row;
        // Every row is removed, so after the import the session holds only what came from the
        // file.
        session().removeEntries(rows);
        // Both filters off: black and the repeated name must survive the trip.
        importFile(c.row, path, false, false);
        EXPECT_EQ(session().entries(), scheme) << c.file;
        EXPECT_TRUE(prompts.messageTexts().isEmpty()) << c.file;
    }
}

TEST_F(ImportWizardTest, SchemeEntriesArriveUnderTheirOwnNames) {
    TColorScheme scheme;
    scheme.SetFileName(scratchPath(QStringLiteral("sea.hws")));
    scheme.ColorNames() = QStringList{"Sky", "Sea", "Night"};
    // The third value is black, so with importFile's default filters only two entries arrive.
    scheme.ColorValues() = QStringList{"$00C07F3A", "$00804020", "clBlack"};
    SaveSchemeFile(scheme);
    importFile(SchemeRow, scheme.FileName());
    ASSERT_EQ(session().entryCount(), 2);
    EXPECT_EQ(session().entry(0).name, QStringLiteral("Sky"));
    EXPECT_EQ(session().entry(1).name, QStringLiteral("Sea"));
}

// Notes how the scheme stood when each message box came up.
class SnapshotPrompter : public ScriptedPrompter {
public:
    // Runs before the base prompter handles the message, so a test sees the scheme exactly as it
    // stood when the box came up.
    std::function<void()> onMessage;
    QMessageBox::StandardButton message(QWidget* parent, const Message& m) override {
        if (onMessage)
            onMessage();
        return ScriptedPrompter::message(parent, m);
    }
};

TEST_F(ImportWizardTest, AShortColourTableShowsItsErrorOnceTheListIsInStep) {
    // This test reads its messages from snapshot rather than from the fixture's prompts.
    SnapshotPrompter snapshot;
    int entriesAtError = -1;
    int rowsAtError = -1;
    QString paneAtError;
    snapshot.onMessage = [&] {
        entriesAtError = session().entryCount();
        rowsAtError = listRows();
        paneAtError = modifiedPane();
    };
    QByteArray act;
    // The bytes run 10, 11, … 109; at three bytes per colour 100 bytes hold 33 whole colours with
    // one byte left over, the first being 10, 11, 12, against the 768 bytes of a full table.
    for (int i = 0; i < 100; ++i)
        act.append(char(10 + i));
    const QString path = scratchPath(QStringLiteral("short.act"));
    writeBytes(path, act);
    ImportScript script([&](TfrmQuilloHuewrightImport& w) {
        chooseType(w.typeList(), ActRow);
        w.nextButton()->click();
        QTest::keyClicks(w.fileEdit(), path);
        w.nextButton()->click();
    });
    run(Import);
    ASSERT_EQ(snapshot.messageTexts().size(), 1);
    EXPECT_TRUE(snapshot.messageTexts().first().contains(QStringLiteral("768 bytes")))
        << snapshot.messageTexts().first().toStdString();
    EXPECT_EQ(snapshot.last()->message.icon, QMessageBox::Critical);
    // The 33 whole colours of the 100 bytes arrived before the error was shown.
    EXPECT_EQ(entriesAtError, 33);
    EXPECT_EQ(rowsAtError, 33);
    EXPECT_EQ(paneAtError, QStringLiteral("Not Saved"));
    EXPECT_EQ(session().entry(0).color, RgbToColor(10, 11, 12));
}

TEST_F(ImportWizardTest, TheKeyboardAloneImportsAFile) {
    const QString pal = scratchPath(QStringLiteral("keys.pal"));
    writeBytes(pal, "JASC-PAL\r\n0100\r\n1\r\n1 2 3\r\n");
    ImportScript script([&](TfrmQuilloHuewrightImport& w) {
        // The wizard opens with the type list focused, so arrow keys choose the type.
        EXPECT_EQ(QApplication::focusWidget(), w.typeList());
        // The first Down selects row 0, and PalRow more Downs reach the PAL row.
        pressKey(Qt::Key_Down); // the first type
        for (int i = 0; i < PalRow; ++i)
            pressKey(Qt::Key_Down);
        EXPECT_EQ(w.importType(), itJascPalette);
        // Return acts as Next and moves the focus to the file edit.
        pressKey(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.fileEdit());
        QTest::keyClicks(w.fileEdit(), pal);
        // Return again acts as Finish, importing the single colour 1, 2, 3.
        pressKey(Qt::Key_Return);
    });
    run(Import);
    ASSERT_EQ(session().entryCount(), 1);
    EXPECT_EQ(session().entry(0).color, RgbToColor(1, 2, 3));

    ImportScript escape([&](TfrmQuilloHuewrightImport& w) {
        // Escape closes the wizard without importing, so the count stays at one.
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    run(Import);
    EXPECT_EQ(session().entryCount(), 1);
}

} // namespace
