/*
 * Implements the window-free session: the base colour, its history, the wheel and mixer hooks for
 * export, the drag under way, the drag hint and settings notices. Every base-colour change goes
 * through SetBaseColor, which applies ToolColor, snaps when WebSafeSnapTo is on and emits
 * baseColorChanged. History entries are kept as hash-hex texts and turned back into colours with
 * ReadHtmlColor on undo, redo or selection, so moving through the history never appends to it.
 * BusyScope raises the busy flag around changes, and nested scopes (lighten calling SetBaseColor)
 * keep it raised until the outermost one ends. The settings object is shared by reference and
 * written directly by toggleSnap and storeLastState.
 */
#include "HuewrightSession.h"

#include "ColorConversions.h"
#include "SystemColors.h"
#include "TQuilloHuewrightSettings.h"
#include "WebSafePalette.h"

#include <QRandomGenerator>

#include <atomic>
#include <utility>

class HuewrightSession::BusyScope {
public:
    // std::exchange keeps the value found on entry, so an inner scope saves true and restores
    // true, and only the outermost scope restores false.
    explicit BusyScope(HuewrightSession& session)
        : m_session(session), m_previous(std::exchange(session.m_busy, true)) {}
    ~BusyScope() { m_session.m_busy = m_previous; }
    // Copies are refused so that each scope restores the flag exactly once.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    HuewrightSession& m_session;
    bool m_previous;
};

namespace {

// One counter serves every session in the process and is atomic, so ids stay distinct; the first
// id is 1.
quint64 nextSessionId() {
    static std::atomic<quint64> counter{0};
    return ++counter;
}

} // namespace

// Resolution comes before the mask, so only the resolved colour's top byte is dropped: 0x12345678
// becomes 0x00345678.
TColor ToolColor(TColor color) {
    return ResolveSystemColor(color) & 0x00FFFFFF;
}

// The default source draws from the global generator; bounded(bound) yields 0..bound-1.
HuewrightSession::HuewrightSession(TQuilloHuewrightSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_id(nextSessionId()),
      m_random([](int bound) { return int(QRandomGenerator::global()->bounded(bound)); }) {}

HuewrightSession::~HuewrightSession() = default;

// --- Base colour ------------------------------------------------------------------------

void HuewrightSession::SetBaseColor(TColor color) {
    // clNone is refused before the busy scope opens, so nothing is emitted.
    if (color == clNone)
        return;
    BusyScope busy(*this);
    TColor v = ToolColor(color);
    if (m_settings.WebSafeSnapTo)
        v = ::SnapToWebSafe(v);
    m_base = v;
    // Emitted while the scope is still open, so listeners see busy() true and can ignore their own
    // controls' echoes.
    emit baseColorChanged(v);
}

void HuewrightSession::setBaseColorWithHistory(TColor color) {
    if (color == clNone)
        return;
    SetBaseColor(color);
    // The history receives m_base, the resolved and possibly snapped value, not the argument.
    AddToHistory(m_base);
}

bool HuewrightSession::canLighten() const {
    return ::CanLighten(m_base);
}
bool HuewrightSession::canDarken() const {
    return ::CanDarken(m_base);
}
bool HuewrightSession::canSaturate() const {
    return ::CanSaturate(m_base);
}
bool HuewrightSession::canDesaturate() const {
    return ::CanDesaturate(m_base);
}
bool HuewrightSession::canMakeWebSafe() const {
    return !IsWebSafeColor(m_base);
}

void HuewrightSession::lighten() {
    BusyScope busy(*this);
    // The step receives the snap flag, and its result passes through SetBaseColor like any other
    // change.
    SetBaseColor(StepLuminance(m_base, +1, m_settings.WebSafeSnapTo));
}

void HuewrightSession::darken() {
    BusyScope busy(*this);
    SetBaseColor(StepLuminance(m_base, -1, m_settings.WebSafeSnapTo));
}

void HuewrightSession::saturate() {
    BusyScope busy(*this);
    SetBaseColor(StepSaturation(m_base, +1, m_settings.WebSafeSnapTo));
}

void HuewrightSession::desaturate() {
    BusyScope busy(*this);
    SetBaseColor(StepSaturation(m_base, -1, m_settings.WebSafeSnapTo));
}

void HuewrightSession::makeWebSafe() {
    SetBaseColor(::SnapToWebSafe(m_base));
}

// Passing the cell count minus one as the bound keeps the draw below the last index.
void HuewrightSession::randomColor() {
    // The last cell (white) is never chosen.
    SetBaseColor(PaletteCellColor(m_random(kPaletteCellCount - 1)));
}

void HuewrightSession::setRandomSource(std::function<int(int)> source) {
    m_random = std::move(source);
}

bool HuewrightSession::SnapToWebSafe() const {
    return m_settings.WebSafeSnapTo;
}

void HuewrightSession::toggleSnap() {
    // Only the setting flips; the current base colour is not re-snapped here.
    m_settings.WebSafeSnapTo = !m_settings.WebSafeSnapTo;
    emit snapChanged(m_settings.WebSafeSnapTo);
}

// --- History ------------------------------------------------------------------------------

void HuewrightSession::AddToHistory(TColor color, const QString& text) {
    BusyScope busy(*this);
    // A given text is stored as it stands. Only the last entry is compared: A, B, A keeps three
    // entries, while A, A keeps one.
    const QString entry = text.isEmpty() ? ColorToHashHex(ToolColor(color)) : text;
    if (!m_history.isEmpty() && m_history.last() == entry)
        return;
    m_history.append(entry);
    // The position always jumps to the newest entry, even after undo, so canRedo is false after
    // any addition.
    m_historyPosition = int(m_history.size()) - 1;
    emit historyChanged();
    emit historyPositionChanged(m_historyPosition);
}

bool HuewrightSession::canUndo() const {
    return !m_history.isEmpty() && m_historyPosition > 0;
}

bool HuewrightSession::canRedo() const {
    // With three entries, positions 0 and 1 allow redo and position 2 does not; an empty history
    // (-1) never does.
    return m_historyPosition >= 0 && m_historyPosition < m_history.size() - 1;
}

void HuewrightSession::undo() {
    if (!canUndo())
        return;
    // The position moves first, and SetBaseColor adds no history entry, so undo leaves the list as
    // it is.
    --m_historyPosition;
    emit historyPositionChanged(m_historyPosition);
    SetBaseColor(ReadHtmlColor(m_history.at(m_historyPosition)));
}

void HuewrightSession::redo() {
    if (!canRedo())
        return;
    ++m_historyPosition;
    emit historyPositionChanged(m_historyPosition);
    SetBaseColor(ReadHtmlColor(m_history.at(m_historyPosition)));
}

void HuewrightSession::selectHistory(int index) {
    if (index < 0 || index >= m_history.size())
        return;
    // Unlike undo and redo, the position stays where it was.
    SetBaseColor(ReadHtmlColor(m_history.at(index)));
}

void HuewrightSession::clearHistory() {
    {
        // The inner block ends the scope before AddToHistory. Since the list is then empty, the
        // repeat check cannot drop the entry, so the history ends with exactly one entry at
        // position 0.
        BusyScope busy(*this);
        m_history.clear();
        m_historyPosition = -1;
    }
    AddToHistory(m_base);
}

// --- The wheel ------------------------------------------------------------------------------

WheelSegments HuewrightSession::wheel() const {
    // Computed fresh from m_base on each call; nothing is cached.
    return ::ComputeWheel(m_base);
}

QString HuewrightSession::WheelColorsText() const {
    return ::WheelColorsText(wheel());
}

void HuewrightSession::setMixerColorsProvider(std::function<QVector<TColor>()> provider) {
    m_mixerColors = std::move(provider);
}

QVector<TColor> HuewrightSession::mixerColors() const {
    return m_mixerColors ? m_mixerColors() : QVector<TColor>();
}

// --- Drags and the drag hint ------------------------------------------------------------------

void HuewrightSession::beginDrag(const ColorDrag& drag) {
    m_drag = drag;
    // The session id is stamped so dropOnScheme can tell this session's own list drags from those
    // of other sessions.
    m_drag.session = m_id;
}

void HuewrightSession::endDrag() {
    m_drag = ColorDrag();
}

void HuewrightSession::setDragHint(bool shown) {
    // No signal is emitted when the state is unchanged.
    if (m_dragHintShown == shown)
        return;
    m_dragHintShown = shown;
    emit dragHintChanged(shown);
}

void HuewrightSession::showDragHintIfWanted() {
    if (m_settings.ShowDragNotice)
        setDragHint(true);
}

void HuewrightSession::countSchemeDrop() {
    ++m_dragHintCounter;
    // Starting from 0 after newScheme, the first drop gives 1 and the hint stays; the second gives
    // 2 and hides it. From openScheme's 1, the first drop hides it.
    if (m_dragHintCounter > 1)
        setDragHint(false);
}

void HuewrightSession::dismissDragHint() {
    // Setting 2 means any later drop keeps the count above 1.
    m_dragHintCounter = 2;
    setDragHint(false);
}

// --- Settings and closing ----------------------------------------------------------------------

void HuewrightSession::notifySettingsChanged() {
    // Turning the setting off hides the hint; turning it on does not show it here.
    if (!m_settings.ShowDragNotice)
        setDragHint(false);
    // Emitted unconditionally, because the options dialog may have changed the flag.
    emit snapChanged(m_settings.WebSafeSnapTo);
    emit settingsChanged();
}

void HuewrightSession::storeLastState() {
    // Only copies into the shared settings; writing them out happens elsewhere.
    m_settings.LastSchemeFile = m_scheme.FileName();
    m_settings.LastSelectedBaseColor = m_base;
}

void HuewrightSession::notifyClosing() {
    emit closing();
}
