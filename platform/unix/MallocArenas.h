#pragma once

// glibc gives each thread that allocates memory an arena of its own, tens of kilobytes resident
// once touched: this makes one arena serve them all. Before any thread starts.
void ShareOneMallocArena();
