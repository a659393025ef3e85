#pragma once

#include "css/CssColourValues.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <optional>

class QWidget;
class SyntaxEditor;

// Marks each colour value on the lines in view with its own colour, and finds and rewrites
// the value at a place. What counts as a value is what the lexer styled as one, so a view
// in the middle of a large file needs no pass over the text above it. Ctrl+click on a
// value asks for it to be edited.
class ColourMarks : public QObject {
    Q_OBJECT
public:
    // Indicator numbers of their own, above those the editor and the find bar use: a bar
    // in the value's colour under it, a light wash of it behind, and a grey frame around it,
    // so white shows too.
    static constexpr int kIndicator = 20;
    static constexpr int kFrameIndicator = 21;
    static constexpr int kWashIndicator = 22;

    explicit ColourMarks(SyntaxEditor* editor);

    // Marks the lines in view now (otherwise shortly after a scroll or a change).
    void refresh();
    // The colour the mark at byte `position` shows, or clNone where there is none.
    TColor markAt(int position) const;

    // The colour value at byte `position` (its first byte up to its last), if any.
    std::optional<CssColourMatch> valueAt(int position) const;
    std::optional<CssColourMatch> valueAtCaret() const;
    QByteArray textOf(const CssColourMatch& match) const;
    // Writes `colour` over the value `match`, in the value's own notation, as one step that
    // Undo takes back. Changes nothing and returns false when the text there is no longer
    // `original` (edited or gone meanwhile) or the editor is read-only.
    bool replaceValue(const CssColourMatch& match, const QByteArray& original, TColor colour);
    // Every value of the whole text whose colour is a key of `changes` becomes the colour
    // it maps to, each in its own notation, as one undo step. Returns how many changed.
    int replaceColours(const QHash<TColor, TColor>& changes);

    // The whole text's colour values and their first uses, as the document kind reads them.
    QVector<CssColourMatch> allValues() const;
    QVector<CssColourUse> colourUses() const;

signals:
    // Ctrl+click on the value starting at byte `position`.
    void editColourRequested(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVector<CssColourMatch> valuesIn(int start, int end) const;
    QByteArrayView wholeText() const;
    CssTextKind documentKind() const;

    SyntaxEditor* m_editor;
    QWidget* m_viewport = nullptr;
    QTimer m_refresh;
    int m_markedStart = 0;
    int m_markedEnd = 0;
};
