#pragma once
// A full disk for the time one object lives: the process may not make any file
// longer than `bytes`, so a write that goes past that takes part of its bytes and
// then fails, as on a disk that fills up during the write. Works for every writer
// in the process (and for root, unlike a read-only folder).

#include <csignal>
#include <sys/resource.h>

namespace qzo::test {

class DiskFull {
public:
    explicit DiskFull(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Without this the kernel ends the process instead of failing the write.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

}  // namespace qzo::test
