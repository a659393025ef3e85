#pragma once

#include <QDialog>
#include <QLabel>

class QSvgRenderer;

// A label that acts like a link: a click, or Enter or Space while it has the focus,
// activates it.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The About box: the About picture behind the version, the maker's notice and web
// address, and the button that closes it.
class TfrmCSSAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCSSAbout(QWidget* parent = nullptr);
    ~TfrmCSSAbout() override;

    static constexpr int PictureWidth = 380;
    static constexpr int PictureHeight = 160;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void lblUrlClick();

    QSvgRenderer* m_picture;
};

// Command 6006.
void ShowAbout(QWidget* owner);
