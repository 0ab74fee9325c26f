#include "common/report.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace quorpel {

void report(std::string_view line) {
  std::string text(line);
  text += '\n';
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(STDERR_FILENO, p, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // closed, broken or full: the report is lost, nothing else
    p += written;
    left -= static_cast<std::size_t>(written);
  }
}

}  // namespace quorpel
