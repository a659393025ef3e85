/*
 * Builds the margins dialog from six row descriptions, Left, Right, Top, Bottom, Width and Height,
 * which the shared row column turns into widgets and later into property and value pairs. The
 * declarations are rebuilt by clearing the list and appending the column's pairs in the column's
 * order, with a space as the separator.
 */
#include "TfrmCSSMargins.h"

#include <QLayout>

namespace {

// Derives every widget name of one row from its side: "Left" gives chkLeft, optLeftAbs,
// optLeftPercent, spinLeft and lblLeft, plus optLeftAuto only when hasAuto is set; otherwise the
// auto name stays an empty string.
LengthRowNames row(const QString& side, const QString& group, const QString& caption, bool hasAuto,
                   const QString& property) {
    return {group,
            QStringLiteral("chk") + side,
            caption,
            hasAuto ? QStringLiteral("opt%1Auto").arg(side) : QString(),
            QStringLiteral("opt%1Abs").arg(side),
            QStringLiteral("opt%1Percent").arg(side),
            QStringLiteral("spin") + side,
            QStringLiteral("lbl") + side,
            property};
}

} // namespace

TfrmCSSMargins::TfrmCSSMargins(QWidget* parent)
    : BuilderDialog(parent, QStringLiteral("CSS Margins"), QStringLiteral("btnOk")) {
    const QList<LengthRowNames> rows = {
        row("Left", "grpLeftMargin", "&Left Margin", true, "margin-left"),
        row("Right", "grpRightMargin", "&Right Margin", true, "margin-right"),
        row("Top", "grpTopMargin", "&Top Margin", false, "margin-top"),
        row("Bottom", "grpBottomMargin", "&Bottom Margin", false, "margin-bottom"),
        row("Width", "grpMarginWidth", "&Width", true, "width"),
        row("Height", "grpMarginHeight", "&Height", false, "height"),
    };
    setBody(m_rows.build(this, rows));
    FormCreate();
}

TfrmCSSMargins::~TfrmCSSMargins() = default;

void TfrmCSSMargins::FormCreate() {
    SetSeparator(QStringLiteral(" "));
}

void TfrmCSSMargins::BuildDeclarations() {
    clearDeclarations();
    for (const auto& [property, value] : m_rows.declarations())
        AddDeclaration(property, value);
}
