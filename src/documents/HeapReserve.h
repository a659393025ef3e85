#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>

// Memory for a large document, made ready a slice at a time before the editor asks for it.
//
// The editor takes the buffers for a document's text and styles in one request each and
// clears every byte of them at once. On a virtual machine the first touch of each fresh
// page can cost tens of microseconds, so for a 50 MB file that one request held the window
// for most of a second. A reserve asks the C library for blocks of the same sizes, in the
// same order, touches their pages a slice at a time from the event loop, and gives them
// back just before the editor's requests. The heap picks the best-fitting free block for
// a request, so requests of the same sizes made from the same heap land where the reserve
// was and find pages that are already there. One block the size of both would not do:
// memory a closed document left free (and returned to the system) can fit a single
// request better than it, and would then be touched afresh.
//
// Where the C library offers no such control the reserve is ready at once and the editor
// allocates as it always did; the result is the same either way, only the pauses differ.
class HeapReserve {
public:
    // `blocks`: the sizes of the requests to come, in their order. `heldByEditor`: what the
    // editor holds already and gives back as it takes the blocks; that much at the end is
    // left for the editor's own first touch, so the old and the new are never both in
    // memory.
    explicit HeapReserve(const QList<qint64>& blocks, qint64 heldByEditor = 0);
    ~HeapReserve();
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;

    // Touches pages for about `milliseconds`; true once every page to be made ready is.
    bool prepare(qint64 milliseconds);
    // How many bytes are ready, up to readied().
    qint64 prepared() const { return m_prepared; }
    qint64 readied() const { return m_size - m_heldByEditor; }
    qint64 size() const { return m_size; }
    // Gives the pages back and runs `allocate`, whose large requests then reuse them.
    void handOver(const std::function<void()>& allocate);

    // Returns to the system the pages a closed large document leaves free in the middle
    // of the heap, where they would otherwise stay with the process.
    static void returnFreedMemory();

private:
    void release();

    struct Block {
        char* data;
        qint64 size;
    };
    QList<Block> m_blocks;
    qint64 m_size = 0;
    qint64 m_heldByEditor = 0;
    qint64 m_prepared = 0;
};
