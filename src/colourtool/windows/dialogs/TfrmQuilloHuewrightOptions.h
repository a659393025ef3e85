#pragma once

#include <QDialog>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
struct TQuilloHuewrightSettings;

// The colour tool's options on two pages: the general choices with the screen capture's
// sampling, zoom and corner, and the start-up scheme and the folder of the open and save
// dialogs. It reads the settings when made and changes nothing until StoreSettings.
class TfrmQuilloHuewrightOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmQuilloHuewrightOptions(const TQuilloHuewrightSettings& settings,
                                        QWidget* parent = nullptr);

    // Writes every control back into `settings`.
    void storeSettings(TQuilloHuewrightSettings& settings) const;

    // OK: refused with the warning, on the folder page, while "Always use this folder:" names
    // a folder that does not exist (an empty text included).
    void accept() override;

    QTabWidget* pages() const { return m_pages; }
    QLineEdit* folderEdit() const { return m_folder; }
    QToolButton* folderButton() const { return m_browse; }
    // The check box or radio button of that object name.
    QAbstractButton* button(const QString& name) const;
    QComboBox* combo(const QString& name) const;

private:
    QWidget* createGeneralPage(const TQuilloHuewrightSettings& settings);
    QWidget* createCaptureGroup(const TQuilloHuewrightSettings& settings);
    QWidget* createFoldersPage(const TQuilloHuewrightSettings& settings);
    QWidget* createFolderGroup(const TQuilloHuewrightSettings& settings);
    QCheckBox* addCheck(const QString& name, const QString& text, bool checked);
    QRadioButton* addRadio(const QString& name, const QString& text, bool checked);
    QComboBox* addCombo(const QString& name, const QStringList& items, int index);
    void followFolderChoice();
    void chooseFolder();
    bool checked(const char* name) const;

    QTabWidget* m_pages = nullptr;
    QLineEdit* m_folder = nullptr;
    QToolButton* m_browse = nullptr;
};
