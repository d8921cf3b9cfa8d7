/*
 * Caps glibc's malloc at one arena unless the environment already names a count; where M_ARENA_MAX
 * is not defined, it changes nothing.
 */
#include "MallocArenas.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>

bool MallocArenasChosenByUser(const char* arenaMax, const char* tunables) {
    return arenaMax != nullptr ||
           (tunables != nullptr && std::strstr(tunables, "glibc.malloc.arena_max=") != nullptr);
}

void ShareOneMallocArena() {
#ifdef M_ARENA_MAX
    if (!MallocArenasChosenByUser(std::getenv("MALLOC_ARENA_MAX"), std::getenv("GLIBC_TUNABLES"))) {
        mallopt(M_ARENA_MAX, 1);
    }
#endif
}
