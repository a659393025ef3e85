#pragma once

#include "platform/CentredDialog.h"

class QLabel;

// The editor's one preference: the favourite web browser for testing. OK stores the
// shown program path in the settings file; Cancel leaves the file alone.
class TfrmCSSPreferences : public CentredDialog {
    Q_OBJECT
public:
    explicit TfrmCSSPreferences(QWidget* parent = nullptr);

    QLabel* statFavorite() const { return m_statFavorite; }

private:
    void btnBrowseClick();
    void btnOKClick();

    QLabel* m_statFavorite;
    QString m_settingsPath;
};
