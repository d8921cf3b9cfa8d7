#pragma once

// glibc gives each thread that allocates memory an arena of its own, tens of kilobytes resident
// once touched. The program's few threads are Qt's (the X event reader, the D-Bus connection), and
// they allocate little: one arena serves them all, unless the user has chosen a count.
void ShareOneMallocArena();

// Whether the user has set the arena count, from MALLOC_ARENA_MAX and GLIBC_TUNABLES (null when
// unset).
bool MallocArenasChosenByUser(const char* arenaMax, const char* tunables);
