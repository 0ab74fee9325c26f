/*
 * Tests the Dispatcher of page-to-native calls through each of its entry points: handle with a
 * prepared Invocation, handle_request for the IPC scheme, handle_message for the message channel,
 * and open_outside_address, plus origin_of. A fixture builds the grant table for the window "main"
 * and a Dispatcher whose open callback only records each URL in `opened`. Each test therefore ends
 * by checking exactly which URLs would have reached the desktop. The call helper builds a call
 * that passes the key, origin and window checks, and each case changes the one field whose check
 * it exercises.
 */
#include "app/ipc.h"

#include <gtest/gtest.h>

#include "context/app_names.h"
#include "context/command_groups.h"

namespace quorpel::app {
namespace {

// kKeyText is these 16 bytes as lowercase hexadecimal, two digits each, so byte 10 is "0a" and
// byte 16 is "10"; the wrong-key test relies on this exact lowercase form.
const InvokeKey kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const std::string kKeyText = "0102030405060708090a0b0c0d0e0f10";
const std::string kOrigin(names::kAppOrigin);
const std::string kOpenUrl(names::kOpenUrlCommand);

class IpcTest : public testing::Test {
 protected:
  // Declared before the dispatcher because members are initialised in declaration order and the
  // Dispatcher keeps a reference to this table; the grants name the window "main", so calls from
  // other labels are refused.
  context::GrantTable grants = context::build_grant_table("main");
  std::vector<std::string> opened;
  // The callback records each URL instead of opening it and always succeeds, so `opened` lists
  // exactly the URLs that passed every check.
  Dispatcher dispatcher{kKey, grants, [this](std::string_view url) -> Expected<void> {
                          opened.emplace_back(url);
                          return {};
                        }};

  Invocation call(std::string command, std::string arguments) {
    Invocation c;
    c.command = std::move(command);
    c.arguments = std::move(arguments);
    c.key = kKeyText;
    c.origin = kOrigin;
    c.window_label = "main";
    c.webview_label = "main";
    return c;
  }
};

TEST_F(IpcTest, OutcomesInTheOrderKeyGrantsArgumentsScope) {
  using K = Outcome::Kind;
  const std::string window_title = context::full_command_name("window", "title");
  const std::string tray_new = context::full_command_name("tray", "new");
  const std::string open_path = context::full_command_name(context::command_name::kOpenerGroup, "open_path");
  struct Case {
    Invocation call;
    K kind;
    std::string text;
  };
  std::vector<Case> cases = {
      {call(kOpenUrl, R"({"url":"https://example.org/a"})"), K::answer, "null"},
      {call(kOpenUrl, R"({"url":"https://"})"), K::answer, "null"},
      {call(kOpenUrl, R"({"url":"http://example.org"})"), K::refusal, "Not allowed to open url http://example.org"},
      {call(kOpenUrl, R"({"url":"HTTPS://x"})"), K::refusal, "Not allowed to open url HTTPS://x"},
      {call(kOpenUrl, R"({"url":"mailto:a@b.c"})"), K::refusal, "Not allowed to open url mailto:a@b.c"},
      {call(kOpenUrl, R"j({"url":"javascript:alert(1)"})j"), K::refusal, "Not allowed to open url javascript:alert(1)"},
      {call(kOpenUrl, R"({"url":"file:///etc/passwd"})"), K::refusal, "Not allowed to open url file:///etc/passwd"},
      {call(kOpenUrl, R"({"url":"https://x","with":"inAppBrowser"})"), K::refusal,
       "Not allowed to open url https://x with inAppBrowser"},
      {call(kOpenUrl, R"({"url":"https://a b\""})"), K::refusal,
       "invalid arguments for command " + kOpenUrl + ": key url must be a well-formed URL"},
      {call(kOpenUrl, R"({"url":7})"), K::refusal,
       "invalid arguments for command " + kOpenUrl + ": key url must be a string"},
      {call(kOpenUrl, R"({"url":)"), K::refusal,
       "invalid arguments for command " + kOpenUrl + ": the arguments are not a JSON object"},
      {call(kOpenUrl, ""), K::refusal,
       "invalid arguments for command " + kOpenUrl + ": the arguments are not a JSON object"},
      {call(open_path, R"({"path":"/etc"})"), K::refusal, "Command " + open_path + " not allowed by ACL"},
      {call(window_title, "{}"), K::refusal, "plugin window not found"},  // granted, but no handler runs
      {call(tray_new, "{}"), K::refusal, "plugin tray not found"},
      {call("plugin/opener/Open_Url", R"({"url":"https://x"})"), K::refusal,
       "Command plugin/opener/Open_Url not allowed by ACL"},
      // without the plug-in prefix a name is an application command, and the program has none
      {call("PLUGIN/OPENER/OPEN_URL", R"({"url":"https://x"})"), K::refusal, "Command PLUGIN/OPENER/OPEN_URL not found"},
      {call("greet", "{}"), K::refusal, "Command greet not found"},
  };
  // Only the flag causes this refusal; the arguments themselves are valid.
  Invocation too_large = call(kOpenUrl, R"({"url":"https://x"})");
  too_large.arguments_too_large = true;
  cases.push_back({too_large, K::refusal, std::string(kArgumentsTooLarge)});
  Invocation other_origin = call(kOpenUrl, R"({"url":"https://x"})");
  other_origin.origin = "https://www.youtube-nocookie.com";
  cases.push_back({other_origin, K::refusal, "Command " + kOpenUrl + " not allowed by ACL"});
  Invocation opaque_origin = other_origin;
  opaque_origin.origin = "null";
  cases.push_back({opaque_origin, K::refusal, "Command " + kOpenUrl + " not allowed by ACL"});
  // From the app's origin "greet" is "not found"; from another origin the ACL refusal comes first.
  Invocation other_app_command = call("greet", "{}");
  other_app_command.origin = "https://x";
  cases.push_back({other_app_command, K::refusal, "Command greet not allowed by ACL"});
  Invocation other_window = call(kOpenUrl, R"({"url":"https://x"})");
  // Both labels change because the grants were built for "main" only.
  other_window.window_label = other_window.webview_label = "second";
  cases.push_back({other_window, K::refusal, "Command " + kOpenUrl + " not allowed by ACL"});

  for (const Case& c : cases) {
    const Outcome outcome = dispatcher.handle(c.call);
    EXPECT_EQ(outcome.kind, c.kind) << c.call.command << " " << c.call.arguments;
    EXPECT_EQ(outcome.text, c.text) << c.call.command << " " << c.call.arguments;
  }
  // Only the first two cases reached the handler, in case order; no refusal touched it.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a", "https://"}));
}

TEST_F(IpcTest, AnAddressTheWindowMayNotShowTakesTheOpenUrlRules) {
  using K = Outcome::Kind;
  struct Case {
    std::string uri;
    std::string window;
    K kind;
  };
  // Only the https address opens: the loopback http address, about:blank and mailto are refused as
  // they would be for the open-URL command, and a window whose label the grants do not name is
  // refused even for https.
  const Case cases[] = {
      {"https://example.org/elsewhere", "main", K::answer},
      {"http://127.0.0.1:8000/", "main", K::refusal},
      {"about:blank", "main", K::refusal},
      {"mailto:a@b.c", "main", K::refusal},
      {"https://example.org/other-window", "other", K::refusal},  // the grants name the window "main"
  };
  // The braces build a platform::OutsideAddress from the address and the window label.
  for (const Case& c : cases) EXPECT_EQ(dispatcher.open_outside_address({c.uri, c.window}).kind, c.kind) << c.uri;
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/elsewhere"});
}

TEST_F(IpcTest, AWrongKeyIsDroppedAndReportedWithoutAnyKey) {
  // Empty, too short, all zeros, the right key with its last digit changed, and the right key in
  // uppercase: the key is compared as exact text, so a change of case alone makes a wrong key.
  for (std::string key : {std::string(), std::string("00"), std::string(32, '0'), kKeyText.substr(0, 31) + "1",
                          std::string("0102030405060708090A0B0C0D0E0F10")}) {
    Invocation c = call(kOpenUrl, R"({"url":"https://example.org"})");
    c.key = key;
    // Stderr is captured to check that each drop writes the report once, as one line, and that the
    // correct key never appears in it.
    testing::internal::CaptureStderr();
    const Outcome outcome = dispatcher.handle(c);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(outcome.kind, Outcome::Kind::dropped) << key;
    EXPECT_EQ(written, std::string(kWrongKeyReport) + "\n");
    EXPECT_EQ(written.find(kKeyText), std::string::npos);
  }
  EXPECT_TRUE(opened.empty());
}

// Builds a POST to the IPC origin with the command as an already percent-encoded path and the
// window label "main"; each test passes its own headers.
platform::Request post(std::string command_path, std::string body, std::vector<Header> headers) {
  platform::Request r;
  r.uri = std::string(names::kIpcScheme) + "://" + std::string(names::kAppHost) + "/" + command_path;
  r.method = "POST";
  r.body = std::move(body);
  r.headers = std::move(headers);
  r.window_label = "main";
  return r;
}

TEST_F(IpcTest, TheSchemeFormCarriesTheCommandInThePathAndTheKeyAndOriginInHeaders) {
  // The key header is sent in lowercase while kInvokeKeyHeader is "Invoke-Key", so this call is
  // answered only if header names are matched regardless of case.
  const std::vector<Header> good = {{"Origin", kOrigin}, {"invoke-key", kKeyText}};
  // "%2F" decodes to "/", so this path names plugin/opener/open_url; an answer is status 200 with
  // the JSON result as body and the caller's origin echoed in the CORS header.
  const Response ok = dispatcher.handle_request(post("plugin%2Fopener%2Fopen_url", R"({"url":"https://x"})", good));
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(std::string(ok.body.begin(), ok.body.end()), "null");
  EXPECT_EQ(*ok.header("Access-Control-Allow-Origin"), kOrigin);

  // A refusal is status 400 with the reason as the whole body.
  const Response refused = dispatcher.handle_request(post("plugin%2Fopener%2Fopen_url", R"({"url":"tel:1"})", good));
  EXPECT_EQ(refused.status, 400);
  EXPECT_EQ(std::string(refused.body.begin(), refused.body.end()), "Not allowed to open url tel:1");

  // no Origin header, or a frame of another origin: not the app's own page
  const Response no_origin =
      dispatcher.handle_request(post("plugin%2Fopener%2Fopen_url", R"({"url":"https://x"})", {{"Invoke-Key", kKeyText}}));
  EXPECT_EQ(no_origin.status, 400);
  const Response framed = dispatcher.handle_request(
      post("plugin%2Fopener%2Fopen_url", R"({"url":"https://x"})", {{"Origin", "null"}, {"Invoke-Key", kKeyText}}));
  EXPECT_EQ(std::string(framed.body.begin(), framed.body.end()), "Command " + kOpenUrl + " not allowed by ACL");

  // A missing key is a drop: status 403 with an empty body; the stderr report is captured only to
  // keep the test output quiet.
  testing::internal::CaptureStderr();
  const Response dropped = dispatcher.handle_request(post("plugin%2Fopener%2Fopen_url", R"({"url":"https://x"})",
                                                          {{"Origin", kOrigin}}));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(dropped.status, 403);
  EXPECT_TRUE(dropped.body.empty());

  // The body "{" alone would fail as unreadable arguments, so getting the size message shows that
  // the request's size flag is checked first.
  platform::Request large = post("plugin%2Fopener%2Fopen_url", "{", good);
  large.body_too_large = true;
  const Response too_large = dispatcher.handle_request(large);
  EXPECT_EQ(std::string(too_large.body.begin(), too_large.body.end()), kArgumentsTooLarge);

  // An OPTIONS preflight gets 204 without any key, origin or valid command.
  platform::Request preflight = post("x", "", {});
  preflight.method = "OPTIONS";
  EXPECT_EQ(dispatcher.handle_request(preflight).status, 204);
  EXPECT_EQ(opened, std::vector<std::string>{"https://x"});
}

TEST_F(IpcTest, TheMessageFormCarriesEverythingInOneJsonValue) {
  // A message carries its JSON text, the window label and the address of the sending page, from
  // which the caller's origin is taken.
  const auto message = [](std::string json, std::string page) {
    return platform::Message{std::move(json), "main", std::move(page)};
  };
  const std::string page = kOrigin + "/problems/two-sum";
  // The page address has a path under the app's origin and is still accepted, while a page on
  // another origin fails the ACL.
  auto ok = dispatcher.handle_message(
      message(R"({"cmd":")" + kOpenUrl + R"(","args":{"url":"https://x"},"key":")" + kKeyText + "\"}", page));
  ASSERT_TRUE(ok);
  EXPECT_TRUE(ok->ok);
  EXPECT_EQ(ok->value, "null");

  auto refused = dispatcher.handle_message(
      message(R"({"cmd":")" + kOpenUrl + R"(","args":{"url":"http://x"},"key":")" + kKeyText + "\"}", page));
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok);
  EXPECT_EQ(refused->value, "Not allowed to open url http://x");

  auto elsewhere = dispatcher.handle_message(
      message(R"({"cmd":")" + kOpenUrl + R"(","args":{"url":"https://x"},"key":")" + kKeyText + "\"}",
              "https://example.org/page"));
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(elsewhere->value, "Command " + kOpenUrl + " not allowed by ACL");

  testing::internal::CaptureStderr();
  // A message without a key, text that is not JSON, and an unclosed nesting 200000 brackets deep
  // are all dropped, yet each still gets a reply with ok false and kDroppedMessage instead of no
  // reply.
  const auto without_key = dispatcher.handle_message(message(R"({"cmd":"x","args":{}})", page));
  testing::internal::GetCapturedStderr();
  for (const auto& dropped : {without_key, dispatcher.handle_message(message("not json", page)),
                              dispatcher.handle_message(message(std::string(200000, '['), page))}) {
    ASSERT_TRUE(dropped);
    EXPECT_FALSE(dropped->ok);
    EXPECT_EQ(dropped->value, kDroppedMessage);
  }
  EXPECT_EQ(opened, std::vector<std::string>{"https://x"});
}

// The result keeps scheme, host and any port and drops path, query and fragment; an address
// without an authority, or an empty one, gives "".
TEST(OriginOf, SchemeAndAuthority) {
  EXPECT_EQ(origin_of(kOrigin + "/index.html?x#y"), kOrigin);
  EXPECT_EQ(origin_of(kOrigin), kOrigin);
  EXPECT_EQ(origin_of("https://example.org:8443/a"), "https://example.org:8443");
  EXPECT_EQ(origin_of("about:blank"), "");
  EXPECT_EQ(origin_of(""), "");
}

}  // namespace
}  // namespace quorpel::app
