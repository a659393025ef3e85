#pragma once

#include "text/LineCounter.h"
#include "text/TextFileFormat.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class HeapReserve;

class SyntaxEditor;

// Brings a file's bytes into an editor: all at once (loadAll), or a slice at a time from
// the event loop (start), so that while a large file comes in the window keeps answering,
// repaints and shows how far the load has come, and the load can be cancelled. The bytes
// go straight into the editor's buffer with no whole-file copy and no detour through
// QString; their encoding is judged as they pass, by TextFileFormat. A sliced load reads
// the file twice: first to count its lines, so the editor's memory for them and for the
// text is ready before the text comes.
class DocumentLoader : public QObject {
    Q_OBJECT
public:
    DocumentLoader(SyntaxEditor* editor, QString path, QObject* parent = nullptr);
    ~DocumentLoader() override;

    // Opens the file without touching the editor; false, with `error` saying why, when it
    // cannot be opened.
    bool open(QString* error);
    bool isOpen() const { return m_file.isOpen(); }
    // The size of the opened file in bytes.
    qint64 size() const { return m_file.size(); }

    // Reads the whole opened file now. After a read error the editor is left empty.
    bool loadAll(QString* error);
    // Reads the opened file in slices from the event loop. The editor is read-only until
    // finished; failed and cancelled leave it empty.
    void start();
    void cancel();
    bool isRunning() const { return m_running; }
    // How much of the file is in, from 0 to 100.
    int percent() const;

signals:
    void progressed(int percent);
    void finished();
    void failed(const QString& error);
    void cancelled();

private:
    // A load counts the file's lines, readies the editor's table of line starts for them,
    // makes the editor's memory ready, then reads the text into it.
    enum class Phase { Counting, ReservingLines, Preparing, Reading };

    // Reads the next piece of the file into m_buffer and returns its size; -1, with `error`
    // saying why, at a read error.
    qint64 readNext(QString* error);
    // Appends the next piece of the file; false, with `error` saying why, at a read error.
    bool readPiece(QString* error);
    // Counts lines for a slice; false, with `error` saying why, at a read error.
    bool countLines(QString* error);
    // Readies the editor's table of line starts for the lines counted, a slice at a time.
    void reserveLines();
    // The memory's reserve, less what the editor holds already and gives back as it takes
    // its large blocks.
    void makeReserve(qint64 heldByEditor);
    // Takes out the line end reserveLines left in, once text follows it.
    void dropSpareLineEnd();
    // Readies the editor's memory a slice at a time; true once the editor has it.
    bool prepareMemory();
    void runSlice();
    void finish();
    void stop();

    SyntaxEditor* m_editor;
    QString m_path;
    QFile m_file;
    TextFileFormat m_format;
    QByteArray m_buffer; // the piece of the file read last
    Phase m_phase = Phase::Counting;
    LineCounter m_lines;
    qint64 m_counted = 0;
    qint64 m_lineEndsIn = 0; // put in while the line table is readied
    qint64 m_done = 0;
    bool m_spareLineEnd = false; // the line end that keeps the line table's size is in
    QTimer m_slices;
    bool m_running = false;
    bool m_wasReadOnly = false;
    // Memory made ready for the editor in the first slices; gone once the editor has it.
    std::unique_ptr<HeapReserve> m_reserve;
    qint64 m_reserveSize = 0;
};
