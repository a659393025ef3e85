/*
 * Keeps the ascending list of noted lexer states inside long lines, and the end of the text
 * changed since the last pass, in step with edits. inserting() and deleting() run before each
 * change and shift or drop points. resumeAt() chooses where a pass starts, stopsBetween() lists
 * where it may end early, and lexed() or settled() record the finished pass. Every lookup is a
 * binary search on the offsets.
 */
#include "ResumePoints.h"

#include <algorithm>

namespace highlighting {

namespace {
// Returns the first point at or after position. Callers pass position + 1 so that a point exactly
// at the edit stays where it is.
auto firstAt(std::vector<ResumePoints::Point>& points, long position) {
    return std::lower_bound(points.begin(), points.end(), position,
                            [](const ResumePoints::Point& p, long pos) { return p.offset < pos; });
}
} // namespace

void ResumePoints::inserting(long position, long length) {
    // A place at the insertion point still tells the state before it; those after move on.
    for (auto it = firstAt(m_points, position + 1); it != m_points.end(); ++it)
        it->offset += static_cast<int>(length);
    // A changed end at or past the insertion moves with the text, and the changed span reaches at
    // least the inserted text's end: inserting 5 bytes at 100 with the end at 120 gives 125.
    m_changedEnd = std::max(m_changedEnd >= position ? m_changedEnd + length : m_changedEnd,
                            position + length);
}

void ResumePoints::deleting(long position, long length) {
    const long end = position + length;
    const auto first = firstAt(m_points, position + 1);
    const auto past = firstAt(m_points, end + 1);
    for (auto it = past; it != m_points.end(); ++it)
        it->offset -= static_cast<int>(length);
    // Points in (position, end] described deleted text and are dropped; a point at position stays.
    // The later points are shifted before this erase.
    m_points.erase(first, past);
    // Deleting 10 bytes at 100: a changed end of 130 becomes 120, and an end of 105, inside the
    // deleted span, becomes 100.
    if (m_changedEnd > end)
        m_changedEnd -= length;
    else if (m_changedEnd > position)
        m_changedEnd = position;
    // Even with no earlier change (-1), the deletion point itself becomes the changed end.
    m_changedEnd = std::max(m_changedEnd, position);
}

void ResumePoints::clear() {
    m_points.clear();
    m_changedEnd = -1;
}

std::optional<ResumePoints::Point> ResumePoints::resumeAt(long lineStart, long limit) const {
    auto it = std::upper_bound(m_points.begin(), m_points.end(), limit,
                               [](long pos, const Point& p) { return pos < p.offset; });
    // upper_bound finds the first point past limit, so the point before it is the last one at or
    // before limit. It is used only if it lies on this line.
    if (it == m_points.begin() || (--it)->offset < lineStart)
        return std::nullopt;
    return *it;
}

std::vector<ResumePoints::Point> ResumePoints::stopsBetween(long after, long before,
                                                            long origin) const {
    std::vector<Point> stops;
    if (m_changedEnd < 0)
        return stops;
    // Stops must lie past every change, because before that point the noted states may no longer
    // follow from the text.
    const long from = std::max(after, m_changedEnd) + 1;
    auto it = std::lower_bound(m_points.begin(), m_points.end(), from,
                               [](const Point& p, long pos) { return p.offset < pos; });
    for (; it != m_points.end() && it->offset < before; ++it)
        stops.push_back({static_cast<int>(it->offset - origin), it->state});
    return stops;
}

std::optional<int> ResumePoints::stateAt(long position) const {
    auto it = std::lower_bound(m_points.begin(), m_points.end(), position,
                               [](const Point& p, long pos) { return p.offset < pos; });
    if (it == m_points.end() || it->offset != position)
        return std::nullopt;
    return it->state;
}

void ResumePoints::lexed(long from, long to, const std::vector<Point>& fresh) {
    // Points in (from, to] are replaced by the fresh ones, converted from relative to document
    // offsets; a point exactly at from is kept.
    const auto first = firstAt(m_points, from + 1);
    const auto past = firstAt(m_points, to + 1);
    std::vector<Point> moved;
    moved.reserve(fresh.size());
    for (const Point& p : fresh)
        moved.push_back({static_cast<int>(p.offset + from), p.state});
    const auto at = m_points.erase(first, past);
    m_points.insert(at, moved.begin(), moved.end());
    // The change record is cleared only when the pass reached the changed end.
    if (m_changedEnd >= 0 && to >= m_changedEnd)
        m_changedEnd = -1;
}

} // namespace highlighting
