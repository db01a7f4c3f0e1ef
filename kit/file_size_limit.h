// For tests: while an NFileSizeLimit lives, no file this process writes may
// grow past the limit, as on a full disk: a write beyond it fails (its signal
// is ignored) instead of ending the process. One thread at a time.
#pragma once

#include <csignal>

#include <sys/resource.h>

class NFileSizeLimit {
public:
    explicit NFileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~NFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    NFileSizeLimit(NFileSizeLimit const&) = delete;
    NFileSizeLimit& operator=(NFileSizeLimit const&) = delete;

private:
    rlimit m_old{};
};
