/*
 * Checks that start_thread gives its body exactly the asked stack size and the report name, and
 * that SystemError::describe shows the code, its name and the system message.
 */
#include "src/lib/runtime.h"

#include <gtest/gtest.h>

namespace quorpel::shell {
namespace {

TEST(StartThread, ReservesExactlyTheAskedStackAndNamesTheThread) {
  std::size_t stack = 0;
  std::string name;
  auto thread = start_thread("builds the generated app context", "app-context", 8 * 1024 * 1024, [&] {
    // The size is read from inside the new thread and written through the captured references.
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    name = current_thread_name();
  });
  ASSERT_TRUE(thread);
  // Joining before the checks makes sure the body has finished writing `stack` and `name`.
  ASSERT_TRUE(join_thread(*thread));
  EXPECT_EQ(stack, 8u * 1024 * 1024);
  EXPECT_EQ(name, "builds the generated app context");
}

TEST(SystemError, NamesCodeKindAndMessage) {
  EXPECT_EQ(SystemError{EAGAIN}.describe(), "code 11 (EAGAIN): Resource temporarily unavailable");
}

}  // namespace
}  // namespace quorpel::shell
