// Test builds can force each start-up failure, so its report and status are tested for real; can
// put one more script into the pages (the web view's storage cannot be checked under automation,
// which keeps its storage in memory); can leave the IPC scheme out, so that calls take the message
// channel; and can answer the file dialogs from files, so that no real dialog is ever shown. The
// shipped program has none of this: there, forced_failure() is always `none`, test_page_script() is
// empty, without_ipc_scheme() is false and dialog_stand_in() is null.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace quorpel::shell {

enum class ForcedFailure { none, thread, join, context, build, window, memory, stack };

ForcedFailure forced_failure();
std::string test_page_script();
bool without_ipc_scheme();

// With QUORPEL_TEST_DIALOGS naming a folder: a save dialog writes its proposal (folder, then name,
// a line each) to "save-proposal" there and takes its answer from "save-answer": "save <path>",
// "replace <path>" (the user agreed to replace the file there) or anything else to cancel; a file
// input takes the path in "open-answer", or is cancelled when there is none.
std::shared_ptr<const platform::DialogStandIn> dialog_stand_in();

}  // namespace quorpel::shell
