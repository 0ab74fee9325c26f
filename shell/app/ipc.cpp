/*
 * Checks and answers every page-to-native call. Three entry points, handle_request for the ipc
 * scheme, handle_message for the message channel and open_outside_address for navigation away from
 * the app, each fill an Invocation and pass it to handle. handle checks in order the invoke key,
 * the grants, the command name and the argument size and shape, then asks open_url to open the
 * address through the desktop opener. Each Outcome is mapped back to the entry point's own reply
 * form, and all of these methods are const.
 */
#include "app/ipc.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include <algorithm>

#include "common/report.h"
#include "context/app_names.h"
#include "context/command_groups.h"
#include "context/serving.h"

namespace quorpel::app {
namespace {

Outcome refusal(std::string text) { return {Outcome::Kind::refusal, std::move(text)}; }

// Two lowercase hex digits per byte, high nibble first: byte 0xa7 becomes "a7", so the 16-byte key
// gives 32 characters.
std::string hex(const InvokeKey& key) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t byte : key) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

std::string_view header(const platform::Request& request, std::string_view name) {
  // Header names compare case-insensitively and the first match wins; the returned view points
  // into the request.
  for (const Header& h : request.headers)
    if (std::equal(h.name.begin(), h.name.end(), name.begin(), name.end(),
                   [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
      return h.value;
  // An absent header and an empty one both give an empty view, which is why has_header exists.
  return {};
}

bool has_header(const platform::Request& request, std::string_view name) {
  return std::any_of(request.headers.begin(), request.headers.end(), [&](const Header& h) {
    return std::equal(h.name.begin(), h.name.end(), name.begin(), name.end(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
  });
}

Response ipc_response(int status, std::string_view type, std::string_view body) {
  Response r;
  r.status = status;
  // Every reply, errors included, allows only the app origin; a Content-Type is added only when
  // type is non-empty.
  r.headers = {{"Access-Control-Allow-Origin", std::string(names::kAppOrigin)}};
  if (!type.empty()) r.headers.push_back({"Content-Type", std::string(type)});
  r.body.assign(body.begin(), body.end());
  return r;
}

}  // namespace

std::string origin_of(std::string_view address) {
  const auto scheme_end = address.find("://");
  if (scheme_end == std::string_view::npos || scheme_end == 0) return {};
  const auto authority_end = address.find_first_of("/?#", scheme_end + 3);
  // With no path, query or fragment, authority_end is npos and the whole address is kept.
  return std::string(address.substr(0, authority_end));
}

Dispatcher::Dispatcher(const InvokeKey& key, const context::GrantTable& grants, OpenWithDefaultHandler open)
    : key_text_(hex(key)), grants_(grants), open_(std::move(open)) {}

Outcome Dispatcher::handle(const Invocation& call) const {
  // 1. The key, compared in constant time; a mismatch is reported without either key.
  if (call.key.size() != key_text_.size() || CRYPTO_memcmp(call.key.data(), key_text_.data(), key_text_.size()) != 0) {
    report(kWrongKeyReport);
    return {Outcome::Kind::dropped, {}};
  }

  // A caller counts as local only when its origin equals the app origin exactly.
  const context::Caller caller{call.origin == names::kAppOrigin, call.origin, call.window_label, call.webview_label};
  const std::string not_allowed = "Command " + call.command + " not allowed by ACL";
  const bool plugin_command = call.command.starts_with(context::command_name::kPluginPrefix);

  // Application commands of the app's own pages skip the table; this program defines none.
  if (!plugin_command && caller.local && !grants_.check_application_commands)
    return refusal("Command " + call.command + " not found");

  // 2. The grants.
  const std::vector<const context::ResolvedGrant*> grants = context::find_grants(grants_, call.command, caller);
  // A command with no grant matching this caller is refused with the ACL message.
  if (grants.empty()) return refusal(not_allowed);

  // Only the open-URL command has a handler; every other group is refused unexecuted.
  const std::string_view rest = std::string_view(call.command).substr(context::command_name::kPluginPrefix.size());
  // The group is the part between the plugin prefix and the first separator.
  const std::string_view group = rest.substr(0, rest.find(context::command_name::kSeparator));
  // Every granted command other than the open-URL one is refused, naming its group.
  if (call.command != names::kOpenUrlCommand) return refusal("plugin " + std::string(group) + " not found");

  // 3. The arguments, 4. the scope, then the desktop.
  if (call.arguments_too_large) return refusal(std::string(kArgumentsTooLarge));
  nlohmann::json read_here;  // by reference below: deeply nested values are never copied
  // Arguments from the ipc scheme arrive as raw text and are parsed here without exceptions; the
  // message channel passes them already parsed.
  if (!call.parsed) read_here = nlohmann::json::parse(call.arguments, nullptr, /*allow_exceptions=*/false);
  auto args = read_open_url_args(call.command, call.parsed ? *call.parsed : read_here);
  if (!args) return refusal(args.error());
  // open_url gets both the whole grant table and the matching grants for its scope check.
  auto result = open_url(grants_, grants, *args, open_);
  if (!result) return refusal(result.error());
  return {Outcome::Kind::answer, std::move(*result)};
}

Response Dispatcher::handle_request(const platform::Request& request) const {
  if (request.method == "OPTIONS") {  // a preflight: say which calls the pages may make
    Response r = ipc_response(204, "", "");
    r.headers.push_back({"Access-Control-Allow-Methods", "POST"});
    r.headers.push_back({"Access-Control-Allow-Headers", "Content-Type, " + std::string(kInvokeKeyHeader)});
    return r;
  }
  // Anything but OPTIONS and POST gets 405 with an empty body.
  if (request.method != "POST") return ipc_response(405, "text/plain", "");

  const std::string ipc_origin = std::string(names::kIpcScheme) + "://" + std::string(names::kAppHost);
  std::string_view path = context::request_path(request.uri, ipc_origin);
  // The path after the ipc origin, less one leading slash, is percent-decoded and read as lossy
  // UTF-8 to become the command name.
  if (path.starts_with("/")) path.remove_prefix(1);

  Invocation call;
  call.command = context::utf8_lossy(context::percent_decode(path));
  call.arguments = request.body;
  call.arguments_too_large = request.body_too_large;
  // A missing key header gives an empty key, which handle drops.
  call.key = std::string(header(request, kInvokeKeyHeader));
  // The calling frame's origin: a frame of another origin (or an opaque one) is not local.
  call.origin = has_header(request, "Origin") ? std::string(header(request, "Origin")) : std::string();
  call.window_label = request.window_label;
  call.webview_label = request.window_label;

  const Outcome outcome = handle(call);
  switch (outcome.kind) {
    case Outcome::Kind::answer: return ipc_response(200, "application/json", outcome.text);
    // Refusals carry their text with status 400; answers go back as JSON with 200.
    case Outcome::Kind::refusal: return ipc_response(400, "text/plain; charset=utf-8", outcome.text);
    case Outcome::Kind::dropped: break;
  }
  // A dropped call, that is a wrong key, gets a bare 403 with no body.
  return ipc_response(403, "", "");
}

std::optional<platform::Reply> Dispatcher::handle_message(const platform::Message& message) const {
  // The key sits inside the message, so a message far beyond the argument limit is not read at all.
  const platform::Reply dropped{false, std::string(kDroppedMessage)};
  // Beyond twice the limit the text is not parsed; between the limit and twice the limit it is
  // parsed so the key can be checked, and is then refused as too large.
  if (message.json.size() > 2 * platform::kMaxRequestBody) return dropped;
  nlohmann::json body = nlohmann::json::parse(message.json, nullptr, /*allow_exceptions=*/false);
  // Unparsable JSON, or JSON that is not an object, is dropped like a wrong key.
  if (!body.is_object()) return dropped;
  const auto text = [&](const char* key) {
    const auto it = body.find(key);
    // A missing or non-string field reads as an empty string, so a message without "key" fails the
    // key check.
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
  };

  Invocation call;
  call.command = text("cmd");
  call.key = text("key");
  const auto args = body.find("args");
  // An absent args becomes JSON null rather than leaving parsed empty, so handle never parses the
  // text again.
  call.parsed = args != body.end() ? std::move(*args) : nlohmann::json();
  call.arguments_too_large = message.json.size() > platform::kMaxRequestBody;
  // The message channel tells only the page's top-level address, whatever frame posted.
  call.origin = origin_of(message.page_uri);
  call.window_label = message.window_label;
  call.webview_label = message.window_label;

  const Outcome outcome = handle(call);
  switch (outcome.kind) {
    // Answers and refusals both go back as replies; the bool marks which one it is.
    case Outcome::Kind::answer: return platform::Reply{true, outcome.text};
    case Outcome::Kind::refusal: return platform::Reply{false, outcome.text};
    case Outcome::Kind::dropped: break;
  }
  return dropped;
}

Outcome Dispatcher::open_outside_address(const platform::OutsideAddress& address) const {
  Invocation call;
  call.command = std::string(names::kOpenUrlCommand);
  call.parsed = nlohmann::json{{"url", address.uri}};
  // The dispatcher's own key and the app origin take this call past the key check and make it
  // local; the grants and open_url still decide whether the address opens.
  call.key = key_text_;
  call.origin = std::string(names::kAppOrigin);
  call.window_label = address.window_label;
  call.webview_label = address.window_label;
  return handle(call);
}

}  // namespace quorpel::app
