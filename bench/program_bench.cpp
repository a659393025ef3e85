// The whole program as a designer starts it, in a process of its own: from launch until
// the window is up and the process has gone idle, with no file, with a 50 MB style sheet
// and with a 5 MB minified one. Reported: the CPU time spent until then (cpu_ms), the
// time it took (ready_ms) and the process's peak memory (peak_MiB).
#include "GeneratedSheets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Quiet for this long and the program counts as idle; the splash's own timer comes later.
constexpr qint64 kIdleMs = 400;
constexpr qint64 kGiveUpMs = 30000;

// User and system CPU of the whole process, dead threads included, in milliseconds.
double cpuMs(qint64 pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(all.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Run {
    double cpuMs = 0;
    double readyMs = 0;
    double peakMiB = 0;
};

Run runProgram(const QStringList& files) {
    const QTemporaryDir settings;
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ruleforge"),
                  QStringList{QStringLiteral("--settings-dir"), settings.path()} + files);
    program.waitForStarted();
    const qint64 pid = program.processId();
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    Run run;
    qint64 lastBusy = 0;
    while (clock.elapsed() - lastBusy < kIdleMs && clock.elapsed() < kGiveUpMs) {
        QThread::msleep(2);
        const double cpu = cpuMs(pid);
        if (cpu > run.cpuMs) {
            run.cpuMs = cpu;
            lastBusy = clock.elapsed();
        }
    }
    run.readyMs = static_cast<double>(lastBusy);
    run.peakMiB = static_cast<double>(StatusKiB("VmHWM:", status)) / 1024.0;
    program.kill();
    program.waitForFinished();
    return run;
}

void ProgramToReady(benchmark::State& state) {
    static const QTemporaryDir dir;
    static QSet<QString> warm;
    QStringList files;
    if (state.range(0) > 0)
        files << MakeStyleSheet(dir, state.range(0) << 20, state.range(1) != 0);
    // Fonts, libraries and the file into the page cache, as on a second start.
    if (!warm.contains(files.join(u' '))) {
        warm.insert(files.join(u' '));
        runProgram(files);
    }
    for (auto _ : state) {
        const Run run = runProgram(files);
        state.SetIterationTime(run.readyMs / 1000.0);
        state.counters["cpu_ms"] = run.cpuMs;
        state.counters["ready_ms"] = run.readyMs;
        state.counters["peak_MiB"] = run.peakMiB;
    }
}
// Repeated, and the median is the figure to read: the machine is shared.
BENCHMARK(ProgramToReady)
    ->Args({0, 0})
    ->Args({50, 0})
    ->Args({5, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
