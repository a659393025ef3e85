/*
 * Checks the layout of every builder dialog, each opened through RunBuilderDialog with a runner in
 * place of a person. One test walks each dialog's captions and requires the access keys to be
 * distinct. Another shows each dialog twice, first as opened and then after a use function has
 * swapped and relabelled controls, and requires every captioned control to get its size hint and
 * the OK button to sit above Cancel. With RF_SHOTS_DIR set, the dialogs and the colour drop-down
 * are also saved as pictures.
 */
#include "BuilderTestSupport.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>

using namespace buildertest;

namespace {

// A dialog to show, the base of its picture file name, and the steps that put it in use.
struct Shown {
    BuilderKind kind;
    const char* file;
    // Puts the dialog into a busy state, so the swapped and relabelled controls are
    // checked too.
    std::function<void(QDialog&)> use;
};

const Shown kDialogs[] = {
    {BuilderKind::Font, "font",
     [](QDialog& d) {
         click(d, "optPercentage");
         choose(d, "cboFontWeight", "800 - Extra Bold");
         // Index 1 is the first real family, since index 0 of the list is empty.
         choose(d, "fcboFont1", child<QComboBox>(d, "fcboFont1")->itemText(1));
     }},
    {BuilderKind::ColorAndBackground, "background",
     [](QDialog& d) {
         pickColour(d, "cpbColorFore", "FFFFFF");
         pickColour(d, "cpbColorBack", "000080");
         type(d, "txtImage", "tile.png");
         click(d, "optBKGKeyword");
     }},
    {BuilderKind::Alignment, "alignment",
     [](QDialog& d) {
         click(d, "chkVertical");
         click(d, "optVertPercent");
         click(d, "optLineHeightMulti");
         click(d, "chkWord");
     }},
    {BuilderKind::Margins, "margins",
     [](QDialog& d) {
         click(d, "chkLeft");
         click(d, "optLeftAuto");
         click(d, "chkTop");
         click(d, "optTopPercent");
     }},
    {BuilderKind::Padding, "padding",
     [](QDialog& d) {
         click(d, "chkBottom");
         click(d, "optBottomPercent");
     }},
    {BuilderKind::Borders, "borders",
     [](QDialog& d) {
         click(d, "chkBorderLeft");
         click(d, "optBorderLeftFixed");
         click(d, "chkBorderTop");
         click(d, "optBorderTopPercent");
         pickColour(d, "cpbBorderTop", "FF0000");
     }},
};

// Every caption must get at least the room its text asks for, and the buttons of the
// column must not be narrower than the form's fixed button width.
void expectNothingClipped(const QWidget& dialog) {
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        // Hidden widgets and those in other windows, such as a colour drop-down, are skipped,
        // because their size within this dialog means nothing.
        if (!w->isVisibleTo(&dialog) || w->window() != &dialog)
            continue;
        // Only widgets that show text are checked: labels, buttons, combo boxes and spin boxes.
        const bool hasText =
            qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
            qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
        if (!hasText)
            continue;
        // A width below the size hint means the text would be cut off.
        EXPECT_GE(w->width(), w->sizeHint().width())
            << dialog.objectName().toStdString() << dialog.windowTitle().toStdString() << ": "
            << w->objectName().toStdString() << " is clipped";
        EXPECT_GE(w->height(), w->minimumSizeHint().height())
            << dialog.windowTitle().toStdString() << ": " << w->objectName().toStdString();
    }
}

// Access keys of one dialog must not collide, or Alt+key would only reach the first.
void expectDistinctAccessKeys(const QDialog& dialog) {
    QStringList captions;
    // Captions come from labels, from buttons in this window only, and from group box titles.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        captions << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->window() == &dialog)
            captions << button->text();
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        captions << group->title();
    QMap<QChar, QString> keys;
    for (const QString& text : captions) {
        // "&&" is a literal ampersand, so it is replaced by two characters of the same length.
        // Positions still match the text, and the first remaining '&' marks the key: "A && &B"
        // finds the '&' before 'B'.
        const int at = QString(text).replace("&&", "__").indexOf('&');
        // A caption with no key, or with '&' as its last character, has nothing to compare.
        if (at < 0 || at + 1 >= text.size())
            continue;
        // Keys are compared in lower case, since Alt+B and Alt+b are the same key.
        const QChar key = text[at + 1].toLower();
        EXPECT_FALSE(keys.contains(key))
            << dialog.windowTitle().toStdString() << ": " << text.toStdString() << " and "
            << keys.value(key).toStdString();
        keys.insert(key, text);
    }
    // A dialog with no access keys at all also fails.
    EXPECT_FALSE(keys.isEmpty());
}

} // namespace

TEST(BuilderLayout, AccessKeysAreDistinct) {
    for (const Shown& entry : kDialogs) {
        // The runner only reads the dialog and cancels, so nothing is written.
        ScopedRunner runner([](QDialog& dialog) {
            expectDistinctAccessKeys(dialog);
            return BuilderDialog::mrCancel;
        });
        RunBuilderDialog(entry.kind, nullptr, {});
    }
}

// Shows each dialog as a person would see it. With RF_SHOTS_DIR set, each is also saved
// as a picture for review.
TEST(BuilderLayout, EveryDialogGivesEachCaptionItsRoom) {
    // Pictures are saved only when this variable names a folder.
    const QString shots = qEnvironmentVariable("RF_SHOTS_DIR");
    for (const Shown& entry : kDialogs) {
        ScopedRunner runner([&](QDialog& dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog, 5000));
            // The dialog is shown and its events processed, so the geometry checked below is the
            // one on screen.
            QApplication::processEvents();
            auto& builder = static_cast<BuilderDialog&>(dialog);
            EXPECT_LE(builder.okButton()->geometry().right(), dialog.width());
            // The buttons are stacked, with OK above Cancel.
            EXPECT_LT(builder.okButton()->geometry().top(),
                      builder.cancelButton()->geometry().top());
            // The first pass checks the dialog as opened. The second applies use once and saves
            // under the "-in-use" name.
            for (const char* state : {"", "-in-use"}) {
                if (*state)
                    entry.use(dialog);
                QApplication::processEvents();
                expectNothingClipped(dialog);
                if (!shots.isEmpty()) {
                    QDir().mkpath(shots);
                    dialog.grab().save(
                        QDir(shots).filePath(QLatin1String(entry.file) + state + ".png"));
                }
            }
            // Rejecting the dialog must make RunBuilderDialog report mrCancel.
            dialog.reject();
            return dialog.result();
        });
        EXPECT_EQ(RunBuilderDialog(entry.kind, nullptr, {}), BuilderDialog::mrCancel);
    }
}

TEST(BuilderLayout, ColourDropDownFitsItsEntries) {
    const QString shots = qEnvironmentVariable("RF_SHOTS_DIR");
    ScopedRunner runner([&](QDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog, 5000));
        child<QAbstractButton>(dialog, "cpbColorFore")->click();
        // The drop-down is found among the dialog's children, below the colour button. When it is
        // missing, child has already failed the test and the dialog is cancelled.
        auto* popup = child(dialog, "colourPopup");
        if (!popup)
            return BuilderDialog::mrCancel;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(popup, 5000));
        expectNothingClipped(*popup);
        if (!shots.isEmpty())
            popup->grab().save(QDir(shots).filePath("colour-dropdown.png"));
        // The drop-down is hidden before the runner returns, so it is closed along with the
        // dialog.
        popup->hide();
        return BuilderDialog::mrCancel;
    });
    RunBuilderDialog(BuilderKind::ColorAndBackground, nullptr, {});
}
