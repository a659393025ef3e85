/*
 * Keeps one process-wide runner in a function-local static; runDialog uses it when one is set and
 * falls back to exec() otherwise.
 */
#include "DialogRunner.h"

#include <QDialog>

#include <utility>

namespace {
std::function<int(QDialog&)>& currentRunner() {
    static std::function<int(QDialog&)> runner;
    return runner;
}
} // namespace

int runDialog(QDialog& dialog) {
    if (currentRunner())
        return currentRunner()(dialog);
    return dialog.exec();
}

std::function<int(QDialog&)> setDialogRunner(std::function<int(QDialog&)> runner) {
    return std::exchange(currentRunner(), std::move(runner));
}
