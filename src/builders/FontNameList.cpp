#include "FontNameList.h"

#include <QFontDatabase>

#include <algorithm>

namespace {
// A face that cannot write Latin letters would draw its own name as boxes; such
// families are listed in the list's own font instead.
bool canShowOwnName(const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
}

// The font configuration's generic names stand for whichever face it picks; a browser
// knows none of them as a family (its own generic names are "sans-serif", "monospace").
bool isConfigurationAlias(const QString& family) {
    static const QStringList aliases = {
        QStringLiteral("Sans Serif"), QStringLiteral("Sans"),      QStringLiteral("Serif"),
        QStringLiteral("Monospace"),  QStringLiteral("Mono"),      QStringLiteral("Cursive"),
        QStringLiteral("Fantasy"),    QStringLiteral("System-ui"), QStringLiteral("Emoji"),
        QStringLiteral("Math"),
    };
    return aliases.contains(family, Qt::CaseInsensitive);
}
} // namespace

FontNameList::FontNameList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(18);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(22);
    const QStringList families = installedFamilies();
    addItems(families);
    for (int i = 0; i < families.size(); ++i) {
        if (!canShowOwnName(families[i]))
            continue;
        QFont face(families[i]);
        face.setPointSizeF(font().pointSizeF());
        setItemData(i, face, Qt::FontRole);
    }
    setCurrentIndex(-1);
}

QStringList FontNameList::installedFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        // Outline fonts only, as a style sheet cannot ask for a bitmap face; private
        // system families are not for documents either.
        if (QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isSmoothlyScalable(family) ||
            isConfigurationAlias(family))
            continue;
        families << family;
    }
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        const int order = QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded());
        return order != 0 ? order < 0 : a < b;
    });
    families.removeDuplicates();
    return families;
}
