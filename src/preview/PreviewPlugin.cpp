#include "PreviewPlugin.h"

#include "PreviewSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QPluginLoader>

// QtGui's hook for the context every OpenGL user of the program shares: exported as
// part of its stable interface (the getter is QOpenGLContext::globalShareContext()),
// declared only in a header Qt keeps to itself.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// Qt WebEngine draws through a context shared with the program's windows and reads it
// as soon as it starts. Asking for it with the application attribute before the
// application exists would make every start create it (about a sixth of a second on a
// software display), though most sessions never open the preview; so it is made here,
// just before the engine loads. No window draws with OpenGL before the preview
// exists, so every context made later shares with it as if it had been there from the
// start. Where OpenGL is missing the context stays invalid and the engine draws in
// software.
void prepareSharedContext() {
    if (QOpenGLContext::globalShareContext())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

QStringList& filesOverride() {
    static QStringList files;
    return files;
}

} // namespace

QStringList PreviewPluginFiles(const QString& programFolder) {
    const QDir program(programFolder);
    const QString name = QStringLiteral(RF_PREVIEW_PLUGIN_FILE);
    return {QDir::cleanPath(program.filePath(QStringLiteral("plugins/") + name)),
            QDir::cleanPath(
                program.filePath(QStringLiteral(RF_PREVIEW_PLUGIN_INSTALLED_DIR "/") + name))};
}

QStringList PreviewPluginFilesInUse() {
    if (!filesOverride().isEmpty())
        return filesOverride();
    return PreviewPluginFiles(QCoreApplication::applicationDirPath());
}

void SetPreviewPluginFilesOverride(const QStringList& files) {
    filesOverride() = files;
}

PreviewSurfaceFactory* LoadPreviewPlugin(const QStringList& files, QString* error) {
    for (const QString& file : files) {
        if (!QFileInfo(file).isFile())
            continue;
        prepareSharedContext();
        QPluginLoader loader(file);
        QObject* instance = loader.instance();
        if (auto* factory = qobject_cast<PreviewSurfaceFactory*>(instance))
            return factory;
        *error = instance ? QStringLiteral("%1 is not a live preview plugin.").arg(file)
                          : loader.errorString();
        return nullptr;
    }
    *error = QStringLiteral("The live preview plugin was not found (looked for %1).")
                 .arg(QDir::toNativeSeparators(files.join(QStringLiteral(", "))));
    return nullptr;
}
