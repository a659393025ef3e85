#include "HeapReserve.h"

#include <QElapsedTimer>

#include <algorithm>
#include <climits>
#include <cstdlib>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define RF_HEAP_RESERVE 1
#endif

namespace {

#ifdef RF_HEAP_RESERVE
// Put back once the editor has its buffers. Once set by hand, the C library no longer
// raises its mapping threshold when a large block is freed, as it would by itself; the
// values it would reach are set instead. Otherwise every large block, such as the layout
// of a minified line that the editor makes anew at each keystroke, would get a fresh
// mapping whose every page faults in again.
constexpr int kDefaultMmapMax = 65536;
constexpr int kSettledMmapThreshold = 32 << 20;
constexpr int kSettledTrimThreshold = 2 * kSettledMmapThreshold;
// Pages touched between looks at the clock.
constexpr qint64 kTouchStep = 256 << 10;

// Large blocks normally get mappings of their own, fresh on every request and unmapped on
// release; from the heap instead, a released block stays where the next request finds it.
void keepLargeBlocksInHeap(bool keep) {
    mallopt(M_MMAP_MAX, keep ? 0 : kDefaultMmapMax);
    if (!keep)
        mallopt(M_MMAP_THRESHOLD, kSettledMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, keep ? INT_MAX : kSettledTrimThreshold);
}

// Asks for the block to be backed by large pages where the system offers them on request:
// one fault then readies two megabytes instead of four kilobytes.
void preferLargePages(char* data, qint64 size) {
#ifdef MADV_HUGEPAGE
    constexpr quintptr kLargePage = 2 << 20;
    const quintptr start = (reinterpret_cast<quintptr>(data) + kLargePage - 1) & ~(kLargePage - 1);
    const quintptr end = (reinterpret_cast<quintptr>(data) + quintptr(size)) & ~(kLargePage - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}
#endif

} // namespace

HeapReserve::HeapReserve(const QList<qint64>& blocks, qint64 heldByEditor) {
    for (const qint64 bytes : blocks)
        m_size += bytes;
    m_heldByEditor = std::clamp<qint64>(heldByEditor, 0, m_size);
#ifdef RF_HEAP_RESERVE
    keepLargeBlocksInHeap(true);
    for (const qint64 bytes : blocks) {
        auto* data = static_cast<char*>(std::malloc(static_cast<std::size_t>(bytes)));
        if (!data) {
            release();
            break;
        }
        preferLargePages(data, bytes);
        m_blocks.append({data, bytes});
    }
#endif
    if (m_blocks.isEmpty())
        m_prepared = readied();
}

HeapReserve::~HeapReserve() {
    if (!m_blocks.isEmpty()) {
        release();
        returnFreedMemory();
    }
}

bool HeapReserve::prepare(qint64 milliseconds) {
#ifdef RF_HEAP_RESERVE
    QElapsedTimer clock;
    clock.start();
    const qint64 page = sysconf(_SC_PAGESIZE);
    // m_prepared counts through the blocks one after the other.
    while (!m_blocks.isEmpty() && m_prepared < readied() && clock.elapsed() < milliseconds) {
        qint64 start = 0;
        for (const Block& block : std::as_const(m_blocks)) {
            if (m_prepared < start + block.size) {
                const qint64 from = m_prepared - start;
                const qint64 to = std::min({block.size, from + kTouchStep, readied() - start});
                for (qint64 at = from; at < to; at += page)
                    static_cast<volatile char*>(block.data)[at] = 0;
                m_prepared = start + to;
                break;
            }
            start += block.size;
        }
    }
#else
    Q_UNUSED(milliseconds);
#endif
    return m_prepared >= readied();
}

void HeapReserve::handOver(const std::function<void()>& allocate) {
    if (m_blocks.isEmpty()) {
        allocate();
        return;
    }
    for (const Block& block : std::as_const(m_blocks))
        std::free(block.data);
    m_blocks.clear();
    allocate();
    release();
}

void HeapReserve::release() {
#ifdef RF_HEAP_RESERVE
    for (const Block& block : std::as_const(m_blocks))
        std::free(block.data);
    m_blocks.clear();
    keepLargeBlocksInHeap(false);
#endif
}

void HeapReserve::returnFreedMemory() {
#ifdef RF_HEAP_RESERVE
    malloc_trim(0);
#endif
}
