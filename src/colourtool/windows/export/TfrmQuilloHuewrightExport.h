#pragma once

#include "WizardFrame.h"

#include "colourtool/formats/ExportList.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class SwatchGrid;

// The export wizard: the colour groups to export (with a preview of their colours), the
// file type, then the file name. It ends with OK only once the file name passed: an
// existing file is replaced only after the user said Yes, and a place where no file can
// be created keeps the wizard open.
class TfrmQuilloHuewrightExport : public WizardFrame {
    Q_OBJECT
public:
    enum Page { ColorTypes, FileType, FileName };

    // `sources`: the colours each group would export; `availableGroups`: the groups that
    // can be ticked; `defaultFileName`: the name proposed on the last page (its extension
    // becomes the type's); `startFolder`: where the save dialog starts and relative names
    // count from when the name has no folder of its own.
    TfrmQuilloHuewrightExport(const ExportSources& sources, int availableGroups,
                              const QString& defaultFileName, const QString& startFolder,
                              QWidget* parent = nullptr);

    int groups() const { return m_groups; }
    int exportType() const { return m_type; }
    QString fileName() const;

    QCheckBox* groupCheckBox(ExportGroup group) const;
    SwatchGrid* preview() const { return m_preview; }
    QListWidget* typeList() const { return m_types; }
    QLabel* description() const { return m_description; }
    QLineEdit* fileEdit() const { return m_file; }
    QToolButton* fileButton() const { return m_fileButton; }

protected:
    void nextClicked() override;
    void backClicked() override;

private:
    void buildColorTypesPage();
    void buildFileTypePage();
    void buildFileNamePage();
    void groupsChanged();
    void typeChosen();
    void fileEdited();
    void browse();
    // Finish: the replace question and the test write; true when the wizard may close.
    bool targetAccepted();
    bool pageOneReady() const;

    ExportSources m_sources;
    QString m_defaultFileName;
    QString m_startFolder;
    int m_groups = 0;
    int m_type = etNone;
    QVector<QCheckBox*> m_groupBoxes;
    SwatchGrid* m_preview = nullptr;
    QListWidget* m_types = nullptr;
    QLabel* m_description = nullptr;
    QLineEdit* m_file = nullptr;
    QToolButton* m_fileButton = nullptr;
};

// Shows the wizard. `groups` comes in as the groups that can be ticked and goes out as
// the ticked ones; `fileName` comes in as the proposed name and goes out as the chosen
// path. True only when the wizard ended with Finish.
bool ExecuteExportWizard(QWidget* owner, const ExportSources& sources, int& groups, int& exportType,
                         QString& fileName, const QString& startFolder);
