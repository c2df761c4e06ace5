// The game's mends: tests that the console's bytes do not make, where their
// path would write in the name of a sprite slot that holds nothing (a failed
// spawn, a zero link) or search without end. A routine's listing names each
// one on the line where it acts, "// mend NAME $AAAA": before that
// instruction (inside its block, or before the block's yield test where the
// block starts there) the translation asks mend::NAME(cpu), and where
// it holds the flow goes on at $AAAA, a listed instruction of the routine,
// charging nothing for the test itself (kit_mend.h). The same test runs for
// interpreted code as a pre-opcode hook at the site: the load-time check
// registers it only where the cartridge holds both the site's and the
// target's listed instructions (host/game/interp_host_calls.h), and the
// routine tests register every site, so a routine that runs interpreted keeps
// its mends.
//
// A mend reads the CPU record, WRAM (mend_ram16) and plain cartridge words
// (mend_peek16, kit_rom_word): no bus access, no charge. Two kinds also
// write, without the bus: one that holds may set the registers its target
// expects (A = 0 for a step that stores A as its zero words), and one that
// keeps a WRAM word within its bound (mend_ram_wr16) may write the bound in
// its place and not hold. One that holds in place of a stretch whose
// writes name a slot that holds no sprite may also make the stretch's writes
// to its own record, so that only the others are left out. A write is one
// that a second ask finds already made, or made where the flow goes on
// elsewhere, so asking twice gives one answer and one state. A routine
// file defines its own above its generated body with GAME_MEND(NAME) { ... }
// (cpu is the CPU record); the shared ones are declared below.
#pragma once

#include "kit_mend.h"
#include "recomp_cpu.h"
#include "recomp_kit.h"

#include <cstdint>

// A word of WRAM at its offset (an address below $2000 is its own offset),
// read without the bus: a mend leaves the bus, the open-bus byte and every
// counter as they are.
inline uint16_t mend_ram16(const RecompCpu* cpu, uint32_t offset) {
    const uint8_t* p = cpu->wram + (offset & 0x1FFFF);
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Writes a word of WRAM at its offset without the bus (the counterpart of
// mend_ram16, for a mend that holds a word within its bound).
inline void mend_ram_wr16(RecompCpu* cpu, uint32_t offset, uint16_t v) {
    uint8_t* p = cpu->wram + (offset & 0x1FFFF);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// A word at a console address read without the bus: WRAM in any of its
// mirrors, or a plain cartridge word; false where it is neither (I/O, open
// bus, a word across a mirror's or a page's end).
inline bool mend_peek16(const RecompCpu* cpu, uint32_t ea, uint16_t* out) {
    if (int32_t off = kit_wram_word(ea); off >= 0) {
        *out = mend_ram16(cpu, static_cast<uint32_t>(off));
        return true;
    }
    if (const uint8_t* w = kit_rom_word(ea)) {
        *out = static_cast<uint16_t>(w[0] | w[1] << 8);
        return true;
    }
    return false;
}

// The word at DB:addr read without the bus: WRAM inline (a loop's mend asks
// it at every pass), anything else out of line, 0 where no plain word
// stands there.
[[gnu::cold, gnu::noinline]] inline uint16_t mend_peek16_or_0(const RecompCpu* cpu, uint32_t ea) {
    uint16_t w = 0;
    return mend_peek16(cpu, ea, &w) ? w : 0;
}
inline uint16_t mend_db_word16(const RecompCpu* cpu, uint16_t addr) {
    const uint32_t ea = static_cast<uint32_t>(cpu->db) << 16 | addr;
    const int32_t off = kit_wram_word(ea);
    return off >= 0 ? mend_ram16(cpu, static_cast<uint32_t>(off)) : mend_peek16_or_0(cpu, ea);
}

// A walk over the 26 even offsets $00-$32 that the loop steps through from
// the word at DB:addr until it meets that start again: holds where the start
// is none of the 26 and X is where 26 steps lead from it, the pass at which
// the loop has been round once (it would never meet the start). The 26
// steps are taken out of line, only for such a start.
template <uint16_t (*Step)(uint16_t)>
[[gnu::cold, gnu::noinline]] uint16_t mend_after_26_steps(uint16_t start) {
    uint16_t x = start;
    for (int i = 0; i < 26; ++i) x = Step(x);
    return x;
}
template <uint16_t (*Step)(uint16_t)>
inline bool mend_walk_bound(const RecompCpu* cpu, uint16_t addr) {
    const uint16_t start = mend_db_word16(cpu, addr);
    if ((start & 1) == 0 && start <= 0x0032) return false;
    return cpu->x == mend_after_26_steps<Step>(start);
}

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
// LivesDisplaySlot is 0: the lives display's spawn failed, and X names no
// display.
bool no_lives_display(RecompCpu* cpu);
} // namespace mend
