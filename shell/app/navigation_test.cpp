/*
 * Checks is_app_address against addresses of the app's origin, bare, with path, query and
 * fragment, or as a blob, and against near misses.
 */
#include "app/navigation.h"

#include <gtest/gtest.h>

#include "context/app_names.h"

namespace quorpel::app {
namespace {

TEST(Navigation, TheWindowShowsOnlyTheAppsOwnOrigin) {
  const std::string app(names::kAppOrigin);
  struct Case {
    std::string uri;
    bool shown;
  };
  // A host extending the app's, or an added port, changes the origin, so exact comparison refuses
  // them; an empty address has no origin at all.
  const Case cases[] = {
      {app + "/index.html", true},
      {app + "/problems/two-sum?x=1#y", true},
      {app, true},
      {"blob:" + app + "/0f1e2d3c-aaaa-bbbb-cccc-123456789abc", true},  // an export on its way to a file
      {app + ".example.org/", false},
      {app + ":8080/", false},
      {"https://example.org/", false},
      {"http://127.0.0.1:8000/", false},
      {"blob:https://example.org/0f1e", false},
      {"about:blank", false},
      {"data:text/html,hi", false},
      {"file:///etc/passwd", false},
      {"mailto:a@b.c", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_app_address(c.uri), c.shown) << c.uri;
}

}  // namespace
}  // namespace quorpel::app
