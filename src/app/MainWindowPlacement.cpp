#include "MainWindowPlacement.h"

#include "platform/AppPaths.h"
#include "platform/IniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Position");

// Overlap and gap along one axis, in 64 bits: stored edges may be anywhere.
qint64 overlap(qint64 from, qint64 to, qint64 areaFrom, qint64 areaTo) {
    return std::max<qint64>(0, std::min(to, areaTo) - std::max(from, areaFrom));
}
qint64 gap(qint64 from, qint64 to, qint64 areaFrom, qint64 areaTo) {
    return std::max<qint64>({0, areaFrom - to, from - areaTo});
}

// Size and start along one axis: no larger than the area and inside it.
void fitAxis(qint64 from, qint64 to, int areaFrom, int areaSize, int* start, int* size) {
    const qint64 wanted = to - from;
    *size = wanted > 0 ? int(std::min<qint64>(wanted, areaSize)) : areaSize;
    *start = int(std::clamp<qint64>(from, areaFrom, qint64(areaFrom) + areaSize - *size));
}

} // namespace

QRect FitIntoNearestWorkArea(const StoredBounds& b, const QList<QRect>& workAreas) {
    QRect best = workAreas.value(0);
    qint64 bestOverlap = -1;
    qint64 bestGap = 0;
    for (const QRect& area : workAreas) {
        const qint64 areaRight = qint64(area.x()) + area.width();
        const qint64 areaBottom = qint64(area.y()) + area.height();
        const qint64 shared = overlap(b.left, b.right, area.x(), areaRight) *
                              overlap(b.top, b.bottom, area.y(), areaBottom);
        const qint64 apart =
            gap(b.left, b.right, area.x(), areaRight) + gap(b.top, b.bottom, area.y(), areaBottom);
        if (shared > bestOverlap || (shared == 0 && bestOverlap == 0 && apart < bestGap)) {
            best = area;
            bestOverlap = shared;
            bestGap = apart;
        }
    }
    int left = 0, top = 0, width = 0, height = 0;
    fitAxis(b.left, b.right, best.x(), best.width(), &left, &width);
    fitAxis(b.top, b.bottom, best.y(), best.height(), &top, &height);
    return QRect(left, top, width, height);
}

void RestoreWindowPlacement(QWidget* window) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    const QRect work = primary->availableGeometry();
    const IniFile ini(AppPaths::settingsFile());
    StoredBounds stored;
    stored.left = ini.readInteger(kSection, QStringLiteral("Left"), work.left());
    stored.top = ini.readInteger(kSection, QStringLiteral("Top"), work.top());
    stored.right = ini.readInteger(kSection, QStringLiteral("Right"), work.left() + work.width());
    stored.bottom = ini.readInteger(kSection, QStringLiteral("Bottom"), work.top() + work.height());
    // A hand-edited or foreign file must not put the window out of sight or make it so
    // large that painting it takes seconds: the bounds are fitted to a screen.
    QList<QRect> areas{work};
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            areas << screen->availableGeometry();
    const QRect bounds = FitIntoNearestWorkArea(stored, areas);
    // Left and Top place the window's frame; the width and height are its inside, so
    // what SaveWindowPlacement writes comes back exactly on every platform.
    window->move(bounds.topLeft());
    window->resize(bounds.size());
    switch (ini.readInteger(kSection, QStringLiteral("State"), 0)) {
    case 0:
        window->setWindowState(window->windowState() &
                               ~(Qt::WindowMaximized | Qt::WindowMinimized));
        break;
    case 1:
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) |
                               Qt::WindowMaximized);
        break;
    case 2:
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        break;
    default:
        break;
    }
}

void SaveWindowPlacement(QWidget* window) {
    IniFile ini(AppPaths::settingsFile());
    const Qt::WindowStates state = window->windowState();
    const int stateValue = state.testFlag(Qt::WindowMinimized)   ? 2
                           : state.testFlag(Qt::WindowMaximized) ? 1
                                                                 : 0;
    ini.writeInteger(kSection, QStringLiteral("State"), stateValue);
    // The normal bounds are what a maximised or minimised window returns to.
    const QPoint frameOffset = window->geometry().topLeft() - window->frameGeometry().topLeft();
    QRect bounds = window->geometry();
    if (stateValue != 0 && window->normalGeometry().isValid())
        bounds = window->normalGeometry();
    bounds.moveTopLeft(bounds.topLeft() - frameOffset);
    window->setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    ini.writeInteger(kSection, QStringLiteral("Top"), bounds.top());
    ini.writeInteger(kSection, QStringLiteral("Left"), bounds.left());
    ini.writeInteger(kSection, QStringLiteral("Right"), bounds.left() + bounds.width());
    ini.writeInteger(kSection, QStringLiteral("Bottom"), bounds.top() + bounds.height());
    // A placement that cannot be stored is not worth a message; the old file stays.
    ini.save();
}
