// Process start-up and shutdown: the builder, the context built on its own thread, the application.
#pragma once

#include <optional>

#include "context/app_context.h"

namespace quorpel::shell {

// Returns the exit status: 0 when the window is closed. Start-up failures end the process with 101.
int program_main(int argc, char** argv);
int app_entry();
int start_app();

// The body of the context thread: the context, or nothing after this thread reported why.
std::optional<context::AppContext> context_thread_entry(context::AssetProvider assets,
                                                        const context::ContextTexts& texts);

}  // namespace quorpel::shell
