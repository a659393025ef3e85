#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QObject;
class QVBoxLayout;
class QRadioButton;
class QWidget;
class UnboundedSpinBox;

// The object names and texts of one row of the margins or padding dialog. An empty
// `optAuto` makes a row without the Auto choice.
struct LengthRowNames {
    QString group;
    QString check;
    QString caption;
    QString optAuto;
    QString optAbs;
    QString optPercent;
    QString spin;
    QString unit;
    QString property;
};

// One row of the margins or padding dialog: a check box that switches the row on, its
// radio choices (one group per row), a spin box and the unit label after it, in a group
// box of their own. The row keeps its choices while unchecked but writes nothing then.
class LengthRow {
public:
    LengthRow(QWidget* parent, const LengthRowNames& names);

    // Radio buttons are enabled exactly when the row is checked; the spin box and unit
    // label only when it is checked and Auto is not chosen. The unit reads "%" for
    // Percentage and "px" otherwise.
    void UpdateRowControls();
    bool checked() const;
    // "auto", or the spin box text with "px" or "%".
    QString value() const;

    // Calls `handler` whenever the check box or a radio button of the row changes.
    void onChange(QObject* context, const std::function<void()>& handler);

    QString property() const { return m_property; }
    QGroupBox* group() const { return m_group; }
    QGridLayout* grid() const { return m_grid; }

private:
    QString m_property;
    QGroupBox* m_group;
    QCheckBox* m_check;
    QRadioButton* m_optAuto = nullptr;
    QRadioButton* m_optAbs;
    QRadioButton* m_optPercent;
    UnboundedSpinBox* m_spin;
    QLabel* m_unit;
    QGridLayout* m_grid;
};

// The rows of the margins or padding dialog, one under the other with their columns
// lined up, each keeping its own controls up to date.
class LengthRowColumn {
public:
    // Builds the rows in `parent`, in order, and returns the layout that shows them.
    QVBoxLayout* build(QWidget* parent, const QList<LengthRowNames>& rows);
    // Property and value of each checked row, in row order.
    QList<QPair<QString, QString>> declarations() const;

private:
    std::vector<std::unique_ptr<LengthRow>> m_rows;
};
