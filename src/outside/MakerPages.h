#pragma once

#include <QString>

// The maker's pages that the Help menu opens, kept together so an address changes in
// one place only.
namespace MakerPages {
inline const QString kOnlineHelp = QStringLiteral("https://www.quillmoor.example/ruleforge/help/");
inline const QString kContact = QStringLiteral("https://www.quillmoor.example/contact/");
} // namespace MakerPages
