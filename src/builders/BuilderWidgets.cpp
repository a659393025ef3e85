/*
 * Factory functions for the builder dialogs' controls, plus helpers for combo values, column
 * alignment across grids, indentation and access-key captions. The factories only set names,
 * captions and shared settings. The forms build layouts from these controls and then line them up
 * with AlignGridColumns and IndentLikeGroup.
 */
#include "BuilderWidgets.h"

#include "DeclarationText.h"
#include "UnboundedSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    if (buddy) {
        label->setBuddy(buddy);
        // A name already given to the buddy is kept; otherwise the caption without its access-key
        // marker is used.
        if (buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(PlainCaption(caption));
    }
    return label;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption) {
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& caption) {
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    return radio;
}

UnboundedSpinBox* MakeSpin(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* spin = new UnboundedSpinBox(parent);
    spin->setObjectName(name);
    spin->setAccessibleName(accessibleName);
    return spin;
}

QComboBox* MakeEditableCombo(QWidget* parent, const QString& name, const QStringList& entries) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(entries);
    // Index -1 leaves no entry chosen, and the edit text is then cleared explicitly.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    return combo;
}

QComboBox* MakeDropDownList(QWidget* parent, const QString& name, const QStringList& entries,
                            int chosen) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(entries);
    combo->setCurrentIndex(chosen);
    return combo;
}

QLabel* MakeUnitLabel(QWidget* parent, const QString& name, const QString& unit) {
    auto* label = new QLabel(unit, parent);
    label->setObjectName(name);
    const QFontMetrics metrics = label->fontMetrics();
    // The minimum width is the wider of "px" and "%" plus 2 pixels, whatever `unit` holds.
    label->setMinimumWidth(std::max(metrics.horizontalAdvance(QStringLiteral("px")),
                                    metrics.horizontalAdvance(QStringLiteral("%"))) +
                           2);
    return label;
}

bool ComboEntryChosen(const QComboBox* combo) {
    // The match is exact and case-sensitive: with an entry "Red", typed "red" is not chosen.
    return combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

QString ComboValue(const QComboBox* combo) {
    const QString text = combo->currentText();
    // Typed text made only of blanks, such as "  ", gives an empty value unless it matches an
    // entry.
    if (ComboEntryChosen(combo) || !IsBlank(text))
        return text;
    return QString();
}

namespace {
bool columnUsed(QGridLayout* grid, int column) {
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, at = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &at, &rowSpan, &columnSpan);
        // True when any item covers the column, including through a column span.
        if (at <= column && column < at + columnSpan)
            return true;
    }
    return false;
}
} // namespace

void AlignGridColumns(const QList<QGridLayout*>& grids) {
    int columns = 0;
    for (const QGridLayout* grid : grids)
        columns = std::max(columns, grid->columnCount());
    for (int column = 0; column < columns; ++column) {
        int width = 0;
        for (QGridLayout* grid : grids) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                QLayoutItem* item = grid->itemAtPosition(row, column);
                int r = 0, c = 0, rowSpan = 0, columnSpan = 0;
                if (!item)
                    continue;
                grid->getItemPosition(grid->indexOf(item), &r, &c, &rowSpan, &columnSpan);
                // Only cells in a single column set that column's width; spanning cells are
                // skipped, since itemAtPosition returns them for each column they cover.
                if (columnSpan == 1)
                    width = std::max(width, item->sizeHint().width());
            }
        }
        for (QGridLayout* grid : grids) {
            // For example, column 1 at 40 pixels in one grid and 55 in another gives both grids a
            // minimum of 55.
            grid->setColumnMinimumWidth(column, width);
            // A grid skips the spacing around a column it holds nothing in (spacers count
            // as nothing); an empty widget keeps the column, so the cells after it stay
            // under those of the other grids.
            if (width > 0 && !columnUsed(grid, column)) {
                auto* keep = new QWidget;
                keep->setFixedSize(width, 0);
                grid->addWidget(keep, 0, column);
            }
        }
    }
}

void IndentLikeGroup(QLayout* outside, const QGroupBox* group) {
    const QMargins frame = group->contentsMargins();
    const QMargins inner = group->layout() ? group->layout()->contentsMargins() : QMargins();
    // The left and right edges are the group frame's margin plus its layout's margin; top and
    // bottom are zero.
    outside->setContentsMargins(frame.left() + inner.left(), 0, frame.right() + inner.right(), 0);
}

QString PlainCaption(const QString& caption) {
    QString plain = caption;
    // "&&" is parked as \x01 so the single-& removal spares it, then put back: "Save && &Quit"
    // becomes "Save & Quit".
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(u'&');
    plain.replace(u'\x01', u'&');
    return plain;
}
