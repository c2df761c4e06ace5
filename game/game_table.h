// The translated game's dispatch table, generated from the per-bank label
// registries (sorted by address, one row per label). The runtime installs it
// with recomp_table_install at start-up.
#pragma once

#include "dispatch.h"

extern const RecompTableEntry g_recomp_game_table[];
extern const uint32_t g_recomp_game_table_count;
