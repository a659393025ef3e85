/*
 * Builds one margins or padding row as a group box whose grid holds a check box, up to three radio
 * choices, a spin box and a unit label, and stacks such rows into a column. LengthRowColumn::build
 * creates each row, connects its check box and radios to that row's own UpdateRowControls, and
 * lines up the grids of all rows. The rows are held by LengthRowColumn through unique_ptr, in
 * build order. declarations then reads the property and value of each checked row in that order.
 */
#include "LengthRow.h"

#include "BuilderWidgets.h"
#include "UnboundedSpinBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

LengthRow::LengthRow(QWidget* parent, const LengthRowNames& names) : m_property(names.property) {
    m_group = new QGroupBox(parent);
    m_group->setObjectName(names.group);
    m_check = MakeCheck(m_group, names.check, names.caption);
    // Auto is added only when a name for it is given; otherwise m_optAuto stays null, and every
    // later use tests it first.
    if (!names.optAuto.isEmpty())
        m_optAuto = MakeRadio(m_group, names.optAuto, QStringLiteral("Auto"));
    m_optAbs = MakeRadio(m_group, names.optAbs, QStringLiteral("Absolute"));
    m_optPercent = MakeRadio(m_group, names.optPercent, QStringLiteral("Percentage"));
    // Absolute is the starting choice, so value() gives a px length until Percentage or Auto is
    // picked.
    m_optAbs->setChecked(true);
    m_spin = MakeSpin(m_group, names.spin, PlainCaption(names.caption));
    m_unit = MakeUnitLabel(m_group, names.unit, QStringLiteral("px"));

    // Columns: check box, Auto, Absolute, Percentage, spin box, unit. Rows without Auto
    // leave its column empty so every row of the dialog lines up.
    m_grid = new QGridLayout(m_group);
    m_grid->addWidget(m_check, 0, 0);
    if (m_optAuto)
        m_grid->addWidget(m_optAuto, 0, 1);
    m_grid->addWidget(m_optAbs, 0, 2);
    m_grid->addWidget(m_optPercent, 0, 3);
    m_grid->addWidget(m_spin, 0, 4);
    m_grid->addWidget(m_unit, 0, 5);
    m_grid->setHorizontalSpacing(12);
    // Runs once before any handler is connected, so the controls start enabled or disabled to
    // match the check box.
    UpdateRowControls();
}

bool LengthRow::checked() const {
    return m_check->isChecked();
}

void LengthRow::UpdateRowControls() {
    const bool on = m_check->isChecked();
    const bool automatic = m_optAuto && m_optAuto->isChecked();
    for (QRadioButton* radio : {m_optAuto, m_optAbs, m_optPercent})
        if (radio)
            radio->setEnabled(on);
    m_spin->setEnabled(on && !automatic);
    m_unit->setEnabled(on && !automatic);
    // The unit text is set even while the row is off, so turning the row on shows the unit of the
    // current choice.
    m_unit->setText(m_optPercent->isChecked() ? QStringLiteral("%") : QStringLiteral("px"));
}

QString LengthRow::value() const {
    if (m_optAuto && m_optAuto->isChecked())
        return QStringLiteral("auto");
    // Example: spin text 12 with Percentage chosen gives "12%"; with Absolute it gives "12px".
    return m_spin->text() +
           (m_optPercent->isChecked() ? QStringLiteral("%") : QStringLiteral("px"));
}

void LengthRow::onChange(QObject* context, const std::function<void()>& handler) {
    QObject::connect(m_check, &QCheckBox::toggled, context, handler);
    for (QRadioButton* radio : {m_optAuto, m_optAbs, m_optPercent})
        if (radio)
            QObject::connect(radio, &QRadioButton::toggled, context, handler);
}

QVBoxLayout* LengthRowColumn::build(QWidget* parent, const QList<LengthRowNames>& rows) {
    auto* column = new QVBoxLayout;
    QList<QGridLayout*> grids;
    for (const LengthRowNames& names : rows) {
        m_rows.push_back(std::make_unique<LengthRow>(parent, names));
        LengthRow* row = m_rows.back().get();
        // Each row's changes update only that row; `parent` is the connection context, so the
        // connections end when it is destroyed.
        row->onChange(parent, [row] { row->UpdateRowControls(); });
        column->addWidget(row->group());
        grids << row->grid();
    }
    // Called once every grid is collected, so the alignment takes all rows into account.
    AlignGridColumns(grids);
    return column;
}

QList<QPair<QString, QString>> LengthRowColumn::declarations() const {
    QList<QPair<QString, QString>> result;
    for (const auto& row : m_rows)
        if (row->checked())
            result.append({row->property(), row->value()});
    return result;
}
