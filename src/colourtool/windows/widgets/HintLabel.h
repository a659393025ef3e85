#pragma once

#include <QFrame>

class QLabel;

// A hint with its icon. A double click on it tells that the user has read it.
class HintLabel : public QFrame {
    Q_OBJECT
public:
    HintLabel(const QString& iconName, const QString& text, QWidget* parent = nullptr);

    QLabel* textLabel() const { return m_text; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* m_text;
};
