// Spawn and link, the shared body of CODE_B6D23B, CODE_B6D24E, CODE_B6D261, CODE_B6D274 and
// CODE_B6D287 (JSR, Y = the address of an init script in bank $B5): the sprite is spawned
// through CODE_B5804C; X = CurrentSpriteSlot (the parent); carry set: RTS with nothing written;
// carry clear: the parent's word Link = SpawnedSpriteSlot, Y = the child, A = the parent,
// ParentLink of the child = the parent, RTS. CODE_B6D23B stores the parent word before copying
// the child to Y, the others copy first (StoreFirst); the outcome is the same.
//
// Described by their steps without block addresses: the routines yield only at their entries,
// hold the yield barrier while they run and call by the kit's rule (effect form).
//
// precision: effect
#pragma once

#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"

namespace spawn_link {

using namespace minigame_ii;

template <uint16_t Link, bool StoreFirst>
int body(RecompCpu* cpu, KitFrame& kf_) {
    const uint32_t e = kf_.entry_addr;
    MG_JSL(lbl::CODE_B5804C);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    if (branch(cpu, e, cpu->flag_c)) MG_RTS();
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    if (StoreFirst) {
        sta_x(cpu, e, Link);
        tay(cpu, e);
    } else {
        tay(cpu, e);
        sta_x(cpu, e, Link);
    }
    txa(cpu, e);
    sta_y(cpu, e, wram::minigame::ParentLink);
    MG_RTS();
}

} // namespace spawn_link
