/*
 * Implements a spin box whose text is its only state. Validation checks single characters.
 * Stepping parses the text with the current locale, adds the step count and writes the result back
 * with the same number of decimals. The size hints leave room for a short signed decimal.
 */
#include "UnboundedSpinBox.h"

#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <cmath>

UnboundedSpinBox::UnboundedSpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
    lineEdit()->setText(QStringLiteral("0"));
}

void UnboundedSpinBox::setText(const QString& text) {
    lineEdit()->setText(text);
}

bool UnboundedSpinBox::isAcceptedCharacter(QChar c) {
    // The default locale is read on each call, so the accepted decimal separator follows whatever
    // locale is current; only its first character counts.
    return c.isDigit() || c == u'+' || c == u'-' || c == QLocale().decimalPoint().front();
}

QValidator::State UnboundedSpinBox::validate(QString& input, int&) const {
    for (const QChar c : input)
        if (!isAcceptedCharacter(c))
            return QValidator::Invalid;
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled UnboundedSpinBox::stepEnabled() const {
    if (isReadOnly())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void UnboundedSpinBox::stepBy(int steps) {
    const QLocale locale;
    const QString current = text();
    bool ok = false;
    double value = locale.toDouble(current, &ok);
    if (!ok || !std::isfinite(value))
        value = 0;
    // Keep as many decimals as the person wrote, so "1.5" steps to "2.5" and "3" to "4".
    const int point = current.indexOf(locale.decimalPoint());
    // For "1.50" the point sits at index 1 in a text of size 4, so 2 decimals are kept and one
    // step up gives "2.50"; a text that does not parse keeps no decimals and steps from 0.
    const int decimals = ok && point >= 0 ? int(current.size() - point - 1) : 0;
    value += steps;
    QString next = locale.toString(value, 'f', decimals);
    // Without this, a step past 999 could write a grouped form such as "1,000", and the validator
    // would refuse the separator.
    next.remove(locale.groupSeparator());
    lineEdit()->setText(next);
    selectAll();
}

QSize UnboundedSpinBox::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(fontMetrics());
    // Room for a typical length such as "-1000.5" with a little air either side.
    const QSize text(metrics.horizontalAdvance(QStringLiteral("-00000.0")) + 4,
                     lineEdit()->sizeHint().height());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

QSize UnboundedSpinBox::minimumSizeHint() const {
    // Using the full hint as the minimum keeps layouts from squeezing the box below the room its
    // sample text needs.
    return sizeHint();
}
