#pragma once

#include <QStringList>

#include <memory>

class TfrmCSS;

// The start-up sequence once the command line is read: the splash, then the main window
// made and shown under it, opening `files`. The splash closes and frees itself on its
// timer; the window is the caller's.
std::unique_ptr<TfrmCSS> ShowSplashAndMainWindow(const QStringList& files);
