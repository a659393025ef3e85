/*
 * Saves and restores the main window's position, size and maximised or minimised state in the
 * Position section of the editor's settings file. Save writes a state code, the frame's top-left
 * corner and the inner size as Left, Top, Right and Bottom. Restore reads them back, falls back to
 * the primary screen's work area, and applies the state last.
 */
#include "WindowPlacement.h"

#include "platform/AppPaths.h"
#include "platform/IniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
const QString kSection = QStringLiteral("Position");
}

QString SettingsFilePath() {
    return AppPaths::settingsFolder() + QStringLiteral("ruleforge.ini");
}

void RestoreWindowPlacement(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen nothing is read and the window keeps its placement.
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    const QString ini = SettingsFilePath();
    const int left = ReadIniInteger(ini, kSection, QStringLiteral("Left"), work.left());
    const int top = ReadIniInteger(ini, kSection, QStringLiteral("Top"), work.top());
    // Right and Bottom are stored as left plus width, so Left 100 and Right 900 give a width of
    // 800.
    const int right =
        ReadIniInteger(ini, kSection, QStringLiteral("Right"), work.left() + work.width());
    const int bottom =
        ReadIniInteger(ini, kSection, QStringLiteral("Bottom"), work.top() + work.height());
    // Left and Top place the window's frame; the width and height are its inside, so
    // what SaveWindowPlacement writes comes back exactly on every platform.
    window->move(left, top);
    window->resize(right - left, bottom - top);
    // 0 clears maximised and minimised, 1 maximises and 2 minimises; any other stored number
    // leaves the state as it is.
    switch (ReadIniInteger(ini, kSection, QStringLiteral("State"), 0)) {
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
    const QString ini = SettingsFilePath();
    const Qt::WindowStates state = window->windowState();
    // Minimised wins over maximised when both flags are set.
    const int stateValue = state.testFlag(Qt::WindowMinimized)   ? 2
                           : state.testFlag(Qt::WindowMaximized) ? 1
                                                                 : 0;
    WriteIniInteger(ini, kSection, QStringLiteral("State"), stateValue);
    // The normal bounds are what a maximised or minimised window returns to.
    const QPoint frameOffset = window->geometry().topLeft() - window->frameGeometry().topLeft();
    QRect bounds = window->geometry();
    if (stateValue != 0 && window->normalGeometry().isValid())
        bounds = window->normalGeometry();
    bounds.moveTopLeft(bounds.topLeft() - frameOffset);
    window->setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    WriteIniInteger(ini, kSection, QStringLiteral("Top"), bounds.top());
    WriteIniInteger(ini, kSection, QStringLiteral("Left"), bounds.left());
    WriteIniInteger(ini, kSection, QStringLiteral("Right"), bounds.left() + bounds.width());
    WriteIniInteger(ini, kSection, QStringLiteral("Bottom"), bounds.top() + bounds.height());
}
