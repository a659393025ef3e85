#pragma once

#include "css/CssAnalysis.h"

#include <QObject>
#include <QTimer>

#include <functional>

class SyntaxEditor;

// Style sheet help for one document editor: completion as the user types (or when asked),
// and checking a moment after each change, marking the problems in the text with
// squiggles. Large documents are checked on a worker thread, so typing never waits for
// the check. Works on whole style sheets and on the <style> blocks of pages.
class CssAssistant : public QObject {
    Q_OBJECT
public:
    static constexpr int CheckDelayMs = 400;
    // Documents larger than this are checked away from the window's thread.
    static constexpr qsizetype BackgroundBytes = 256 * 1024;
    // Marks beyond this many are listed but not drawn, so a broken 5 MB sheet stays quick.
    static constexpr int MaxMarks = 5000;
    // Larger documents are neither checked nor outlined: a check works on a copy of the
    // text, and its outline holds every rule again, so for a 50 MB file the two would
    // need more memory than the text itself and seconds of work after every change.
    static constexpr qsizetype MaxCheckedBytes = 16 << 20;

    explicit CssAssistant(SyntaxEditor* editor, QObject* parent = nullptr);

    // The names (classes, IDs, custom properties) of the other open documents.
    void setNamesProvider(std::function<CssNames()> provider) { m_names = std::move(provider); }

    // Shows the completion list for the caret. `asked`: the user asked for it, so it also
    // opens before anything is typed. False when there is nothing to offer.
    bool showCompletions(bool asked);
    // The words of the list shown last.
    const QStringList& shownCompletions() const { return m_shown; }

    // The latest analysis of the document, and whether it is still being made.
    const CssAnalysis& analysis() const { return m_analysis; }
    bool analysing() const { return m_pending; }
    // Checks now, on this thread, and applies the result (for tests and at once on load).
    void analyseNow();
    // Checks after the usual pause.
    void scheduleAnalysis();
    // Checks now: a text that has just come in whole gets no pause for typing, and a large
    // one is checked on a worker beside the first drawing of it.
    void analyseSoon();
    // While suspended (the document's text is still coming in) nothing is checked and a
    // check under way is dropped; resuming checks the whole text at once.
    void setSuspended(bool suspended);
    // True when the last check found the document over MaxCheckedBytes and left it out.
    bool tooLarge() const { return m_tooLarge; }
    bool isPage() const;
    SyntaxEditor* editor() const { return m_editor; }
    // Selects the text of the problem and gives the editor the focus.
    void showProblem(int index);

signals:
    // A new analysis was applied (marks, outline and names).
    void analysed();

private:
    void startAnalysis();
    void apply(quint64 generation, CssAnalysis analysis);
    void markProblems();
    void charAdded(int character);
    void listActivated(int id, const QString& text);
    QByteArrayView documentBytes() const;

    SyntaxEditor* m_editor;
    QTimer m_checkTimer;
    QTimer m_completionTimer;
    std::function<CssNames()> m_names;
    CssAnalysis m_analysis;
    quint64 m_generation = 0;
    bool m_pending = false;
    bool m_suspended = false;
    bool m_tooLarge = false;
    int m_errorIndicator = -1;
    int m_warningIndicator = -1;
    int m_typed = 0; // the character that started the pending completion
    QStringList m_shown;
};
