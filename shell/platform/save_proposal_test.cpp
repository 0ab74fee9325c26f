/*
 * Tests the save rules on their own: which folder is proposed, how a page's suggested name is cut
 * to a plain file name, and which action a dialog answer leads to.
 */
#include "platform/save_proposal.h"

#include <gtest/gtest.h>

namespace quorpel::platform {
namespace {

TEST(SaveProposal, TheDownloadFolderWhenItExistsElseHome) {
  EXPECT_EQ(propose_save("a.json", "/home/u/Downloads", "/home/u"), (SaveProposal{"/home/u/Downloads", "a.json"}));
  EXPECT_EQ(propose_save("a.json", std::nullopt, "/home/u"), (SaveProposal{"/home/u", "a.json"}));
}

TEST(SaveProposal, TheSuggestionIsCutToAPlainFileName) {
  struct Case {
    std::string_view suggested;
    std::string_view name;
  };
  // Slashes and backslashes both cut to the last segment, control characters are dropped, and a
  // name left empty or ".." falls back to the fixed name; spaces and non-ASCII letters stay.
  const Case cases[] = {
      {"quorpel-code-progress-2026-01-02.json", "quorpel-code-progress-2026-01-02.json"},
      {"../../.bashrc", ".bashrc"},
      {"folder\\evil.json", "evil.json"},
      {"a\nb\tc.json", "abc.json"},
      {"", "download"},
      {"dir/", "download"},
      {"..", "download"},
      {"pro gress é.json", "pro gress é.json"},
  };
  for (const Case& c : cases) EXPECT_EQ(plain_file_name(c.suggested), c.name) << c.suggested;
}

TEST(SaveProposal, AnExistingFileIsReplacedOnlyWhenTheUserAgreed) {
  using A = SaveAction;
  struct Case {
    std::optional<SaveChoice> choice;
    bool exists;
    A action;
  };
  // An empty chosen path cancels just like no choice, and an existing file without the user's
  // agreement cancels rather than being written.
  const Case cases[] = {
      {std::nullopt, false, A::cancel},
      {SaveChoice{"", false}, false, A::cancel},
      {SaveChoice{"/home/u/a.json", false}, false, A::write},
      {SaveChoice{"/home/u/a.json", true}, false, A::write},  // agreeing to replace nothing changes nothing
      {SaveChoice{"/home/u/a.json", false}, true, A::cancel},
      {SaveChoice{"/home/u/a.json", true}, true, A::replace},
  };
  // A failing case is named by its chosen path, or by "-" when no choice was made.
  for (const Case& c : cases) EXPECT_EQ(save_action(c.choice, c.exists), c.action) << (c.choice ? c.choice->path : "-");
}

}  // namespace
}  // namespace quorpel::platform
