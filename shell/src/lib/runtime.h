// What the start-up installs around the program: thread names for reports, a guard that turns a
// stack overflow into a report and an abort, and threads with an explicit stack size.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "common/expected.h"

namespace quorpel::shell {

struct SystemError {
  int code = 0;
  std::string describe() const;  // "code 11 (EAGAIN): Resource temporarily unavailable"
};

// Names the calling thread (for reports; the system gets the first 15 characters of `system_name`)
// and arms the stack-overflow guard for it.
void enter_thread(std::string_view report_name, std::string_view system_name);

std::string_view current_thread_name();

// Once per process, before any thread but the main one exists.
void install_stack_overflow_guard();

// "thread '<name>' failed at <file>:<line>: <message>"
void report_thread_failure(std::string_view message, std::source_location where = std::source_location::current());

// A thread that reserves exactly `stack_size` bytes of stack, whatever the environment asks for.
Expected<pthread_t, SystemError> start_thread(std::string_view report_name, std::string_view system_name,
                                              std::size_t stack_size, std::function<void()> body);
Expected<void, SystemError> join_thread(pthread_t thread);

}  // namespace quorpel::shell
