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

namespace {

// Runs the tool until it closes; false when one was open already (it comes to the front).
// The command line's scheme is taken only when the tool really opens without a scheme of
// its own.
bool runTool(HuewrightStart start, QWidget* editorWindow, QVector<SchemeEntry>* entries) {
    static QPointer<TfrmQuilloHuewrightMain> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return false;
    }
    if (start.scheme.isEmpty())
        start.schemeArgument = TakeStartupSchemeArgument();
    TfrmQuilloHuewrightMain window(start, editorWindow);
    open = &window;
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&window, &TfrmQuilloHuewrightMain::closed, &loop, &QEventLoop::quit);
    window.show();
    loop.exec(QEventLoop::DialogExec);
    if (entries)
        *entries = window.session().entries();
    return true;
}

} // namespace

void ShowHuewright(QWidget* editorWindow, const QString& productName) {
    runTool({productName, QString(), editorWindow}, editorWindow, nullptr);
}

QVector<SchemeEntry> ShowHuewrightForDocument(QWidget* editorWindow, const QString& productName,
                                              const HuewrightDocumentLink& link) {
    HuewrightStart start{productName, QString(), editorWindow};
    start.baseColor = link.baseColor;
    start.useInDocument = link.useInDocument;
    start.scheme = link.scheme;
    QVector<SchemeEntry> entries;
    runTool(start, editorWindow, &entries);
    return entries;
}
