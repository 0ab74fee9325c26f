// The groups of native commands that pages can address, with the commands of each and whether a
// command is in its group's default set. The permission manifests and the grant table are made
// from these constants.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "context/app_names.h"

namespace quorpel::context {

struct GroupCommand {
  std::string_view name;
  bool in_default_set;
};

struct CommandGroup {
  std::string_view name;      // as written in command names
  std::string_view manifest;  // the name of its permission manifest
  std::span<const GroupCommand> commands;
};

// The open-URL command's shared name gives the form of every command name:
// <plugin prefix><group><separator><command>.
namespace command_name {
inline constexpr std::string_view kFull = names::kOpenUrlCommand;
inline constexpr std::size_t kFirstSlash = kFull.find('/');
inline constexpr std::size_t kLastSlash = kFull.rfind('/');
inline constexpr std::string_view kPluginPrefix = kFull.substr(0, kFirstSlash + 1);
inline constexpr std::string_view kSeparator = kFull.substr(kLastSlash, 1);
inline constexpr std::string_view kOpenerGroup = kFull.substr(kFirstSlash + 1, kLastSlash - kFirstSlash - 1);
inline constexpr std::string_view kOpenUrl = kFull.substr(kLastSlash + 1);
static_assert(kFirstSlash != std::string_view::npos && kFirstSlash < kLastSlash,
              "the open-URL command name must read <prefix>/<group>/<command>");
}  // namespace command_name

inline constexpr std::string_view kCoreManifest = "core";

// The framework's nine built-in groups, in the order in which the core's default set names them.
std::span<const CommandGroup> builtin_groups();
const CommandGroup& opener_group();

// "<plugin prefix><group><separator><command>"
std::string full_command_name(std::string_view group, std::string_view command);

// "allow-" or "deny-", then the command with every "_" written as "-".
std::string permission_identifier(std::string_view verb, std::string_view command);

}  // namespace quorpel::context
