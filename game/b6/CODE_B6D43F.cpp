// State 9 of the minigame barrel, the pick: the controller's signal word exactly 1 sets state 2
// (no touch test); otherwise a touch of the active hero (Sprite_ComputeHitbox, CODE_BBA574 with
// mask 1) writes the barrel's slot offset into the signal word. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D466) fixes their
// length.
//
// precision: effect
//
//   $B6:D43F  BE 75 13     LDX $1375,Y
//   $B6:D442  BD 09 12     LDA $1209,X
//   $B6:D445  3A           DEC A
//   $B6:D446  D0 07        BNE $D44F
//   $B6:D448  A9 02 00     LDA #$0002
//   $B6:D44B  99 29 10     STA $1029,Y
//   $B6:D44E  6B           RTL
//   $B6:D44F  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:D453  A9 01 00     LDA #$0001
//   $B6:D456  22 74 A5 BB  JSL $BB:A574
//   $B6:D45A  90 09        BCC $D465
//   $B6:D45C  A6 82        LDX $82
//   $B6:D45E  BC 75 13     LDY $1375,X
//   $B6:D461  8A           TXA
//   $B6:D462  99 09 12     STA $1209,Y
//   $B6:D465  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D43F_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_y(cpu, e, ParentLink);
    lda_x(cpu, e, MinigameResult);
    dec_a(cpu, e);
    if (!branch(cpu, e, !cpu->flag_z)) {
        lda_imm(cpu, e, 0x0002);
        sta_y(cpu, e, wram::SpriteState);
        MG_RTL();
    }
    MG_JSL(lbl::Sprite_ComputeHitbox);
    lda_imm(cpu, e, 0x0001);
    MG_JSL(lbl::CODE_BBA574);
    if (branch(cpu, e, !cpu->flag_c)) MG_RTL();
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ParentLink);
    txa(cpu, e);
    sta_y(cpu, e, MinigameResult);
    MG_RTL();
}

} // namespace CODE_B6D43F_ns

int CODE_B6D43F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D43F_M0X0", 0xB6D43F, CODE_B6D43F_ns::body); }
