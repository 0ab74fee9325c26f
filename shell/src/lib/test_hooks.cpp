/*
 * Reads the test switches from environment variables, and only in builds with QUORPEL_TEST_HOOKS;
 * without it each function returns its neutral value. forced_failure matches QUORPEL_TEST_FAILURE
 * against fixed words, test_page_script passes a script text through, and dialog_stand_in builds
 * save and open callbacks that talk to files in a folder. The callbacks read their answer files
 * afresh on each call, so a test can change the answer between dialogs.
 */
#include "src/lib/test_hooks.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

namespace quorpel::shell {
namespace {

// An unset variable reads as empty, so unset and empty act alike in every switch.
[[maybe_unused]] std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A missing or unreadable file gives an empty line, which both dialog callbacks take as a cancel.
[[maybe_unused]] std::string first_line(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

}  // namespace

// Any value not listed, including an empty one, gives ForcedFailure::none.
ForcedFailure forced_failure() {
#ifdef QUORPEL_TEST_HOOKS
  const std::string_view v = variable("QUORPEL_TEST_FAILURE");
  if (v == "thread") return ForcedFailure::thread;
  if (v == "join") return ForcedFailure::join;
  if (v == "context") return ForcedFailure::context;
  if (v == "build") return ForcedFailure::build;
  if (v == "window") return ForcedFailure::window;
  if (v == "memory") return ForcedFailure::memory;
  if (v == "stack") return ForcedFailure::stack;
#endif
  return ForcedFailure::none;
}

std::string test_page_script() {
#ifdef QUORPEL_TEST_HOOKS
  return std::string(variable("QUORPEL_TEST_PAGE_SCRIPT"));
#else
  return {};
#endif
}

bool without_ipc_scheme() {
#ifdef QUORPEL_TEST_HOOKS
  // Only the exact value "1" leaves the scheme out.
  return variable("QUORPEL_TEST_NO_IPC_SCHEME") == "1";
#else
  return false;
#endif
}

std::shared_ptr<const platform::DialogStandIn> dialog_stand_in() {
#ifdef QUORPEL_TEST_HOOKS
  const std::string folder(variable("QUORPEL_TEST_DIALOGS"));
  // An unset or empty QUORPEL_TEST_DIALOGS gives null, as in the shipped program.
  if (folder.empty()) return nullptr;
  auto stand_in = std::make_shared<platform::DialogStandIn>();
  stand_in->save = [folder](const platform::SaveProposal& proposal) -> std::optional<platform::SaveChoice> {
    // The proposal file is rewritten by each save dialog, so it holds only the latest proposal.
    std::ofstream(folder + "/save-proposal") << proposal.folder << '\n' << proposal.name << '\n';
    const std::string answer = first_line(folder + "/save-answer");
    // Example: "replace /home/u/a.json" fails the "save " test, then matches "replace ", giving
    // the path "/home/u/a.json" with replace true; "Save x" matches neither and cancels.
    for (const bool replace : {false, true}) {
      const std::string_view verb = replace ? "replace " : "save ";
      if (answer.starts_with(verb)) return platform::SaveChoice{answer.substr(verb.size()), replace};
    }
    return std::nullopt;
  };
  stand_in->open = [folder]() -> std::optional<std::string> {
    std::string path = first_line(folder + "/open-answer");
    if (path.empty()) return std::nullopt;
    return path;
  };
  return stand_in;
#else
  return nullptr;
#endif
}

}  // namespace quorpel::shell
