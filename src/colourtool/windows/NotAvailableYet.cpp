/*
 * Shows an information box under the product's message title that names the feature which cannot
 * be used yet.
 */
#include "NotAvailableYet.h"

#include "colourtool/core/HuewrightProduct.h"
#include "platform/Prompter.h"

void ShowNotAvailableYet(QWidget* owner, const QString& feature) {
    prompter().information(owner, HuewrightProduct::kMessageTitle,
                           QStringLiteral("%1 is not available yet.").arg(feature));
}
