#pragma once

#include "colourtool/formats/PaletteTypes.h"

#include <QDialog>
#include <QVector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class TioiHeader;

// The frame the export and import wizards share: white, 442 x 335 at least, the header
// band, pages without tabs (`pcMain`) and the buttons "< Back", "Next >" (which becomes
// "Finish" on the last page) and "Cancel" below them. Enter presses Next whatever has
// the focus, Escape cancels; Back and Next start disabled.
class WizardFrame : public QDialog {
    Q_OBJECT
public:
    static inline const QString kNextCaption = QStringLiteral("Next >");
    static inline const QString kFinishCaption = QStringLiteral("Finish");

    QStackedWidget* pages() const { return m_pages; }
    TioiHeader* header() const { return m_header; }
    QPushButton* backButton() const { return m_back; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* cancelButton() const { return m_cancel; }
    bool nextIsFinish() const;

protected:
    WizardFrame(const QString& objectName, const QString& title, const QPixmap& picture,
                QWidget* parent);

    // A page named `objectName` with `caption` at its top; its content goes into the
    // returned layout.
    QVBoxLayout* addPage(const QString& objectName, const QString& caption);
    // Shows page `index` and gives the keyboard to its first control.
    void showPage(int index);
    void setNextCaption(bool finish);
    // Sizes the dialog once every page is filled.
    void finishLayout();

    // The list of file types, one row per type ("Caption\tLABEL"), the label in a column
    // of its own; the list starts with nothing selected.
    QListWidget* addTypeList(QVBoxLayout* page, const QVector<PaletteTypeInfo>& types);
    // The "Description " group with its label under the list.
    QLabel* addDescription(QVBoxLayout* page, const QVector<PaletteTypeInfo>& types);
    // The file-name edit `txtFile` with its folder button `btnFile` beside it.
    QLineEdit* addFileRow(QVBoxLayout* page, const QString& caption, QToolButton** button);

    virtual void nextClicked() = 0;
    virtual void backClicked() = 0;

private:
    TioiHeader* m_header;
    QStackedWidget* m_pages;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_cancel;
};

// The description shown before any type is chosen.
inline const QString kChooseTypeText =
    QStringLiteral("Please select a File Type from the list above.");
