/*
 * Shows a bar for a file that is loading, with Cancel and Escape both wired to
 * DocumentLoader::cancel. The bar follows the loader's progressed signal, and on finished,
 * cancelled or failed the strip deletes the shortcut and itself.
 */
#include "LoadProgressStrip.h"

#include "DocumentLoader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

LoadProgressStrip::LoadProgressStrip(DocumentLoader* loader, const QString& fileName,
                                     QWidget* parent)
    : QWidget(parent), m_cancel(nullptr) {
    setObjectName(QStringLiteral("pnlLoading"));
    auto* label = new QLabel(QStringLiteral("Opening %1...").arg(fileName), this);
    label->setObjectName(QStringLiteral("lblLoading"));
    auto* bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("pbLoading"));
    bar->setAccessibleName(QStringLiteral("Opening %1").arg(fileName));
    bar->setRange(0, 100);
    // Starts at the loader's current percentage, so a load already under way does not show 0.
    bar->setValue(loader->percent());
    auto* cancel = m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancelLoading"));
    cancel->setAccessibleName(QStringLiteral("Cancel opening %1").arg(fileName));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(label);
    layout->addWidget(bar, 1);
    layout->addWidget(cancel);

    // The document's panel holds the shortcut, so Escape works from inside the editor.
    const QPointer<QShortcut> escape = new QShortcut(QKeySequence(Qt::Key_Escape), parent);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, loader, &DocumentLoader::cancel);
    connect(cancel, &QPushButton::clicked, loader, &DocumentLoader::cancel);
    connect(loader, &DocumentLoader::progressed, bar, &QProgressBar::setValue);
    const auto done = [this, escape] {
        delete escape;
        // deleteLater waits until control is back in the event loop, after the loader's signal has
        // finished calling its receivers.
        deleteLater();
    };
    connect(loader, &DocumentLoader::finished, this, done);
    connect(loader, &DocumentLoader::cancelled, this, done);
    connect(loader, &DocumentLoader::failed, this, done);
}
