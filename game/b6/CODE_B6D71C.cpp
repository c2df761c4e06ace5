// Item display state 13, homing: the animation tick, X = CurrentSpriteSlot, Y = the active hero,
// both follow steps and the move; then, when |item x - hero x| is below 8 (unsigned, so -32768
// stays far) and item y - hero y neither borrows nor reaches 28, the collected-banana effect
// (CODE_BFD862), sound $21 and a long jump to Sprite_Despawn; otherwise a long jump to the off-
// screen check CODE_BDF4EE. No time limit.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D762) fixes their
// length.
//
// precision: effect
//
//   $B6:D71C  22 E1 80 BE  JSL $BE:80E1
//   $B6:D720  A6 82        LDX $82
//   $B6:D722  22 9C 9B 80  JSL $80:9B9C
//   $B6:D726  20 DC D6     JSR $D6DC
//   $B6:D729  20 FC D6     JSR $D6FC
//   $B6:D72C  20 90 93     JSR $9390
//   $B6:D72F  BD 19 0B     LDA $0B19,X
//   $B6:D732  38           SEC
//   $B6:D733  F9 19 0B     SBC $0B19,Y
//   $B6:D736  10 04        BPL $D73C
//   $B6:D738  49 FF FF     EOR #$FFFF
//   $B6:D73B  1A           INC A
//   $B6:D73C  C9 08 00     CMP #$0008
//   $B6:D73F  B0 1D        BCS $D75E
//   $B6:D741  BD C1 0B     LDA $0BC1,X
//   $B6:D744  38           SEC
//   $B6:D745  F9 C1 0B     SBC $0BC1,Y
//   $B6:D748  90 14        BCC $D75E
//   $B6:D74A  C9 1C 00     CMP #$001C
//   $B6:D74D  B0 0F        BCS $D75E
//   $B6:D74F  22 62 D8 BF  JSL $BF:D862
//   $B6:D753  A9 21 00     LDA #$0021
//   $B6:D756  22 09 FB BF  JSL $BF:FB09
//   $B6:D75A  5C 76 F4 BD  JML $BD:F476
//   $B6:D75E  5C EE F4 BD  JML $BD:F4EE
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D71C_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    MG_JSL(lbl::Anim_Advance);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    MG_JSL(lbl::Player_GetIndexOffset_Far);
    MG_JSR(lbl::CODE_B6D6DC);
    MG_JSR(lbl::CODE_B6D6FC);
    MG_JSR(lbl::Sprite_ApplyVelocity_Map);
    lda_x(cpu, e, wram::SpriteXPos);
    sec(cpu, e);
    sbc_y(cpu, e, wram::SpriteXPos);
    if (!branch(cpu, e, !cpu->flag_n)) {
        eor_imm(cpu, e, 0xFFFF);
        inc_a(cpu, e);
    }
    cmp_imm(cpu, e, 0x0008);
    if (branch(cpu, e, cpu->flag_c)) goto away;
    lda_x(cpu, e, wram::SpriteYPos);
    sec(cpu, e);
    sbc_y(cpu, e, wram::SpriteYPos);
    if (branch(cpu, e, !cpu->flag_c)) goto away;
    cmp_imm(cpu, e, 0x001C);
    if (branch(cpu, e, cpu->flag_c)) goto away;
    MG_JSL(lbl::CODE_BFD862);
    lda_imm(cpu, e, 0x0021);
    MG_JSL(lbl::Sound_QueueSFX_Far);
    ID_JML(lbl::Sprite_Despawn);
away:
    ID_JML(lbl::CODE_BDF4EE);
}

} // namespace CODE_B6D71C_ns

int CODE_B6D71C_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D71C_M0X0", 0xB6D71C, CODE_B6D71C_ns::body); }
