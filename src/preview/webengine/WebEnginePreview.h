#pragma once

#include "preview/PreviewSurface.h"

#include <QObject>

// The preview plugin: surfaces drawn by Qt WebEngine.
class WebEnginePreview : public QObject, public PreviewSurfaceFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RuleforgePreviewSurfaceFactory_iid FILE "WebEnginePreview.json")
    Q_INTERFACES(PreviewSurfaceFactory)
public:
    PreviewSurface* createSurface(QWidget* parent) override;
};
