// State 3 of the minigame barrel: with a display, its saved frame (SavedItemFrame) = its frame and
// its blink countdown $1105 = $40; without one the barrel's own $1105 = $40. State + 1. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D3CA) fixes their
// length.
//
// precision: effect
//
//   $B6:D3A9  BE E9 13     LDX $13E9,Y
//   $B6:D3AC  F0 11        BEQ $D3BF
//   $B6:D3AE  BD 11 0D     LDA $0D11,X
//   $B6:D3B1  9D F9 14     STA $14F9,X
//   $B6:D3B4  A9 40 00     LDA #$0040
//   $B6:D3B7  9D 05 11     STA $1105,X
//   $B6:D3BA  BB           TYX
//   $B6:D3BB  FE 29 10     INC $1029,X
//   $B6:D3BE  6B           RTL
//   $B6:D3BF  BB           TYX
//   $B6:D3C0  A9 40 00     LDA #$0040
//   $B6:D3C3  9D 05 11     STA $1105,X
//   $B6:D3C6  FE 29 10     INC $1029,X
//   $B6:D3C9  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D3A9_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_y(cpu, e, ItemDisplayLink);
    if (!branch(cpu, e, cpu->flag_z)) {
        lda_x(cpu, e, wram::SpriteFrame);
        sta_x(cpu, e, SavedItemFrame);
        lda_imm(cpu, e, 0x0040);
        sta_x(cpu, e, BarrelItemTimer);
        tyx(cpu, e);
        inc_x(cpu, e, wram::SpriteState);
        MG_RTL();
    }
    tyx(cpu, e);
    lda_imm(cpu, e, 0x0040);
    sta_x(cpu, e, BarrelItemTimer);
    inc_x(cpu, e, wram::SpriteState);
    MG_RTL();
}

} // namespace CODE_B6D3A9_ns

int CODE_B6D3A9_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D3A9_M0X0", 0xB6D3A9, CODE_B6D3A9_ns::body); }
