/*
 * Pure rules behind the save dialog: they turn a suggested name and folders into a proposal, and
 * turn a choice and whether its file exists into an action.
 */
#include "platform/save_proposal.h"

namespace quorpel::platform {

std::string plain_file_name(std::string_view suggested) {
  // Drops any directory part, with either separator: "a/b\\c.txt" becomes "c.txt".
  const auto slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
  std::string name;
  for (char c : suggested)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) name += c;
  // Names that are empty or are "." or ".." fall back to kFallbackFileName.
  if (name.empty() || name == "." || name == "..") return std::string(kFallbackFileName);
  return name;
}

SaveProposal propose_save(std::string_view suggested, const std::optional<std::string>& download_folder,
                          std::string_view home) {
  return {download_folder ? *download_folder : std::string(home), plain_file_name(suggested)};
}

SaveAction save_action(const std::optional<SaveChoice>& choice, bool file_exists) {
  if (!choice || choice->path.empty()) return SaveAction::cancel;
  if (!file_exists) return SaveAction::write;
  // An existing file is cancelled unless the user agreed to replace it.
  return choice->replace ? SaveAction::replace : SaveAction::cancel;
}

}  // namespace quorpel::platform
