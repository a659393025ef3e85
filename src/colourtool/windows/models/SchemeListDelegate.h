#pragma once

#include <QStyledItemDelegate>

struct SchemeEntry;
struct TQuilloHuewrightSettings;

// Draws a scheme entry: with sltFull the swatch spans the row and the text sits on it,
// with sltNormal a small square stands beside the text. The name leads when
// ShowColorNames is on; web-safe colours carry a check mark when the row has room.
class SchemeListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SchemeListDelegate(const TQuilloHuewrightSettings& settings,
                                QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int textWidth(const QStyleOptionViewItem& option) const;
    // The row's text, its RGB part on a second line when the row is too narrow for one.
    QString fittedRowText(const QStyleOptionViewItem& option, const SchemeEntry& entry) const;
    void paintCheck(QPainter* painter, const QRect& row, const QColor& ink) const;

    const TQuilloHuewrightSettings& m_settings;
};
