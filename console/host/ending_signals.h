// The signals that end a program unless it handles them, which the programs handle to end tidily.
#pragma once

#include <array>
#include <csignal>

namespace vantorel {

inline constexpr std::array ending_signals{SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGABRT,
                                           SIGBUS,  SIGFPE,  SIGSEGV, SIGPIPE, SIGALRM,
                                           SIGTERM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ};

}  // namespace vantorel
