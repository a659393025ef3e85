/*
 * Builds the margins dialog from six length rows: left, right, top and bottom margin, width and
 * height. Each checked row becomes one declaration, in that order, with a space as separator.
 */
#include "CSSMarginsForm.h"

#include "BuilderWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// From the side "Left" come chkLeft, optLeftAbs, optLeftPercent, spinLeft and lblLeft, plus
// optLeftAuto only when hasAuto is set; otherwise the auto name is empty.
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
    const LengthRowNames rows[] = {
        row("Left", "grpLeftMargin", "&Left Margin", true, "margin-left"),
        row("Right", "grpRightMargin", "&Right Margin", true, "margin-right"),
        row("Top", "grpTopMargin", "&Top Margin", false, "margin-top"),
        row("Bottom", "grpBottomMargin", "&Bottom Margin", false, "margin-bottom"),
        row("Width", "grpMarginWidth", "&Width", true, "width"),
        row("Height", "grpMarginHeight", "&Height", false, "height"),
    };
    auto* body = new QVBoxLayout;
    QList<QGridLayout*> grids;
    for (const LengthRowNames& names : rows) {
        m_rows.push_back(std::make_unique<LengthRow>(this, names));
        LengthRow* r = m_rows.back().get();
        // The lambda holds the raw row pointer; the row is owned by m_rows and lives as long as
        // the dialog.
        r->onChange(this, [r] { r->UpdateRowControls(); });
        body->addWidget(r->group);
        grids << r->grid;
    }
    // Aligned before setBody, so all six groups share their column widths.
    AlignGridColumns(grids);
    setBody(body);
    FormCreate();
}

TfrmCSSMargins::~TfrmCSSMargins() = default;

void TfrmCSSMargins::FormCreate() {
    Separator = QStringLiteral(" ");
}

void TfrmCSSMargins::BuildDeclarations() {
    // Starts empty, so a second OK does not append to the first result.
    Declarations.clear();
    for (const auto& r : m_rows)
        if (r->checked())
            AddDeclaration(r->property, r->value());
}
