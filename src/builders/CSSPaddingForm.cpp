/*
 * Builds the padding dialog from four length rows, one per side. Each checked row becomes a
 * declaration, with a space as separator.
 */
#include "CSSPaddingForm.h"

#include "BuilderWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

TfrmCSSPadding::TfrmCSSPadding(QWidget* parent)
    : BuilderDialog(parent, QStringLiteral("CSS Padding"), QStringLiteral("btnOk")) {
    const char* sides[] = {"Left", "Right", "Top", "Bottom"};
    auto* body = new QVBoxLayout;
    QList<QGridLayout*> grids;
    for (const char* s : sides) {
        const QString side = QLatin1String(s);
        // For the side "Top" this gives grpPaddingTop, chkTop, "&Top Padding", optTopAbs,
        // optTopPercent, spinTop, lblTop and the property padding-top; the auto name is empty for
        // every side.
        const LengthRowNames names{QStringLiteral("grpPadding") + side,
                                   QStringLiteral("chk") + side,
                                   QStringLiteral("&%1 Padding").arg(side),
                                   QString(),
                                   QStringLiteral("opt%1Abs").arg(side),
                                   QStringLiteral("opt%1Percent").arg(side),
                                   QStringLiteral("spin") + side,
                                   QStringLiteral("lbl") + side,
                                   QStringLiteral("padding-") + side.toLower()};
        m_rows.push_back(std::make_unique<LengthRow>(this, names));
        LengthRow* r = m_rows.back().get();
        // Each change refreshes only its own row's controls.
        r->onChange(this, [r] { r->UpdateRowControls(); });
        body->addWidget(r->group);
        grids << r->grid;
    }
    AlignGridColumns(grids);
    setBody(body);
    FormCreate();
}

TfrmCSSPadding::~TfrmCSSPadding() = default;

void TfrmCSSPadding::FormCreate() {
    Separator = QStringLiteral(" ");
}

void TfrmCSSPadding::BuildDeclarations() {
    // Cleared first, so a repeated OK rebuilds the text rather than adding to it; unchecked rows
    // write nothing.
    Declarations.clear();
    for (const auto& r : m_rows)
        if (r->checked())
            AddDeclaration(r->property, r->value());
}
