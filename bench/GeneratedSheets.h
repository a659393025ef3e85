#pragma once
// Style sheets made for the benchmarks, and the memory figures they report.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fstream>
#include <string>

// A realistic style sheet: rules with selectors, several declarations, comments and an
// @media block now and then, repeated to `bytes`. `minified` puts it all on one line.
inline QString MakeStyleSheet(const QTemporaryDir& dir, qint64 bytes, bool minified) {
    const QString path = dir.filePath(QStringLiteral("sheet-%1-%2.css").arg(bytes).arg(minified));
    if (QFile::exists(path))
        return path;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const char* nl = minified ? "" : "\n";
    const char* indent = minified ? "" : "    ";
    qint64 written = 0;
    for (int i = 0; written < bytes; ++i) {
        std::string rule;
        if (i % 50 == 0)
            rule += std::string("/* Section ") + std::to_string(i / 50) + " */" + nl;
        if (i % 97 == 0)
            rule += std::string("@media (max-width: 600px) {") + nl;
        rule += ".block-" + std::to_string(i) + " > a:hover, #item" + std::to_string(i) +
                " .title {" + nl;
        rule += std::string(indent) + "color: #3a7fc0;" + nl;
        rule += std::string(indent) + "margin: 0 auto 12px 4%;" + nl;
        rule += std::string(indent) + "font-family: \"DejaVu Sans\", sans-serif;" + nl;
        rule += std::string(indent) + "background: url(img/bg" + std::to_string(i % 7) +
                ".png) no-repeat !important;" + nl;
        rule += std::string("}") + nl;
        if (i % 97 == 0)
            rule += std::string("}") + nl;
        file.write(rule.data(), static_cast<qint64>(rule.size()));
        written += static_cast<qint64>(rule.size());
    }
    return path;
}

// A figure from /proc/self/status (or another process's), in KiB.
inline long StatusKiB(const char* key, const std::string& status = "/proc/self/status") {
    std::ifstream in(status);
    std::string line;
    const std::string prefix(key);
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return 0;
}

// Starts a new peak: what the process holds now, so the growth a document causes can be
// told from what Qt and the benchmark itself hold anyway.
inline long ResetPeakKiB() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKiB("VmRSS:");
}
