#pragma once

#include <QObject>
#include <QString>

class DocumentManager;
class QComboBox;
class QWidget;

// The tag picker of the Tags toolbar (`miTagsPickerCombo`): its list holds the lines of a
// tag file, and choosing another entry writes an empty rule for it at the active
// document's caret. Filling the list never writes anything.
class TagPicker : public QObject {
    Q_OBJECT
public:
    // Works the given combo box (it stays its owner's); error messages are owned by `owner`.
    TagPicker(QComboBox* combo, DocumentManager& documents, QWidget* owner);

    // Fills the picker from "csstags.dat" of the application folder.
    void LoadTagPicker();
    // The same from another file: one entry per line, in file order, taken as they are.
    // A missing file leaves the picker empty; an unreadable one is reported.
    void LoadTagPicker(const QString& tagFile);
    // True only while the list is being filled.
    bool LoadingTags() const { return m_loadingTags; }

signals:
    // A rule went into the document; the menus follow its state.
    void ruleInserted();

private:
    // The picker's change: an empty rule for the chosen entry at the caret.
    void miTagsPickerComboChange();

    QComboBox* m_combo;
    DocumentManager& m_documents;
    QWidget* m_owner;
    bool m_loadingTags = false;
};
