/*
 * Builds the padding dialog from four side rows, all with no auto choice, and rebuilds its
 * declarations from the row column in order, with a space as the separator.
 */
#include "TfrmCSSPadding.h"

#include <QLayout>

TfrmCSSPadding::TfrmCSSPadding(QWidget* parent)
    : BuilderDialog(parent, QStringLiteral("CSS Padding"), QStringLiteral("btnOk")) {
    QList<LengthRowNames> rows;
    // One naming pattern serves each side, so "Top" gives grpPaddingTop, chkTop, "&Top Padding",
    // optTopAbs, optTopPercent, spinTop, lblTop and the property padding-top.
    for (const char* s : {"Left", "Right", "Top", "Bottom"}) {
        const QString side = QLatin1String(s);
        rows.append({QStringLiteral("grpPadding") + side, QStringLiteral("chk") + side,
                     QStringLiteral("&%1 Padding").arg(side), QString(),
                     QStringLiteral("opt%1Abs").arg(side), QStringLiteral("opt%1Percent").arg(side),
                     QStringLiteral("spin") + side, QStringLiteral("lbl") + side,
                     QStringLiteral("padding-") + side.toLower()});
    }
    setBody(m_rows.build(this, rows));
    FormCreate();
}

TfrmCSSPadding::~TfrmCSSPadding() = default;

void TfrmCSSPadding::FormCreate() {
    SetSeparator(QStringLiteral(" "));
}

void TfrmCSSPadding::BuildDeclarations() {
    clearDeclarations();
    for (const auto& [property, value] : m_rows.declarations())
        AddDeclaration(property, value);
}
