#include "SchemeColors.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/TColorScheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Names repeat in large schemes; a name met again shares the text read the first time.
// The table of names met is bounded, and starts afresh when full.
class SharedTexts {
public:
    QString operator()(QString&& text) {
        auto found = m_texts.constFind(text);
        if (found != m_texts.constEnd())
            return *found;
        if (m_texts.size() >= kMaxRemembered)
            m_texts.clear();
        m_texts.insert(text);
        return std::move(text);
    }

private:
    static constexpr qsizetype kMaxRemembered = 1 << 16;
    QSet<QString> m_texts;
};

// Builds the colour records as the scheme's two lists stream by, in whichever order they
// come, without holding either list.
class SchemeColorCollector {
public:
    void name(QString&& text) { at(m_names++).name = m_shared(std::move(text)); }
    void value(QString&& text) {
        THuewrightColor& record = at(m_values);
        try {
            record.color = StoredTextToColor(text);
        } catch (const HuewrightError& error) {
            if (m_firstBad < 0) {
                m_firstBad = m_values;
                m_error = error.message();
            }
        }
        ++m_values;
    }

    // The entries before the first colour text that cannot be read, with its message.
    ImportResult result() {
        ImportResult result;
        if (m_firstBad >= 0) {
            m_colors.resize(m_firstBad);
            result.error = m_error;
        }
        result.colors = std::move(m_colors);
        return result;
    }

private:
    THuewrightColor& at(qsizetype index) {
        if (index == m_colors.size())
            m_colors.append(THuewrightColor());
        return m_colors[index];
    }

    THuewrightColorList m_colors;
    SharedTexts m_shared;
    qsizetype m_names = 0;
    qsizetype m_values = 0;
    qsizetype m_firstBad = -1;
    QString m_error;
};

} // namespace

ImportResult ReadSchemeColors(const QString& path) {
    ImportResult failed;
    if (!QFileInfo(path).isFile()) {
        failed.error = QStringLiteral("File Not Found: %1").arg(QDir::toNativeSeparators(path));
        return failed;
    }
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    SchemeColorCollector collector;
    if (!ReadSchemeStream(
            bytes, [&](QString&& text) { collector.name(std::move(text)); },
            [&](QString&& text) { collector.value(std::move(text)); })) {
        failed.error = QStringLiteral("%1 is not a Huewright scheme file, or it is damaged.")
                           .arg(QDir::toNativeSeparators(path));
        return failed;
    }
    return collector.result();
}

FormatStatus SaveColorsAsScheme(const THuewrightColorList& colors, const QString& path) {
    TColorScheme scheme;
    scheme.SetFileName(path);
    for (const THuewrightColor& record : colors) {
        scheme.ColorNames().append(record.name);
        scheme.ColorValues().append(ColorToStoredText(record.color));
    }
    try {
        SaveSchemeFile(scheme);
    } catch (const HuewrightError& error) {
        return FormatStatus::failure(error.message());
    }
    return FormatStatus::success();
}
