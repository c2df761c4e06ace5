// Step-script boss, hit phase: the contact test CODE_BFC703 (carry not used)
// and the hit-flag test CODE_BFC6C9; no hit: the long jump to Anim_Advance.
// A hit: collision class $11A1 = 0, the sub-state on by one, the animation
// the controller's $10D1 names started (not tested: 0 starts animation 0),
// sound 0 through the alternative entry, and the sprite linked in $14F9
// replaced: with it as CurrentSpriteSlot (the boss's slot kept on the stack)
// the object of template $F6BD is spawned (CODE_B5804C, carry not tested)
// and the linked sprite freed (Sprite_Despawn); CurrentSpriteSlot is the
// boss again at the RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6E8C8 exactly.
//
// precision: effect
//
//   $B6:E88C  22 03 C7 BF  JSL $BF:C703
//   $B6:E890  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:E894  B0 04        BCS $E89A
//   $B6:E896  5C E1 80 BE  JML $BE:80E1
//   $B6:E89A  9E A1 11     STZ $11A1,X
//   $B6:E89D  FE 2D 15     INC $152D,X
//   $B6:E8A0  BC ED 0D     LDY $0DED,X
//   $B6:E8A3  B9 D1 10     LDA $10D1,Y
//   $B6:E8A6  22 AF 80 BE  JSL $BE:80AF
//   $B6:E8AA  A9 00 00     LDA #$0000
//   $B6:E8AD  22 F6 FA BF  JSL $BF:FAF6
//   $B6:E8B1  A6 82        LDX $82
//   $B6:E8B3  DA           PHX
//   $B6:E8B4  BD F9 14     LDA $14F9,X
//   $B6:E8B7  85 82        STA $82
//   $B6:E8B9  A0 BD F6     LDY #$F6BD
//   $B6:E8BC  22 4C 80 B5  JSL $B5:804C
//   $B6:E8C0  22 76 F4 BD  JSL $BD:F476
//   $B6:E8C4  FA           PLX
//   $B6:E8C5  86 82        STX $82
//   $B6:E8C7  6B           RTL
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E88C_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(hit_phase) {
    const uint32_t e = kf_.entry_addr;
    B3_JSL(lbl::CODE_BFC703);
    B3_JSL(lbl::CODE_BFC6C9);
    if (!branch(cpu, e, cpu->flag_c)) B3_JML(lbl::Anim_Advance);
    stz_x(cpu, e, kClass);
    inc_x(cpu, e, kSubState);
    ldy_x(cpu, e, kCtrl);
    lda_y(cpu, e, kAnimNumber);
    B3_JSL(lbl::Anim_Start);
    lda_imm(cpu, e, 0x0000);
    B3_JSL(lbl::Sound_QueueSFX_Alt_Far);
    ldx_dp(cpu, e, kCur);
    phx(cpu, e);
    lda_x(cpu, e, kW14F9);
    sta_dp(cpu, e, kCur);
    ldy_imm(cpu, e, 0xF6BD);
    B3_JSL(lbl::CODE_B5804C);
    B3_JSL(lbl::Sprite_Despawn);
    plx(cpu, e);
    stx_dp(cpu, e, kCur);
    B3_RTL();
}

} // namespace CODE_B6E88C_ns

int CODE_B6E88C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E88C_M0X0", 0xB6E88C, CODE_B6E88C_ns::hit_phase);
}
