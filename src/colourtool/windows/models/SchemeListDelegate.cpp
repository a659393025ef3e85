/*
 * Paints scheme rows in the look chosen by SchemeListType, reading the settings on every call so a
 * change shows on the next repaint; info-line rows fall back to the standard delegate. sizeHint
 * and paint both use fittedRowText, which moves the RGB part to a second line when textWidth is
 * too small, so the row height and the drawn text agree.
 */
#include "SchemeListDelegate.h"

#include "SchemeListModel.h"

#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "colourtool/windows/HuewrightArt.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTreeView>

namespace {
constexpr int kCheckRoom = 60; // rows narrower than this leave the check mark out
constexpr int kSquare = 14;
constexpr int kTextRoom = 34; // the text's margins and the check mark's place
} // namespace

SchemeListDelegate::SchemeListDelegate(const TQuilloHuewrightSettings& settings, QObject* parent)
    : QStyledItemDelegate(parent), m_settings(settings) {}

// fittedRowText gets an empty name, since only the colour shapes its text. The height is one line
// per text line, plus a name line when names are on, plus padding. For example, names on, RGB
// wrapped, 15-pixel lines and sltFull padding give 3 × 15 + 10 = 55, and the height is never less
// than kSquare + 6 = 20.
QSize SchemeListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    if (index.data(SchemeListModel::InfoLineRole).toBool())
        return QStyledItemDelegate::sizeHint(option, index);
    const int line = option.fontMetrics.height();
    // A narrow list puts "RGB: ..." on a line of its own below the hex value.
    const QString text = fittedRowText(
        option, SchemeEntry{QString(), index.data(SchemeListModel::ColorRole).toInt()});
    const int lines = (m_settings.ShowColorNames ? 1 : 0) + int(text.count(u'\n')) + 1;
    const int pad = m_settings.SchemeListType == TSchemeListType::sltFull ? 10 : 6;
    return QSize(option.rect.width(), std::max(kSquare + 6, lines * line + pad));
}

// For example, a tree with a 300-pixel viewport, root decoration and 20-pixel indentation gives
// 280. In sltNormal the square takes 17 and kTextRoom takes 34, leaving 229.
int SchemeListDelegate::textWidth(const QStyleOptionViewItem& option) const {
    // Item views pass an empty rectangle while measuring; the view's width stands in then.
    int width = option.rect.width();
    if (const auto* view = qobject_cast<const QTreeView*>(option.widget)) {
        const int room =
            view->viewport()->width() - (view->rootIsDecorated() ? view->indentation() : 0);
        // The visible room also caps a row rectangle that is wider than it.
        if (width <= 0 || room < width)
            width = room;
    }
    const int square = m_settings.SchemeListType == TSchemeListType::sltFull ? 0 : kSquare + 3;
    return width - square - kTextRoom;
}

QString SchemeListDelegate::fittedRowText(const QStyleOptionViewItem& option,
                                          const SchemeEntry& entry) const {
    const QString text = SchemeListModel::rowText(entry);
    if (option.fontMetrics.horizontalAdvance(text) <= textWidth(option))
        return text;
    // Splits at the two spaces that rowText puts before "RGB:".
    return QString(text).replace(QStringLiteral("  RGB: "), QStringLiteral("\nRGB: "));
}

void SchemeListDelegate::paintCheck(QPainter* painter, const QRect& row, const QColor& ink) const {
    if (row.width() <= kCheckRoom)
        return;
    // The tick is centred 10 pixels in from the row's right edge; paint keeps 20 pixels of text
    // margin clear for it on web-safe rows.
    const QPointF c(row.right() - 10, row.center().y() + 0.5);
    QPainterPath tick;
    tick.moveTo(c + QPointF(-4.5, 0));
    tick.lineTo(c + QPointF(-1.5, 3));
    tick.lineTo(c + QPointF(4.5, -3.5));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(tick);
    painter->restore();
}

void SchemeListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    if (index.data(SchemeListModel::InfoLineRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const TColor color = index.data(SchemeListModel::ColorRole).toInt();
    const QString name = index.data(SchemeListModel::NameRole).toString();
    const QString hex = fittedRowText(option, SchemeEntry{name, color});
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool full = m_settings.SchemeListType == TSchemeListType::sltFull;
    const bool webSafe = index.data(SchemeListModel::WebSafeRole).toBool();
    const QString text = m_settings.ShowColorNames ? name + QLatin1Char('\n') + hex : hex;
    QRect row = option.rect.adjusted(1, 1, -1, -1);

    painter->save();
    // In sltFull the row is filled with the colour, and TextColorOver picks an ink that reads on
    // it. Selection shows as a 3-pixel highlight frame rather than a filled background.
    if (full) {
        painter->fillRect(row, ToQColor(color));
        const QColor ink = TextColorOver(color);
        if (selected) {
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), 3));
            painter->drawRect(row.adjusted(1, 1, -2, -2));
        }
        painter->setPen(ink);
        painter->drawText(row.adjusted(6, 0, webSafe ? -20 : -4, 0),
                          Qt::AlignVCenter | Qt::AlignLeft, text);
        if (webSafe)
            paintCheck(painter, row, ink);
    } else {
        // In the other look the style draws the usual selection background. A 14-pixel square with
        // a black outline sits 3 pixels from the left, and the text starts after it.
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
        const QRect square(row.left() + 3, row.center().y() - kSquare / 2, kSquare, kSquare);
        painter->fillRect(square, ToQColor(color));
        painter->setPen(Qt::black);
        painter->drawRect(square.adjusted(0, 0, -1, -1));
        const QColor ink =
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        painter->setPen(ink);
        painter->drawText(row.adjusted(kSquare + 9, 0, webSafe ? -20 : -4, 0),
                          Qt::AlignVCenter | Qt::AlignLeft, text);
        if (webSafe)
            paintCheck(painter, row, ink);
    }
    // The focus frame is dotted and drawn in the text's ink, so it shows against the colour fill
    // too.
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QPen(full ? TextColorOver(color) : option.palette.color(QPalette::Text), 1,
                             Qt::DotLine));
        painter->drawRect(row.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
