/*
 * Connects the active document's colour values to the Huewright colour tool. A value at the caret
 * goes to the tool and comes back through a callback that writes only if the text at that place is
 * unchanged. collectColours turns a document's values into a scheme, keeping both the collected
 * copy and the scheme as the tool closed. applySchemeChanges then pairs the two by name and, after
 * a question, writes the changed colours into that same document.
 */
#include "DocumentColourLoop.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/windows/ShowHuewright.h"
#include "documents/ColourMarks.h"
#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "documents/TfrmCSSEdit.h"
#include "platform/Product.h"
#include "platform/Prompter.h"

#include <QFileInfo>

namespace {

const QString kApplyTitle = QStringLiteral("Apply Scheme Changes");
const QString kCollectTitle = QStringLiteral("Collect Colours into Scheme");

QString documentName(const TfrmCSSEdit* document) {
    return QFileInfo(document->displayName()).fileName();
}

} // namespace

DocumentColourLoop::DocumentColourLoop(DocumentManager& documents, QWidget* window)
    : QObject(window), m_documents(documents), m_window(window) {}

// Null when no document is active or its editor is read-only; the commands that write to a
// document go through this.
TfrmCSSEdit* DocumentColourLoop::editableDocument() const {
    TfrmCSSEdit* document = m_documents.ActiveDocument();
    if (!document || document->tsmEdit()->isReadOnly())
        return nullptr;
    return document;
}

bool DocumentColourLoop::canEditColour() const {
    const TfrmCSSEdit* document = editableDocument();
    return document && document->colourMarks()->valueAtCaret().has_value();
}

void DocumentColourLoop::editColourAtCaret() {
    TfrmCSSEdit* document = editableDocument();
    const auto value = document ? document->colourMarks()->valueAtCaret() : std::nullopt;
    if (!value)
        return;
    const CssColourMatch match = *value;
    // The value's text as it is now, kept so the write-back can tell whether that place was edited
    // while the tool was open.
    const QByteArray original = document->colourMarks()->textOf(match);
    // The colour goes to the document the value came from, whichever is active by then;
    // a document closed or edited at that place meanwhile takes nothing.
    QPointer<TfrmCSSEdit> target = document;
    QWidget* window = m_window;
    HuewrightDocumentLink link;
    link.baseColor = match.colour;
    link.useInDocument = [target, match, original, window](TColor colour) {
        if (!target)
            return;
        // replaceValue returns false when the text at the match no longer equals original; the
        // person is told and the document is left as it is.
        if (!target->colourMarks()->replaceValue(match, original, colour))
            prompter().information(window, Product::kName,
                                   QStringLiteral("The colour value \"%1\" has changed in the "
                                                  "meantime, so the new colour was not written.")
                                       .arg(QString::fromUtf8(original)));
    };
    ShowHuewrightForDocument(m_window, Product::kName, link);
}

void DocumentColourLoop::collectColours() {
    TfrmCSSEdit* document = m_documents.ActiveDocument();
    if (!document)
        return;
    const QVector<CssColourUse> uses = document->colourMarks()->colourUses();
    if (uses.isEmpty()) {
        prompter().information(
            m_window, kCollectTitle,
            QStringLiteral("%1 holds no colour values to collect.").arg(documentName(document)));
        return;
    }
    QVector<SchemeEntry> entries;
    for (const CssColourUse& use : uses)
        entries.append({use.name, use.colour});
    // Both copies start equal before the tool opens, so if the result is not kept below,
    // schemeChanges finds nothing to apply.
    m_collectedFrom = document;
    m_collected = entries;
    m_scheme = entries;
    HuewrightDocumentLink link;
    link.baseColor = entries.first().color;
    link.scheme = entries;
    const QVector<SchemeEntry> closed = ShowHuewrightForDocument(m_window, Product::kName, link);
    // If the document was closed while the tool was open, the QPointer is null and the scheme as
    // closed is dropped.
    if (m_collectedFrom == document)
        m_scheme = closed;
}

bool DocumentColourLoop::canApplySchemeChanges() const {
    return m_collectedFrom && m_collectedFrom == editableDocument();
}

// Example: collected [a red, b blue], scheme as closed [b green, a red]: a matches slot 1 with the
// same colour, and b matches slot 0 and gives blue to green. Each slot serves one collected entry,
// so duplicate names pair up in order, and when two entries share an old colour the first change
// wins.
QHash<TColor, TColor> DocumentColourLoop::schemeChanges() const {
    QHash<TColor, TColor> changes;
    QVector<bool> used(m_scheme.size(), false);
    for (const SchemeEntry& before : m_collected) {
        for (int i = 0; i < m_scheme.size(); ++i) {
            if (used[i] || m_scheme[i].name != before.name)
                continue;
            used[i] = true;
            if (m_scheme[i].color != before.color && !changes.contains(before.color))
                changes.insert(before.color, m_scheme[i].color);
            break;
        }
    }
    return changes;
}

// Needs m_collectedFrom to be non-null; in this file it is called from applySchemeChanges after
// its check.
QString DocumentColourLoop::changeList(const QHash<TColor, TColor>& changes) const {
    QHash<TColor, int> places;
    // Counts every colour value in the document by colour, so each line shows how many places the
    // replacement will touch.
    for (const CssColourMatch& match : m_collectedFrom->colourMarks()->allValues())
        ++places[match.colour];
    QStringList lines;
    for (const SchemeEntry& before : m_collected) {
        const auto change = changes.constFind(before.color);
        if (change == changes.constEnd())
            continue;
        const int count = places.value(before.color);
        lines << QStringLiteral("%1: %2 \u2192 %3 (%4 %5)")
                     .arg(before.name, ColorToHashHex(before.color), ColorToHashHex(change.value()))
                     .arg(count)
                     .arg(count == 1 ? QStringLiteral("place") : QStringLiteral("places"));
    }
    return lines.join(u'\n');
}

void DocumentColourLoop::applySchemeChanges() {
    if (!canApplySchemeChanges())
        return;
    const QHash<TColor, TColor> changes = schemeChanges();
    const QString name = documentName(m_collectedFrom);
    if (changes.isEmpty()) {
        prompter().information(m_window, kApplyTitle,
                               QStringLiteral("No colour of the scheme collected from %1 has "
                                              "changed, so there is nothing to apply.")
                                   .arg(name));
        return;
    }
    const QString text =
        QStringLiteral("Replace these colours in %1?\n\n%2").arg(name, changeList(changes));
    // Any answer but Yes, including closing the box, leaves the document and both schemes
    // untouched.
    if (prompter().question(m_window, kApplyTitle, text, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Yes) != QMessageBox::Yes)
        return;
    m_collectedFrom->colourMarks()->replaceColours(changes);
    // Applied changes are the new starting point: applying again changes nothing more.
    m_collected = m_scheme;
}
