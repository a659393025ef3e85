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

    TQuilloHuewrightSettings& Settings() const { return m_settings; }
    // Tells this session apart from earlier ones in drags.
    quint64 Id() const { return m_id; }

    // --- Base colour ----------------------------------------------------------------------
    TColor BaseColor() const { return m_base; }
    // Makes `color` the base colour: system colours resolved, snapped to web-safe when
    // WebSafeSnapTo is on. clNone is refused (nothing changes). No history entry.
    void SetBaseColor(TColor color);
    // SetBaseColor, then the new base colour into the history: the sources that keep a
    // trail (palette, picker, drops on a swatch, "Set as Base Color").
    void SetBaseColorWithHistory(TColor color);
    // True while the base colour or the history is being changed: windows ignore the change
    // notices of their own controls then, so updating a control never feeds back.
    bool Busy() const { return m_busy; }
    // False until the main window's first activation has finished.
    bool Ready() const { return m_ready; }
    void SetReady() { m_ready = true; }

    bool CanLighten() const;
    bool CanDarken() const;
    bool CanSaturate() const;
    bool CanDesaturate() const;
    bool CanMakeWebSafe() const;
    void Lighten();
    void Darken();
    void Saturate();
    void Desaturate();
    void MakeWebSafe();
    // A palette cell among 0..214 (never the last), no history entry.
    void RandomColor();
    // Replaces the random numbers (tests): returns a number in 0..bound-1.
    void SetRandomSource(std::function<int(int bound)> source);

    bool SnapToWebSafe() const;
    // Flips WebSafeSnapTo; the base colour stays until the next change.
    void ToggleSnap();

    // --- History -------------------------------------------------------------------------
    const QStringList& History() const { return m_history; }
    // The Undo and Redo position in the history.
    int HistoryPosition() const { return m_historyPosition; }
    // Appends `text` (the colour's hash-hex form unless given) unless it repeats the last
    // entry; the last entry becomes the current one.
    void AddToHistory(TColor color, const QString& text = QString());
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    // The entry becomes the base colour; the Undo position stays.
    void SelectHistory(int index);
    // Empties the history, then adds the base colour.
    void ClearHistory();

    // --- Scheme entries -------------------------------------------------------------------
    const QVector<SchemeEntry>& Entries() const { return m_entries; }
    int EntryCount() const { return int(m_entries.size()); }
    const SchemeEntry& Entry(int row) const { return m_entries.at(row); }
    // Appends `color` named by its hash-hex form, marks the scheme modified and adds the
    // colour to the history.
    void AddToScheme(TColor color);
    // Inserts before `row` (at the end when out of range); marks modified.
    void InsertEntry(int row, const SchemeEntry& entry);
    // Moves the entry at `from` before the entry at `before` (to the end when `before` is
    // past the last); marks modified.
    void MoveEntry(int from, int before);
    // Removes the rows (any order, repeats ignored); marks modified.
    void RemoveEntries(const QList<int>& rows);
    void RenameEntry(int row, const QString& name);
    void SetEntryColor(int row, TColor color);
    // Snaps each row's colour; a changed entry named "#..." (longer than one character)
    // takes its new hash-hex form. Marks modified only when something changed; returns
    // whether it did.
    bool MakeEntriesWebSafe(const QList<int>& rows);
    // A colour dropped on the scheme list, on entry `row` or below the entries (-1). An
    // entry of this session's own list moves before `row` (to the end below the entries);
    // any other colour is inserted before `row`, or appended with AddToScheme. Counts
    // towards hiding the drag hint.
    void DropOnScheme(const ColorDrag& drag, int row);
    // The hash-hex form of every entry, each followed by CR LF.
    QString AllHexColorsText() const;

    // Batch append for importers: entries collect without any notice until EndBatch, which
    // announces them at once. The caller then calls SetModified(true).
    void BeginBatch();
    void AppendEntry(const QString& name, TColor color);
    void EndBatch();

    // --- The scheme file ------------------------------------------------------------------
    const TColorScheme& Scheme() const { return m_scheme; }
    QString FileName() const { return m_scheme.FileName(); }
    bool Untitled() const { return m_scheme.Untitled(); }
    bool Modified() const { return m_scheme.Modified(); }
    void SetModified(bool modified);
    // "Quillmoor Huewright Version 3.0 - [Untitled]" or " - " and the path.
    QString Caption() const;
    // "Untitled New", "Not Saved" or "Saved".
    QString ModifiedPaneText() const;
    // True when the modified pane shows its "unsaved" glyph.
    bool ShowsUnsaved() const { return Modified(); }

    // Empties the scheme and starts a new untitled one.
    void NewScheme();
    enum class OpenResult { Opened, NotFound, Unreadable };
    // Reads the scheme file; on success its entries replace the scheme's, its first colour
    // becomes the base colour and the only history entry, and the path goes to the recent
    // list. A file that is missing or not a scheme changes nothing. A colour text that
    // cannot be read raises HuewrightError before anything changes.
    OpenResult OpenScheme(const QString& path);
    // Writes the entries to FileName. Raises HuewrightError when the file cannot be written;
    // the scheme then stays modified.
    void SaveScheme();
    // Saves under `path`; when that fails the previous file name comes back, so the caption
    // and the next Save still name the file that was really kept, and the error is raised.
    void SaveSchemeAs(const QString& path);

    TMRUList& RecentList() { return m_recent; }

    // --- The wheel, for the export ----------------------------------------------------------
    WheelSegments Wheel() const;
    QString WheelColorsText() const;

    // --- The mixer's blend, for the export ----------------------------------------------------
    // The colour mixer registers its blend list here when it is first made; the export offers
    // its "Color Mixer" group only while one is registered. An empty provider unregisters.
    void SetMixerColorsProvider(std::function<QVector<TColor>()> provider);
    bool HasMixerColors() const { return bool(m_mixerColors); }
    // The mixer's current blend list, empty when no mixer is registered.
    QVector<TColor> MixerColors() const;

    // --- The colour drag under way -----------------------------------------------------------
    // Set by every drag source when its drag starts, cleared when it ends; secondary windows
    // read it. Drop targets read the drag's own data, never this.
    const ColorDrag& CurrentDrag() const { return m_drag; }
    TColor DragColor() const { return m_drag.color; }
    void BeginDrag(const ColorDrag& drag);
    void EndDrag();

    // --- The drag hint below the scheme list ---------------------------------------------------
    bool DragHintShown() const { return m_dragHintShown; }
    int DragHintCounter() const { return m_dragHintCounter; }
    // Shown when ShowDragNotice is on (first activation).
    void ShowDragHintIfWanted();
    // A colour was dropped on the scheme list: the hint goes after the second drop.
    void CountSchemeDrop();
    // The user double-clicked a drag hint: it goes at once and stays gone.
    void DismissDragHint();

    // --- Settings and closing ----------------------------------------------------------------
    // Announces settings changed from outside (the options dialog), so the windows re-read
    // the snap state, the drag hint, the base colour panel and the scheme list's modes.
    void NotifySettingsChanged();
    // Keeps the scheme's file and the base colour for the next start (before saving them).
    void StoreLastState();
    // The main window is closing: secondary windows close with it.
    void NotifyClosing();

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
