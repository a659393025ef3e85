#pragma once

#include "ColorDragData.h"
#include "ColorWheel.h"
#include "TColor.h"
#include "TColorScheme.h"
#include "TMRUList.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct TQuilloHuewrightSettings;

// One named colour of the working scheme.
struct SchemeEntry {
    QString name;
    TColor color = clBlack;

    friend bool operator==(const SchemeEntry& a, const SchemeEntry& b) {
        return a.name == b.name && a.color == b.color;
    }
};

// The colour tool's state and rules, without any window: the base colour and its history,
// the scheme's entries, its file and modified state, the recent list, the current colour
// drag and the drag hint. The main window shows it; the secondary windows (mixer, photo
// palette, import, export, preview, report, capture, options) are given this object and
// need nothing else. Every change is announced by a signal; nothing here asks a person.
class HuewrightSession : public QObject {
    Q_OBJECT
public:
    // `settings` outlives the session (it lives for the program).
    explicit HuewrightSession(TQuilloHuewrightSettings& settings, QObject* parent = nullptr);
    ~HuewrightSession() override;

    TQuilloHuewrightSettings& settings() const { return m_settings; }
    // Tells this session apart from earlier ones in drags.
    quint64 id() const { return m_id; }

    // --- Base colour ----------------------------------------------------------------------
    TColor baseColor() const { return m_base; }
    // Makes `color` the base colour: system colours resolved, snapped to web-safe when
    // WebSafeSnapTo is on. clNone is refused (nothing changes). No history entry.
    void SetBaseColor(TColor color);
    // SetBaseColor, then the new base colour into the history: the sources that keep a
    // trail (palette, picker, drops on a swatch, "Set as Base Color").
    void setBaseColorWithHistory(TColor color);
    // True while the base colour or the history is being changed: windows ignore the change
    // notices of their own controls then, so updating a control never feeds back.
    bool busy() const { return m_busy; }
    // False until the main window's first activation has finished.
    bool ready() const { return m_ready; }
    void setReady() { m_ready = true; }

    bool canLighten() const;
    bool canDarken() const;
    bool canSaturate() const;
    bool canDesaturate() const;
    bool canMakeWebSafe() const;
    void lighten();
    void darken();
    void saturate();
    void desaturate();
    void makeWebSafe();
    // A palette cell among 0..214 (never the last), no history entry.
    void randomColor();
    // Replaces the random numbers (tests): returns a number in 0..bound-1.
    void setRandomSource(std::function<int(int bound)> source);

    bool SnapToWebSafe() const;
    // Flips WebSafeSnapTo; the base colour stays until the next change.
    void toggleSnap();

    // --- History -------------------------------------------------------------------------
    const QStringList& history() const { return m_history; }
    // The Undo and Redo position in the history.
    int historyPosition() const { return m_historyPosition; }
    // Appends `text` (the colour's hash-hex form unless given) unless it repeats the last
    // entry; the last entry becomes the current one.
    void AddToHistory(TColor color, const QString& text = QString());
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // The entry becomes the base colour; the Undo position stays.
    void selectHistory(int index);
    // Empties the history, then adds the base colour.
    void clearHistory();

    // --- Scheme entries -------------------------------------------------------------------
    const QVector<SchemeEntry>& entries() const { return m_entries; }
    int entryCount() const { return int(m_entries.size()); }
    const SchemeEntry& entry(int row) const { return m_entries.at(row); }
    // Appends `color` named by its hash-hex form, marks the scheme modified and adds the
    // colour to the history.
    void AddToScheme(TColor color);
    // Inserts before `row` (at the end when out of range); marks modified.
    void insertEntry(int row, const SchemeEntry& entry);
    // Moves the entry at `from` before the entry at `before` (to the end when `before` is
    // past the last); marks modified.
    void moveEntry(int from, int before);
    // Removes the rows (any order, repeats ignored); marks modified.
    void removeEntries(const QList<int>& rows);
    void renameEntry(int row, const QString& name);
    void setEntryColor(int row, TColor color);
    // Snaps each row's colour; a changed entry named "#..." (longer than one character)
    // takes its new hash-hex form. Marks modified only when something changed; returns
    // whether it did.
    bool makeEntriesWebSafe(const QList<int>& rows);
    // A colour dropped on the scheme list, on entry `row` or below the entries (-1). An
    // entry of this session's own list moves before `row` (to the end below the entries);
    // any other colour is inserted before `row`, or appended with AddToScheme. Counts
    // towards hiding the drag hint.
    void dropOnScheme(const ColorDrag& drag, int row);
    // The hash-hex form of every entry, each followed by CR LF.
    QString allHexColorsText() const;

    // Batch append for importers: entries collect without any notice until EndBatch, which
    // announces them at once. The caller then calls SetModified(true).
    void beginBatch();
    void appendEntry(const QString& name, TColor color);
    void endBatch();

    // --- The scheme file ------------------------------------------------------------------
    const TColorScheme& scheme() const { return m_scheme; }
    QString FileName() const { return m_scheme.FileName(); }
    bool Untitled() const { return m_scheme.Untitled(); }
    bool Modified() const { return m_scheme.Modified(); }
    void SetModified(bool modified);
    // "Quillmoor Huewright Version 3.0 - [Untitled]" or " - " and the path.
    QString caption() const;
    // "Untitled New", "Not Saved" or "Saved".
    QString modifiedPaneText() const;
    // True when the modified pane shows its "unsaved" glyph.
    bool showsUnsaved() const { return Modified(); }

    // Empties the scheme and starts a new untitled one.
    void newScheme();
    enum class OpenResult { Opened, NotFound, Unreadable };
    // Reads the scheme file; on success its entries replace the scheme's, its first colour
    // becomes the base colour and the only history entry, and the path goes to the recent
    // list. A file that is missing or not a scheme changes nothing. A colour text that
    // cannot be read raises HuewrightError before anything changes.
    OpenResult openScheme(const QString& path);
    // Writes the entries to FileName. Raises HuewrightError when the file cannot be written;
    // the scheme then stays modified.
    void saveScheme();
    // Saves under `path`; when that fails the previous file name comes back, so the caption
    // and the next Save still name the file that was really kept, and the error is raised.
    void saveSchemeAs(const QString& path);

    TMRUList& recentList() { return m_recent; }

    // --- The wheel, for the export ----------------------------------------------------------
    WheelSegments wheel() const;
    QString WheelColorsText() const;

    // --- The mixer's blend, for the export ----------------------------------------------------
    // The colour mixer registers its blend list here when it is first made; the export offers
    // its "Color Mixer" group only while one is registered. An empty provider unregisters.
    void setMixerColorsProvider(std::function<QVector<TColor>()> provider);
    bool hasMixerColors() const { return bool(m_mixerColors); }
    // The mixer's current blend list, empty when no mixer is registered.
    QVector<TColor> mixerColors() const;

    // --- The colour drag under way -----------------------------------------------------------
    // Set by every drag source when its drag starts, cleared when it ends; secondary windows
    // read it. Drop targets read the drag's own data, never this.
    const ColorDrag& currentDrag() const { return m_drag; }
    TColor dragColor() const { return m_drag.color; }
    void beginDrag(const ColorDrag& drag);
    void endDrag();

    // --- The drag hint below the scheme list ---------------------------------------------------
    bool dragHintShown() const { return m_dragHintShown; }
    int dragHintCounter() const { return m_dragHintCounter; }
    // Shown when ShowDragNotice is on (first activation).
    void showDragHintIfWanted();
    // A colour was dropped on the scheme list: the hint goes after the second drop.
    void countSchemeDrop();
    // The user double-clicked a drag hint: it goes at once and stays gone.
    void dismissDragHint();

    // --- Settings and closing ----------------------------------------------------------------
    // Announces settings changed from outside (the options dialog), so the windows re-read
    // the snap state, the drag hint, the base colour panel and the scheme list's modes.
    void notifySettingsChanged();
    // Keeps the scheme's file and the base colour for the next start (before saving them).
    void storeLastState();
    // The main window is closing: secondary windows close with it.
    void notifyClosing();

signals:
    void baseColorChanged(TColor color);
    void historyChanged();
    void historyPositionChanged(int position);
    // The scheme's entries, in the order an item model needs them.
    void entriesAboutToBeReset();
    void entriesReset();
    void entriesAboutToBeInserted(int first, int last);
    void entriesInserted();
    void entryAboutToMove(int from, int before);
    void entryMoved();
    void entryChanged(int row);
    // FileName, Untitled or Modified changed: caption and modified pane.
    void schemeStateChanged();
    // A scheme was opened or a new one started.
    void schemeReplaced();
    void snapChanged(bool on);
    void dragHintChanged(bool shown);
    void settingsChanged();
    void closing();

private:
    // Sets the busy flag for its lifetime, restoring the previous value.
    class BusyScope;

    void markModified();
    void replaceEntries(QVector<SchemeEntry> entries);
    void setDragHint(bool shown);

    TQuilloHuewrightSettings& m_settings;
    quint64 m_id;
    TColor m_base = clBlack;
    bool m_busy = false;
    bool m_ready = false;
    // The history box's entries, and the position of the hidden list that Undo and Redo move.
    QStringList m_history;
    int m_historyPosition = -1;
    QVector<SchemeEntry> m_entries;
    QVector<SchemeEntry> m_batch;
    bool m_inBatch = false;
    TColorScheme m_scheme;
    TMRUList m_recent;
    ColorDrag m_drag;
    bool m_dragHintShown = false;
    int m_dragHintCounter = 0;
    std::function<int(int)> m_random;
    std::function<QVector<TColor>()> m_mixerColors;
};

// Any colour as the tool keeps it: system colours resolved, the top byte dropped.
TColor ToolColor(TColor color);
