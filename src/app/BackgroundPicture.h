#pragma once

#include <QPixmap>
#include <QWidget>

// The picture behind the documents (imgBKG), read and drawn the first time it is painted.
// A start that opens files covers it before it is ever painted, and then never pays for
// it.
class BackgroundPicture : public QWidget {
public:
    explicit BackgroundPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
