#include "FontNameList.h"

#include <QFontDatabase>

#include <algorithm>

namespace {
// A face that cannot write Latin letters would draw its own name as boxes; such
// families are listed in the list's own font instead.
bool canShowOwnName(const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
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
        if (QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isSmoothlyScalable(family))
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
