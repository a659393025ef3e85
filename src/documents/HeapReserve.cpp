#include "HeapReserve.h"

#include <QElapsedTimer>

#include <algorithm>
#include <climits>
#include <cstdlib>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <unistd.h>
#define RF_HEAP_RESERVE 1
#endif

namespace {

#ifdef RF_HEAP_RESERVE
// The C library's own defaults, put back once the editor has its buffers.
constexpr int kDefaultMmapMax = 65536;
constexpr int kDefaultTrimThreshold = 128 * 1024;
// Pages touched between looks at the clock.
constexpr qint64 kTouchStep = 256 << 10;

// Large blocks normally get mappings of their own, fresh on every request and unmapped on
// release; from the heap instead, a released block stays where the next request finds it.
void keepLargeBlocksInHeap(bool keep) {
    mallopt(M_MMAP_MAX, keep ? 0 : kDefaultMmapMax);
    mallopt(M_TRIM_THRESHOLD, keep ? INT_MAX : kDefaultTrimThreshold);
}
#endif

} // namespace

HeapReserve::HeapReserve(qint64 bytes) : m_size(bytes) {
#ifdef RF_HEAP_RESERVE
    keepLargeBlocksInHeap(true);
    m_block = static_cast<char*>(std::malloc(static_cast<std::size_t>(bytes)));
    if (!m_block)
        keepLargeBlocksInHeap(false);
#endif
    if (!m_block)
        m_prepared = m_size;
}

HeapReserve::~HeapReserve() {
    if (m_block) {
        release();
        returnFreedMemory();
    }
}

bool HeapReserve::prepare(qint64 milliseconds) {
#ifdef RF_HEAP_RESERVE
    QElapsedTimer clock;
    clock.start();
    const qint64 page = sysconf(_SC_PAGESIZE);
    while (m_block && m_prepared < m_size && clock.elapsed() < milliseconds) {
        const qint64 end = std::min(m_size, m_prepared + kTouchStep);
        for (qint64 at = m_prepared; at < end; at += page)
            static_cast<volatile char*>(m_block)[at] = 0;
        m_prepared = end;
    }
#else
    Q_UNUSED(milliseconds);
#endif
    return m_prepared >= m_size;
}

void HeapReserve::handOver(const std::function<void()>& allocate) {
    if (!m_block) {
        allocate();
        return;
    }
    std::free(m_block);
    m_block = nullptr;
    allocate();
    release();
}

void HeapReserve::release() {
#ifdef RF_HEAP_RESERVE
    std::free(m_block);
    m_block = nullptr;
    keepLargeBlocksInHeap(false);
#endif
}

void HeapReserve::returnFreedMemory() {
#ifdef RF_HEAP_RESERVE
    malloc_trim(0);
#endif
}
