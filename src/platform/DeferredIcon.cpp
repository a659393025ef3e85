/*
 * Builds icons whose real QIcon is made lazily. Each public function wraps a maker in a shared
 * state handed to a DeferredIconEngine, and every paint, size or pixmap request goes through
 * real(), which runs the maker on first use and caches the result. Clones, made when the QIcon is
 * copied, share that state, so the maker runs once for all copies.
 */
#include "DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>

namespace {

// Stands in for the real icon and hands every request to it, made on the first one. Copies
// of the icon share what was made.
class DeferredIconEngine : public QIconEngine {
public:
    struct Shared {
        std::function<QIcon()> make;
        QIcon icon;
        bool made = false;
    };

    explicit DeferredIconEngine(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().actualSize(size, mode, state);
    }
    // The size asked for is already in device pixels: the real icon must not scale it again.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return real().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return real().availableSizes(mode, state);
    }
    QString iconName() override { return real().name(); }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // The clone shares m_shared rather than copying it, so a copied QIcon never runs the maker a
    // second time.
    QIconEngine* clone() const override { return new DeferredIconEngine(m_shared); }

private:
    const QIcon& real() {
        if (!m_shared->made) {
            m_shared->icon = m_shared->make();
            // Dropping the maker frees whatever its lambda captured once it is no longer needed.
            m_shared->make = nullptr;
            m_shared->made = true;
        }
        return m_shared->icon;
    }

    std::shared_ptr<Shared> m_shared;
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
    auto shared = std::make_shared<DeferredIconEngine::Shared>();
    shared->make = std::move(make);
    return QIcon(new DeferredIconEngine(std::move(shared)));
}

QIcon DeferredThemedIcon(const QString& name) {
    return DeferredIcon([name] {
        // For the name "save", the theme's save icon is used when the theme has one, else the
        // bundled ":/icons/save.svg".
        return QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
    });
}

QIcon DeferredFileIcon(const QString& file) {
    return DeferredIcon([file] { return QIcon(file); });
}
