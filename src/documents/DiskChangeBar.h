#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The bar above a document whose file another program changed or removed.
class DiskChangeBar : public QFrame {
    Q_OBJECT
public:
    explicit DiskChangeBar(QWidget* parent = nullptr);

    // Says the file was changed (Reload offered) or removed (only Keep mine).
    void showChanged(const QString& fileName);
    void showRemoved(const QString& fileName);
    QString text() const;

    QPushButton* reloadButton() const { return m_btnReload; }
    QPushButton* keepMineButton() const { return m_btnKeepMine; }

signals:
    void reloadClicked();
    void keepMineClicked();

private:
    void say(const QString& text);

    QLabel* m_lblMessage;
    QPushButton* m_btnReload;
    QPushButton* m_btnKeepMine;
};
