#include "StartUp.h"

#include "TfrmCSS.h"
#include "TfrmSplash.h"

#include <QApplication>
#include <QPointer>

std::unique_ptr<TfrmCSS> ShowSplashAndMainWindow(const QStringList& files) {
    // Opening the files may ask a question, and while it waits for its answer the
    // splash's timer can close and free it: the pointer knows when it has gone.
    const QPointer<TfrmSplash> splash = new TfrmSplash;
    splash->showNow();
    QApplication::processEvents();

    auto window = std::make_unique<TfrmCSS>(files);
    window->show();
    if (splash)
        splash->raise(); // stays above the main window while the two share the screen
    return window;
}
