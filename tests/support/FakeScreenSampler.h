#pragma once

#include "platform/ScreenSampler.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <functional>

// A desktop made up by the test: its pixels, a pointer the test moves, and the answer of the
// desktop's picker. Installed for its lifetime.
class FakeScreenSampler : public ScreenSampler {
public:
    explicit FakeScreenSampler(Kind kind = Kind::Pixels)
        : m_kind(kind), m_previous(setScreenSampler(this)) {
        // One screen the size of Qt's first screen, in white.
        const QRect geometry = QGuiApplication::primaryScreen()->geometry();
        desktop.image = QImage(geometry.size(), QImage::Format_RGB32);
        desktop.image.fill(Qt::white);
        desktop.origin = geometry.topLeft();
        desktop.screens = {{geometry, geometry, 1.0}};
    }
    ~FakeScreenSampler() override { setScreenSampler(m_previous); }

    Kind kind() const override { return m_kind; }
    QPoint pointerPosition() override { return pointer; }
    Desktop grabDesktop() override {
        ++grabs;
        return desktop;
    }
    void pickColor(std::function<void(const Pick&)> done) override {
        ++picks;
        const Pick answer = pick;
        QTimer::singleShot(0, [done, answer] { done(answer); });
    }

    Desktop desktop;
    QPoint pointer;
    Pick pick;
    int grabs = 0;
    int picks = 0;

private:
    Kind m_kind;
    ScreenSampler* m_previous;
};
