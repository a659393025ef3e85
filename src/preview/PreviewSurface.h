#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtPlugin>

#include <functional>

class QWidget;

// A web view the live preview draws into. The program knows it only through this
// interface, so the engine behind it lives in a plugin that is loaded the first time
// the pane opens: the editor neither links nor starts a web engine before then.
class PreviewSurface {
public:
    virtual ~PreviewSurface() = default;

    // The view; a child of the parent the surface was made for, and deleted with the
    // surface.
    virtual QWidget* widget() = 0;
    // Replaces the page; relative addresses in it resolve against `baseUrl`. The load
    // handler hears when it has loaded.
    virtual void setPage(const QString& html, const QUrl& baseUrl) = 0;
    // Runs `script` in the page once it has loaded; `done` (may be empty) gets its result.
    virtual void runScript(const QString& script,
                           const std::function<void(const QVariant&)>& done) = 0;
    // Hears whether each page load succeeded.
    virtual void setLoadHandler(const std::function<void(bool ok)>& handler) = 0;
    // Hears every message the page's scripts write to the console: the page's way of
    // telling the program what was clicked.
    virtual void setConsoleHandler(const std::function<void(const QString&)>& handler) = 0;
};

// What the preview plugin offers: surfaces on demand.
class PreviewSurfaceFactory {
public:
    virtual ~PreviewSurfaceFactory() = default;
    // A new surface with its view made a child of `parent`; the caller owns it.
    virtual PreviewSurface* createSurface(QWidget* parent) = 0;
};

#define RuleforgePreviewSurfaceFactory_iid "org.quillmoor.Ruleforge.PreviewSurfaceFactory/1.0"
Q_DECLARE_INTERFACE(PreviewSurfaceFactory, RuleforgePreviewSurfaceFactory_iid)
