// The application around the context: builds the desktop side (schemes, message handler, page
// scripts), creates the configured windows when the event loop is ready and runs until the last
// window is closed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/expected.h"
#include "context/app_context.h"
#include "platform/platform.h"

namespace quorpel::app {

inline constexpr std::string_view kFailedToSetup = "Failed to setup app: ";

// Every page-to-native call must carry this per-process key.
using InvokeKey = std::array<std::uint8_t, 16>;

struct Builder {
  InvokeKey invoke_key{};
  bool open_url_plugin = false;
  bool link_click_handling = false;
};

// Draws the invoke key from the system's random source.
Builder make_builder();
void add_open_url_plugin(Builder& builder, bool link_click_handling);

// What only test builds set.
struct TestHooks {
  bool fail_build = false;
  bool fail_window = false;
  std::string extra_page_script;  // runs after the page scripts of the program itself
  bool without_ipc_scheme = false;  // calls then take the message channel
  std::shared_ptr<const platform::DialogStandIn> dialogs;  // answers the file dialogs instead of a user
};

// Returns the build error, or the exit status once the last window is closed. A window that cannot
// be created ends the process with status 101 after its report.
Expected<int> run(Builder builder, context::AppContext context, const TestHooks& hooks = {});

}  // namespace quorpel::app
