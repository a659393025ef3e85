#pragma once

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QStringList>

#include "text/LineEndStyle.h"

class SyntaxLexer;
class TextFileFormat;

// The editor of a document window. It offers the operations the rest of the program
// uses, with offsets and lengths counted in characters, and it owns the document's
// bytes: encoding (UTF-8, else Latin-1), byte order mark and line ends are kept as
// found, so an unchanged document saves back byte for byte. The text is held as UTF-8
// whatever the file's encoding, so anything typed stays as typed until it is saved.
class SyntaxEditor : public QsciScintilla, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    static constexpr int StandardGutterWidth = 34;

    explicit SyntaxEditor(QWidget* parent = nullptr);
    ~SyntaxEditor() override;

    // Replaces the text with the file's bytes. On failure the editor is unchanged and
    // `error` says why.
    bool loadFromFile(const QString& path, QString* error);
    // True, with `error` saying why, for a path that exists but is no regular file (a
    // folder, a pipe, a device): only regular files are opened.
    static bool refusesToOpen(const QString& path, QString* error);
    // Writes the text through a temporary file; the old file survives a failed save.
    bool saveToFile(const QString& path, QString* error);
    // Replaces the whole text; counts as a load (not modified afterwards).
    void setDocumentText(const QString& text);

    // A load in pieces, as a DocumentLoader brings a file: begin (the text empties and
    // undo stops recording), append the bytes as they come, then finish with the format
    // the bytes were found in, or abandon to leave the editor empty.
    void beginLoad(qint64 size);
    // The sizes of beginLoad's largest requests, in their order, for a text of `size`.
    static QList<qint64> loadBufferSizes(qint64 size);
    void appendLoaded(const char* bytes, qint64 length);
    void finishLoad(const TextFileFormat& format, const QString& path);
    void abandonLoad();

    enum class Encoding { Utf8, Utf8WithBom, Latin1 };

    bool hasByteOrderMark() const { return m_byteOrderMark; }
    bool isLatin1() const { return m_latin1; }
    Encoding encoding() const;
    // How the next save writes the text.
    void setEncoding(Encoding encoding);
    // Reads the file again as `encoding`, whatever its bytes say; counts as a load.
    bool reloadAs(const QString& path, Encoding encoding, QString* error);
    // False when the text holds a character the document's encoding cannot store.
    bool encodingHoldsText() const;
    // The line ends the text uses now, a mix included.
    LineEndStyle lineEndStyle() const;
    // Makes every line end `mode`, as one step that Undo takes back.
    void convertLineEnds(EolMode mode);

    // Characters between byte positions `start` and `end`.
    long charactersBetween(long start, long end) const;

    int selectionStart() const;
    void setSelectionStart(int offset);
    int selectionLength() const;
    void setSelectionLength(int length);
    void replaceSelection(const QString& text);
    // Removes the selection, or the character after the caret when nothing is selected.
    void deleteSelectionOrNext();
    void blockIndent();
    void blockUnindent();

    int gutterWidth() const;
    // 0 hides the gutter; widths from 1 to 33 are refused, as the original control did.
    void setGutterWidth(int width);
    bool lineNumbersShown() const;
    void setLineNumbersShown(bool shown);
    bool wordWrap() const;
    void setWordWrap(bool on);
    // Moves the caret to a line counted from 1, keeping its column as far as it can.
    void setCaretLine(int line);

    // Switches the highlighting between style sheet and HTML by the document's name.
    void setHighlightingFor(const QString& name);
    SyntaxLexer* syntaxLexer() const { return m_lexer; }

    // Commands offered above the standard ones in the context menu, while enabled.
    void setContextActions(const QList<class QAction*>& actions) { m_contextActions = actions; }

    // The title printed in the page header.
    void setPrintTitle(const QString& title) { m_printTitle = title; }
    QString printTitle() const { return m_printTitle; }
    // Prints the whole text on `printer` (the current printer when null), no dialog.
    bool printDocument(class QPrinter* printer = nullptr);

signals:
    void keyUp();
    void mouseDown();
    void mouseUp();
    void entered();
    void clicked();
    void filesDropped(const QStringList& paths, const QPoint& point);
    // The context menu is about to open with the caret at the place clicked: commands that
    // depend on the caret's place update their state now.
    void contextMenuOpening();
    // The whole text was replaced by a load, a reload or a new text, with no change
    // notices on the way.
    void textLoaded();

protected:
    // Copies and drags carry the selection as Rich Text too, highlighting included.
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int bytePosition(int characterOffset) const;
    int characterOffset(int bytePosition) const;
    void markLoaded();
    void fitGutter();
    // Says where the caret went (cursorPositionChanged), the column counted on the bytes.
    void reportCaret();
    QByteArray rangeAsRtf(long start, long end) const;
    // Text-change notifications go out only while an assistive client can use them.
    void applyChangeEventMask();
    void accessibilityActiveChanged(bool active) override;
    void adoptLineEnds();

    void holdAsUtf8();

    SyntaxLexer* m_lexer;
    bool m_byteOrderMark = false;
    bool m_latin1 = false;
    QString m_printTitle;
    QList<class QAction*> m_contextActions;
    int m_gutterWidth = StandardGutterWidth;
    long m_reportedCaret = -1;
    int m_gutterDigits = 0;
    int m_numbersWidth = 0;
};

// The local files among dropped data, in order.
QStringList droppedLocalFiles(const class QMimeData* data);
