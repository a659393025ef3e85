#pragma once

#include <QString>

// Names and addresses the program shows to its users.
namespace Product {
inline const QString kName = QStringLiteral("Quillmoor Ruleforge");
inline const QString kVersion = QStringLiteral("5.0");
// The maker's web address as shown (status bar, blank style sheet) and as opened.
inline const QString kWebAddress = QStringLiteral("www.quillmoor.example");
inline const QString kWebUrl = QStringLiteral("https://www.quillmoor.example/");
} // namespace Product
