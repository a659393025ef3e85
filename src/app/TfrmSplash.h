#pragma once

#include <QWidget>

// The banner shown while the main window is being made. It closes and frees itself
// after 2500 ms, whatever the main window is doing.
class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int DisplayMilliseconds = 2500;
    explicit TfrmSplash(QWidget* parent = nullptr);
    // Shows the splash centred on the primary screen and paints it at once.
    void showNow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
