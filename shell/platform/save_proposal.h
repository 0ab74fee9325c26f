// Where a download is proposed to be saved, and what the answer does: no GTK here, so the rules are
// tested on their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quorpel::platform {

inline constexpr std::string_view kFallbackFileName = "download";

// The last path segment of the page's suggestion, without control characters; a name that is
// empty, "." or ".." after that becomes kFallbackFileName.
std::string plain_file_name(std::string_view suggested);

// The user's download folder when it exists (`download_folder` is given only then), else home.
SaveProposal propose_save(std::string_view suggested, const std::optional<std::string>& download_folder,
                          std::string_view home);

enum class SaveAction { cancel, write, replace };

// Nothing chosen: cancel, nothing is written. A file that is already there is replaced only when the
// user agreed; otherwise nothing is written and it stays as it was.
SaveAction save_action(const std::optional<SaveChoice>& choice, bool file_exists);

}  // namespace quorpel::platform
