#pragma once

#include <QPixmap>
#include <QWidget>

// The header band across the top of every dialog of the colour tool's secondary windows:
// a white strip 73 pixels high with a blue gradient band, a framed 48 x 48 picture at the
// left and the dialog's title in white beside it. A dialog names it `ioiHeader1`.
class TioiHeader : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString LabelCaption READ LabelCaption WRITE SetLabelCaption)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)
public:
    static constexpr int kHeight = 73;
    static constexpr int kBandHeight = 57;
    static constexpr int kPictureSize = 48;
    // The picture's white frame and where the picture sits inside it.
    static constexpr int kFrameLeft = 6;
    static constexpr int kFrameSize = 64;
    static constexpr int kFrameBorder = 4;
    static constexpr int kPictureInset = 8;
    static constexpr int kTitleLeft = 80;
    static constexpr int kTitleTop = 19;

    // Without a picture the band shows the tool's own mark.
    explicit TioiHeader(const QString& caption = QString(), const QPixmap& picture = QPixmap(),
                        QWidget* parent = nullptr);

    QString LabelCaption() const { return m_caption; }
    void SetLabelCaption(const QString& caption);
    QPixmap Picture() const { return m_picture; }
    // Scaled to 48 x 48 when it is another size.
    void SetPicture(const QPixmap& picture);

    // The tool's mark drawn at 48 x 48, the picture of dialogs without one of their own.
    static QPixmap toolPicture();
    // One of the tool's pictures (":/huewright/NAME.svg") drawn at 48 x 48.
    static QPixmap namedPicture(const QString& name);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont() const;

    QString m_caption;
    QPixmap m_picture;
};
