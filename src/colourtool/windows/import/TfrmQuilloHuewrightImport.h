#pragma once

#include "colourtool/windows/export/WizardFrame.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

// The import wizard: the palette file type, then the file and the two filters (leave out
// black and white, leave out colours the scheme already holds; both ticked). It ends with
// OK only for a file that exists.
class TfrmQuilloHuewrightImport : public WizardFrame {
    Q_OBJECT
public:
    enum Page { FileType, FileName };

    // `startFolder`: where the open dialog starts and relative names count from.
    explicit TfrmQuilloHuewrightImport(const QString& startFolder, QWidget* parent = nullptr);

    int importType() const { return m_type; }
    int importOptions() const;
    QString fileName() const;

    QListWidget* typeList() const { return m_types; }
    QLabel* description() const { return m_description; }
    QLineEdit* fileEdit() const { return m_file; }
    QToolButton* fileButton() const { return m_fileButton; }
    QCheckBox* noBlackWhite() const { return m_noBlackWhite; }
    QCheckBox* noDuplicates() const { return m_noDuplicates; }

protected:
    void nextClicked() override;
    void backClicked() override;

private:
    void buildFileTypePage();
    void buildFileNamePage();
    void typeChosen();
    void fileEdited();
    void browse();

    QString m_startFolder;
    int m_type = 0;
    QListWidget* m_types = nullptr;
    QLabel* m_description = nullptr;
    QLineEdit* m_file = nullptr;
    QToolButton* m_fileButton = nullptr;
    QCheckBox* m_noBlackWhite = nullptr;
    QCheckBox* m_noDuplicates = nullptr;
};

// Shows the wizard; on Finish fills the type code, the option bits and the file's path
// and returns true.
bool ExecuteImportWizard(QWidget* owner, int& importType, int& importOptions, QString& fileName,
                         const QString& startFolder);
