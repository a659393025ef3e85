#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

// Makes every write that would take a file past `bytes` fail, as on a full disk, for the
// guard's lifetime: the soft file-size limit is lowered (the kernel then refuses the
// write with "File too large" instead of stopping the program, as the signal it would
// send is ignored meanwhile). Available where the system has such a limit.
class FileSizeLimit {
public:
    static constexpr bool available() {
#ifdef Q_OS_UNIX
        return true;
#else
        return false;
#endif
    }

    explicit FileSizeLimit(qint64 bytes) {
#ifdef Q_OS_UNIX
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit lowered = m_previous;
        lowered.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &lowered);
#else
        Q_UNUSED(bytes);
#endif
    }
    ~FileSizeLimit() {
#ifdef Q_OS_UNIX
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
#endif
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
#ifdef Q_OS_UNIX
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
#endif
};
