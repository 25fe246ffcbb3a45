#pragma once

namespace engine {

// Call first thing in `main`. Asks the C library to back the heap with the kernel's large pages, and for
// that starts the program once more: the library takes the setting from the environment only, at start.
// A crowd's nodes, components and bodies lie scattered over tens of megabytes of heap, and with small
// pages nearly every one of them misses the processor's cache of page addresses; with large pages the
// battle's own work at 1,000 enemies costs about a tenth less. Whoever sets GLIBC_TUNABLES keeps theirs,
// and should the new start fail, the program runs on as it is.
void UseLargePages(char** argv);

}  // namespace engine
