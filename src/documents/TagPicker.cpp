/*
 * Fills a combo box with the lines of a tag file and, when the shown entry changes, writes an
 * empty rule for that entry into the active editor and emits ruleInserted. The loading flag held
 * around the fill stops the index changes caused by refilling from inserting anything.
 */
#include "TagPicker.h"

#include "DocumentManager.h"
#include "RuleInsertion.h"
#include "SyntaxEditor.h"

#include "platform/AppPaths.h"
#include "platform/Product.h"
#include "platform/Prompter.h"
#include "text/TextFileFormat.h"

#include <QComboBox>
#include <QFileInfo>

TagPicker::TagPicker(QComboBox* combo, DocumentManager& documents, QWidget* owner)
    : QObject(combo), m_combo(combo), m_documents(documents), m_owner(owner) {
    // An index change, not an activation: choosing the entry already shown inserts nothing.
    connect(m_combo, &QComboBox::currentIndexChanged, this, &TagPicker::miTagsPickerComboChange);
}

void TagPicker::LoadTagPicker() {
    LoadTagPicker(AppPaths::applicationFolder() + QStringLiteral("csstags.dat"));
}

void TagPicker::LoadTagPicker(const QString& tagFile) {
    // Raised before clear(): clearing and refilling the list change the current index and fire
    // currentIndexChanged, which the handler ignores while this flag holds.
    m_loadingTags = true;
    m_combo->clear();
    if (QFileInfo::exists(tagFile)) {
        QStringList lines;
        QString error;
        if (ReadTextFileLines(tagFile, &lines, &error)) {
            m_combo->addItems(lines);
            if (!lines.isEmpty())
                m_combo->setCurrentIndex(0);
        } else {
            // On a read failure the list stays empty, because it was cleared above, and the error
            // text is shown over the owner.
            prompter().error(m_owner, Product::kName, error);
        }
    }
    m_loadingTags = false;
}

void TagPicker::miTagsPickerComboChange() {
    if (m_loadingTags)
        return;
    SyntaxEditor* editor = m_documents.activeEditor();
    if (!editor)
        return;
    InsertEmptyRule(*editor, m_combo->currentText());
    // The editor gets the focus only when it can take it; a hidden, disabled or no-focus editor
    // keeps its state.
    if (editor->isEnabled() && editor->isVisible() && editor->focusPolicy() != Qt::NoFocus)
        editor->setFocus();
    emit ruleInserted();
}
