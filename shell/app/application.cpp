/*
 * Builds the running application: make_builder draws the per-process invoke key, and run bundles
 * builder, context, serving settings and the Dispatcher into one Running object that the scheme,
 * message and outside-address handlers read by reference. The backend is created next, the asset
 * and ipc schemes and the handlers are registered, and the backend's loop then creates each window
 * marked create, with page scripts that carry the key's hex text. A window that cannot be created
 * is reported and ends the process with status 101.
 */
#include "app/application.h"

#include <sys/random.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "app/ipc.h"
#include "app/navigation.h"
#include "app/page_scripts.h"
#include "common/report.h"
#include "context/app_names.h"
#include "context/serving.h"
#include "platform/platform.h"

namespace quorpel::app {
namespace {

// Everything the handlers read while the application runs; never changed after it is built.
struct Running {
  Builder builder;
  context::AppContext context;
  context::ServingConfig serving;
  std::optional<Dispatcher> calls;
};

// The web-view automation switch: WebDriver sessions may drive the window when it is "true".
bool automation_requested() {
  // An unset variable, or any value but exactly "true", means no automation.
  const char* value = std::getenv(std::string(names::kAutomationVariable).c_str());
  return value && std::string_view(value) == "true";
}

platform::WindowOptions window_options(const context::WindowSettings& w, const Running& app) {
  platform::WindowOptions options;
  options.label = w.label;
  options.title = w.title;
  options.width = static_cast<int>(w.width);
  options.height = static_cast<int>(w.height);
  options.min_width = static_cast<int>(w.min_width);
  options.min_height = static_cast<int>(w.min_height);
  options.icon = app.context.default_window_icon.get();
  // The page opens at the app origin followed by "/" and the window's url setting.
  options.start_uri = std::string(names::kAppOrigin) + "/" + w.url;
  // Needs calls to be set, which run does before any window is built.
  options.scripts = page_scripts(app.builder, app.calls->key_text());
  options.message_handler = std::string(kMessageHandlerName);
  options.data_directory = platform::user_data_directory(app.context.config.identifier);
  options.cache_directory = platform::user_cache_directory(app.context.config.identifier);
  options.automation = automation_requested();
  options.shows_address = is_app_address;
  return options;
}

}  // namespace

Builder make_builder() {
  Builder builder;
  std::size_t filled = 0;
  // getrandom may return fewer bytes than asked, or a non-positive result; the loop keeps asking
  // until all 16 bytes are filled.
  while (filled < builder.invoke_key.size()) {
    const ssize_t n = getrandom(builder.invoke_key.data() + filled, builder.invoke_key.size() - filled, 0);
    if (n > 0) filled += static_cast<std::size_t>(n);
  }
  return builder;
}

void add_open_url_plugin(Builder& builder, bool link_click_handling) {
  builder.open_url_plugin = true;
  builder.link_click_handling = link_click_handling;
}

Expected<int> run(Builder builder, context::AppContext context, const TestHooks& hooks) {
  // Heap-held so the handlers keep a stable reference while the loop runs; declared before the
  // backend so that the backend's workers are stopped before this goes away.
  auto app = std::make_unique<Running>(Running{std::move(builder), std::move(context), {}, std::nullopt});
  // The serving settings read the context after it was moved into app, so they come from the
  // moved-in configuration.
  app->serving = {names::kAppOrigin, app->context.config.security.content_security_policy,
                  app->context.config.security.keep_as_configured,
                  app->context.config.security.worker_security_policy};
  // The dispatcher gets the same key the page scripts carry, so calls from those pages pass its
  // key check.
  app->calls.emplace(app->builder.invoke_key, app->context.permissions.grants,
                     [](std::string_view url) { return platform::open_with_default_handler(url); });
  const Running& running = *app;

  auto backend = platform::create_backend(running.context.config.identifier, running.context.config.product_name,
                                         automation_requested());
  // Build failures return before any scheme is registered or any window is created.
  if (!backend) return unexpected(std::move(backend).error());
  if (hooks.fail_build) return unexpected(std::string("the application could not be built (forced by a test build)"));

  (*backend)->register_scheme(names::kAppScheme, [&running](const platform::Request& request) {
    return context::handle_asset_request(running.context.assets, running.serving, request.uri);
  });
  if (!hooks.without_ipc_scheme)
    (*backend)->register_scheme(names::kIpcScheme, [&running](const platform::Request& request) {
      // When the test hook leaves out this scheme, page calls take the message handler instead.
      return running.calls->handle_request(request);
    });
  (*backend)->set_message_handler(
      [&running](const platform::Message& message) { return running.calls->handle_message(message); });
  // A refusal is not reported: the window simply stays on its page.
  (*backend)->set_outside_address_handler(
      [&running](const platform::OutsideAddress& address) { running.calls->open_outside_address(address); });

  (*backend)->run([&] {
    // Runs once the loop is ready; windows whose create is false are skipped.
    for (const context::WindowSettings& w : running.context.config.windows) {
      if (!w.create) continue;
      platform::WindowOptions options = window_options(w, running);
      if (!hooks.extra_page_script.empty()) options.scripts.push_back(hooks.extra_page_script);
      options.dialogs = hooks.dialogs;
      Expected<void> created =
          hooks.fail_window
              ? Expected<void>(unexpected(std::string("the window could not be created (forced by a test build)")))
              : (*backend)->create_window(options);
      if (!created) {
        report(std::string(kFailedToSetup) + created.error());
        // _Exit ends the process at once, without running destructors or returning from run.
        std::_Exit(101);
      }
    }
  });
  // Reached only after the backend's loop returns.
  return 0;
}

}  // namespace quorpel::app
