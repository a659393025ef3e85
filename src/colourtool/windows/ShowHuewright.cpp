#include "ShowHuewright.h"

#include "TfrmQuilloHuewrightMain.h"

#include "colourtool/core/StartupScheme.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

QString TakeStartupSchemeArgument() {
    static bool taken = false;
    if (std::exchange(taken, true))
        return QString();
    return StartupSchemeArgument(QCoreApplication::arguments().mid(1));
}

void ShowHuewright(QWidget* editorWindow, const QString& productName) {
    static QPointer<TfrmQuilloHuewrightMain> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return;
    }
    TfrmQuilloHuewrightMain window({productName, TakeStartupSchemeArgument(), editorWindow},
                                   editorWindow);
    open = &window;
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&window, &TfrmQuilloHuewrightMain::closed, &loop, &QEventLoop::quit);
    window.show();
    loop.exec(QEventLoop::DialogExec);
}
