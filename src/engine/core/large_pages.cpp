#include "engine/core/large_pages.h"

#include <unistd.h>

#include <array>
#include <cstdlib>

namespace engine {

void UseLargePages(char** argv) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    if (std::getenv("GLIBC_TUNABLES")) return;
    // By its own path, so that the process keeps its name.
    std::array<char, 4096> self{};
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length <= 0 || length >= std::ssize(self) - 1) return;
    if (setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 0) != 0) return;
    execv(self.data(), argv);
#else
    (void)argv;
#endif
}

}  // namespace engine
