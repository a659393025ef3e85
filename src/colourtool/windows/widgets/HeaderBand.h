#pragma once

#include <QWidget>

// The band across the top of the tool's dialogs (`ioiHeader1`): the dialog's title on a
// soft band with the tool's colour wheel mark.
class HeaderBand : public QWidget {
    Q_OBJECT
public:
    explicit HeaderBand(const QString& title, QWidget* parent = nullptr);

    QString title() const { return m_title; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};
