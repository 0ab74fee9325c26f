/*
 * Gives each thread a report name and an alternate signal stack, and turns a fault just below a
 * thread's stack into a named overflow report and an abort. install_stack_overflow_guard sets the
 * SIGSEGV and SIGBUS handler once. enter_thread, called on the main thread and first on every
 * thread started here, records the name and the stack's low end in thread-locals that on_fault
 * reads. start_thread hands a heap ThreadStart to thread_main, which owns it, calls enter_thread
 * and runs the body. join_thread waits for that thread, and failures of either come back as
 * SystemError codes.
 */
#include "src/lib/runtime.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/report.h"

namespace quorpel::shell {
namespace {

// Per thread: its name and the lowest address of its stack, which the guard page lies below.
thread_local char t_name[64] = "<unnamed>";
// Stays zero until enter_thread reads the stack's bounds; on_fault treats zero as unknown and then
// never reports an overflow.
thread_local std::uintptr_t t_stack_low = 0;

// The guard's handler runs on its own stack, so it works while the thread's stack is exhausted.
constexpr std::size_t kSignalStackSize = 64 * 1024;

// Only the six codes listed get a name; any other code gives "E?".
const char* errno_name(int code) {
  switch (code) {
    case EAGAIN: return "EAGAIN";
    case EINVAL: return "EINVAL";
    case EPERM: return "EPERM";
    case ENOMEM: return "ENOMEM";
    case EDEADLK: return "EDEADLK";
    case ESRCH: return "ESRCH";
    default: return "E?";
  }
}

// Writes straight to descriptor 2 without buffering and loops over partial writes; it stops
// silently on an error or a zero-byte write, since nothing more can be reported from the handler.
void write_raw(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = ::write(STDERR_FILENO, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<std::size_t>(n);
  }
}

// Example with 4096-byte pages: a fault from 64 KiB below t_stack_low up to 4 KiB above it counts
// as an overflow.
void on_fault(int signal, siginfo_t* info, void*) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // A fault within a few pages below the stack's end is an overflow into its guard.
  if (t_stack_low != 0 && address < t_stack_low + page && address + 16 * page >= t_stack_low) {
    write_raw("\nthread '");
    write_raw(t_name);
    write_raw("' has overflowed its stack\n");
    ::signal(SIGABRT, SIG_DFL);
    std::abort();
  }
  // Any other fault: fall back to the default action, which the retried access then takes.
  ::signal(signal, SIG_DFL);
}

// If the bounds cannot be read, t_stack_low keeps its value and the overflow check stays off for
// this thread; if the mapping fails, the thread gets no alternate stack.
void arm_guard_for_this_thread() {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    void* low = nullptr;
    std::size_t size = 0;
    if (pthread_attr_getstack(&attr, &low, &size) == 0) t_stack_low = reinterpret_cast<std::uintptr_t>(low);
    pthread_attr_destroy(&attr);
  }
  void* stack = mmap(nullptr, kSignalStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (stack == MAP_FAILED) return;
  stack_t alt{};
  alt.ss_sp = stack;
  alt.ss_size = kSignalStackSize;
  sigaltstack(&alt, nullptr);  // lives as long as the thread: never unmapped
}

struct ThreadStart {
  std::string report_name;
  std::string system_name;
  std::function<void()> body;
};

// Takes ownership of the ThreadStart that start_thread released, so it is freed when the body
// returns; the thread is named and guarded before the body runs.
void* thread_main(void* raw) {
  std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(raw));
  enter_thread(start->report_name, start->system_name);
  start->body();
  return nullptr;
}

}  // namespace

std::string SystemError::describe() const {
  return "code " + std::to_string(code) + " (" + errno_name(code) + "): " + std::strerror(code);
}

void enter_thread(std::string_view report_name, std::string_view system_name) {
  // At most 63 bytes are copied so that the terminator always fits; the 32-character context
  // thread name passes whole.
  const std::size_t n = std::min(report_name.size(), sizeof t_name - 1);
  std::memcpy(t_name, report_name.data(), n);
  t_name[n] = '\0';
  // Linux allows 16 bytes with the terminator, hence 15 characters; "app-context" (11) passes
  // whole.
  pthread_setname_np(pthread_self(), std::string(system_name.substr(0, 15)).c_str());
  arm_guard_for_this_thread();
}

std::string_view current_thread_name() { return t_name; }

void install_stack_overflow_guard() {
  struct sigaction action{};
  action.sa_sigaction = &on_fault;
  // SA_ONSTACK runs the handler on the alternate stack that enter_thread armed, which is what lets
  // it run once the thread's own stack is exhausted.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  sigaction(SIGSEGV, &action, nullptr);
  sigaction(SIGBUS, &action, nullptr);
}

// The default argument is evaluated at the call site, so the file and line are the caller's.
void report_thread_failure(std::string_view message, std::source_location where) {
  report("thread '" + std::string(current_thread_name()) + "' failed at " + where.file_name() + ":" +
         std::to_string(where.line()) + ": " + std::string(message));
}

Expected<pthread_t, SystemError> start_thread(std::string_view report_name, std::string_view system_name,
                                              std::size_t stack_size, std::function<void()> body) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // A failing setstacksize skips pthread_create and its code is returned, so the thread never
  // starts with another size.
  int code = pthread_attr_setstacksize(&attr, stack_size);
  auto start = std::make_unique<ThreadStart>(
      ThreadStart{std::string(report_name), std::string(system_name), std::move(body)});
  pthread_t thread{};
  if (code == 0) code = pthread_create(&thread, &attr, &thread_main, start.get());
  pthread_attr_destroy(&attr);
  // On failure `start` is still owned here and is freed on return.
  if (code != 0) return unexpected(SystemError{code});
  start.release();  // the thread owns it now
  return thread;
}

Expected<void, SystemError> join_thread(pthread_t thread) {
  // Waits without a time-out; any nonzero pthread_join code becomes the error.
  const int code = pthread_join(thread, nullptr);
  if (code != 0) return unexpected(SystemError{code});
  return {};
}

}  // namespace quorpel::shell
