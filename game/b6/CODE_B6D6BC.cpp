// Item display state 12, the hop: X = CurrentSpriteSlot, Y = the active hero
// (Player_GetIndexOffset_Far), the Y speed minus $0070 (a negative result moves the state word up
// by one), the horizontal follow step CODE_B6D6DC, the move, and a long jump to Anim_Advance.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D6DC) bounds them;
// the byte at $B6:D6DB, after the long jump, is not fixed by the steps and is left out.
//
// precision: effect
//
//   $B6:D6BC  A6 82        LDX $82
//   $B6:D6BE  22 9C 9B 80  JSL $80:9B9C
//   $B6:D6C2  BD F1 0E     LDA $0EF1,X
//   $B6:D6C5  38           SEC
//   $B6:D6C6  E9 70 00     SBC #$0070
//   $B6:D6C9  9D F1 0E     STA $0EF1,X
//   $B6:D6CC  10 03        BPL $D6D1
//   $B6:D6CE  FE 29 10     INC $1029,X
//   $B6:D6D1  20 DC D6     JSR $D6DC
//   $B6:D6D4  20 90 93     JSR $9390
//   $B6:D6D7  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D6BC_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    MG_JSL(lbl::Player_GetIndexOffset_Far);
    lda_x(cpu, e, wram::SpriteYSpeed);
    sec(cpu, e);
    sbc_imm(cpu, e, 0x0070);
    sta_x(cpu, e, wram::SpriteYSpeed);
    if (!branch(cpu, e, !cpu->flag_n)) inc_x(cpu, e, wram::SpriteState);
    MG_JSR(lbl::CODE_B6D6DC);
    MG_JSR(lbl::Sprite_ApplyVelocity_Map);
    ID_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6D6BC_ns

int CODE_B6D6BC_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D6BC_M0X0", 0xB6D6BC, CODE_B6D6BC_ns::body); }
