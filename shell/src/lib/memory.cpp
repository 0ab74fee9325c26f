// Memory exhaustion ends the process at once with a report, instead of unwinding through code that
// cannot cope with it.
#include <cstdio>
#include <cstdlib>
#include <new>

#include "common/report.h"

namespace {

[[noreturn]] void allocation_failed(std::size_t size) {
  char line[96];
  std::snprintf(line, sizeof line, "memory allocation of %zu bytes failed", size);
  quorpel::report(line);
  std::abort();
}

void* allocate(std::size_t size) {
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  allocation_failed(size);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
