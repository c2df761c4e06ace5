// The game's mends: tests that the console's bytes do not make, where their
// path would write in the name of a sprite slot that holds nothing (a failed
// spawn, a zero link) or search without end. A routine's listing names each
// one on the line where it acts, "// mend NAME $AAAA": before that
// instruction (a block start) the translation asks mend::NAME(cpu), and where
// it holds the flow goes on at $AAAA, a listed instruction of the routine,
// charging nothing for the test itself (kit_mend.h). The same test runs for
// interpreted code as a pre-opcode hook at the site: the load-time check
// registers it only where the cartridge holds both the site's and the
// target's listed instructions (host/game/interp_host_calls.h), and the
// routine tests register every site, so a routine that runs interpreted keeps
// its mends.
//
// A mend reads the CPU record and memory only (no write, no charge). A
// routine file defines its own above its generated body with
// GAME_MEND(NAME) { ... } (cpu is the CPU record); the shared ones are
// declared below.
#pragma once

#include "kit_mend.h"

#define GAME_MEND(NAME)                                                                                    \
    namespace mend {                                                                                       \
    bool NAME(RecompCpu* cpu);                                                                             \
    }                                                                                                      \
    static KitMend game_mend_##NAME##_{#NAME, mend::NAME, nullptr};                                       \
    static KitMendEntry game_mend_##NAME##_entry_{&game_mend_##NAME##_};                                  \
    bool mend::NAME(RecompCpu* cpu)

namespace mend {
// The carry that a spawn returns is set: no sprite was made, and the slot
// that SpawnedSpriteSlot names belongs to no new sprite.
bool spawn_failed(RecompCpu* cpu);
// The last load gave zero (a link word that names no sprite).
bool zero_link(RecompCpu* cpu);
} // namespace mend
