#pragma once

#include "colourtool/windows/TfrmQuilloHuewrightMain.h"

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs `act` on the colour tool's window once it is up; the tool is modal, so this has to
// be set up before the command that opens it. `act` may close the tool; else it is closed
// after.
inline void whenToolIsOpen(std::function<void(TfrmQuilloHuewrightMain&)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* tool = qobject_cast<TfrmQuilloHuewrightMain*>(w);
            if (tool && tool->isVisible()) {
                poll->stop();
                poll->deleteLater();
                QApplication::processEvents();
                act(*tool);
                if (tool->isVisible())
                    tool->close();
                return;
            }
        }
    });
    poll->start();
}
