#include "src/lib/start_app.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <vector>

#include "app/application.h"
#include "common/report.h"
#include "context/app_names.h"
#include "context/embedded_site.h"
#include "src/lib/runtime.h"
#include "src/lib/test_hooks.h"

namespace quorpel::shell {
namespace {

constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;
constexpr std::string_view kContextThreadName = "builds the generated app context";  // 32 characters
constexpr std::string_view kContextThreadSystemName = "app-context";
constexpr std::string_view kMainThreadName = "main";
constexpr int kStartupFailure = 101;

constexpr std::string_view kThreadCreateFailed = "unable to create thread with 8MiB stack";
constexpr std::string_view kThreadJoinFailed = "failed to wait for the context thread";
constexpr std::string_view kContextFailed = "the generated application context failed during its creation";
constexpr std::string_view kStartFailedPrefix = "error while starting ";

[[noreturn]] void fail(std::string_view line) {
  report(line);
  std::_Exit(kStartupFailure);
}

// Reports must have somewhere harmless to go even when the launcher closed the standard streams:
// otherwise a later file could take descriptor 2 and receive them.
void keep_standard_streams_open() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      const int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
      if (null >= 0 && null != fd) {
        dup2(null, fd);
        close(null);
      }
    }
  }
}

void exhaust_memory() {
  std::vector<char> huge(std::size_t{1} << 62);  // more than any machine has
  huge[0] = 1;
}

int overflow_stack(int depth) {
  volatile char frame[4096];
  frame[0] = static_cast<char>(depth);
  if (depth < 0) return frame[0];  // never: keeps the recursion from looking endless to the compiler
  return overflow_stack(depth + 1) + frame[0];
}

}  // namespace

std::optional<context::AppContext> context_thread_entry(context::AssetProvider assets,
                                                        const context::ContextTexts& texts) {
  if (forced_failure() == ForcedFailure::memory) exhaust_memory();
  if (forced_failure() == ForcedFailure::stack) overflow_stack(0);
  auto built = context::build_app_context(assets, texts);
  if (!built) {
    report_thread_failure("building the application context failed: " + built.error());
    return std::nullopt;
  }
  return std::move(*built);
}

int start_app() {
  // 1-2: the builder with its defaults and the one plug-in.
  app::Builder builder = app::make_builder();
  app::add_open_url_plugin(builder, /*link_click_handling=*/true);

  // 3: the context thread, which owns the asset tables from here on.
  context::ContextTexts texts = context::default_context_texts();
  if (forced_failure() == ForcedFailure::context) texts.version = "0.1";
  std::optional<context::AppContext> outcome;
  auto thread = forced_failure() == ForcedFailure::thread
                    ? Expected<pthread_t, SystemError>(unexpected(SystemError{EAGAIN}))
                    : start_thread(kContextThreadName, kContextThreadSystemName, kContextThreadStack,
                                   [&outcome, assets = context::embedded_site(), texts] {
                                     outcome = context_thread_entry(assets, texts);
                                   });
  if (!thread) fail(std::string(kThreadCreateFailed) + ": " + thread.error().describe());

  // 4: wait for it, without a time-out.
  auto joined = forced_failure() == ForcedFailure::join ? Expected<void, SystemError>(unexpected(SystemError{EDEADLK}))
                                                        : join_thread(*thread);
  if (!joined) {
    report_thread_failure(std::string(kThreadJoinFailed) + ": " + joined.error().describe());
    std::_Exit(kStartupFailure);
  }

  // 5: the thread's own report is already out; add the fixed line and stop at once.
  if (!outcome) fail(kContextFailed);

  // 6: build and run the application.
  app::TestHooks hooks;
  hooks.fail_build = forced_failure() == ForcedFailure::build;
  hooks.fail_window = forced_failure() == ForcedFailure::window;
  hooks.extra_page_script = test_page_script();
  hooks.without_ipc_scheme = without_ipc_scheme();
  hooks.dialogs = dialog_stand_in();
  Expected<int> status = app::run(std::move(builder), std::move(*outcome), hooks);
  if (!status) fail(std::string(kStartFailedPrefix) + std::string(names::kProductName) + ": " + status.error());
  return *status;
}

int app_entry() { return start_app(); }

int program_main(int, char**) {
  // The arguments are not used: the program starts the same with any.
  keep_standard_streams_open();
  signal(SIGPIPE, SIG_IGN);
  install_stack_overflow_guard();
  enter_thread(kMainThreadName, kMainThreadName);
  try {
    return app_entry();
  } catch (const std::exception& e) {
    report_thread_failure(e.what());
  } catch (...) {
    report_thread_failure("unknown failure");
  }
  return kStartupFailure;
}

}  // namespace quorpel::shell
