/*
 * Limits glibc's malloc to a single arena, and does nothing where the C library defines no
 * M_ARENA_MAX.
 */
#include "MallocArenas.h"

#include <malloc.h>

void ShareOneMallocArena() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}
