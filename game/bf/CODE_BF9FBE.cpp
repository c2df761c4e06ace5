// Float-away hero state: the window test (CODE_BDF7D0) on the position the
// previous frame left; outside the activity window the hero is hidden and
// put into state $0C (CODE_BF8DD8) without moving; inside, the gravity
// override (bit 1 of the hero flags, amount +8 in $16F9) is set again, and
// the gravity-and-motion step without terrain collision, the animation rate
// and the animation step run. Entered by the hero state dispatcher's tail
// jump; its RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (the window test's
// carry taken by a BCC over the hide).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BF9FBE_ns {

using namespace wram;

KIT_EFFECT_BODY(float_away) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    KIT_EFFECT_JSL(lbl::CODE_BDF7D0);                                      // JSL $BD:F7D0
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                                                     // BCC not taken: outside
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
        KIT_EFFECT_JSR(lbl::CODE_BF8DD8);                                  // JSR $8DD8
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                       // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x09, 0x99, 0xA9, 0x99, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, HeroIndex)));          // LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroFlags)));      // LDA $1699,Y
    kit_ora16(cpu, 0x0002);                                                // ORA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, HeroFlags), cpu->a);                      // STA $1699,Y
    kit_lda16(cpu, 0x0008);                                                // LDA #$0008
    kit_wr16(cpu, kit_abs_y(cpu, HeroGravity), cpu->a);                    // STA $16F9,Y
    KIT_EFFECT_JSL(lbl::CODE_BF8573);                                      // JSL $BF:8573
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFAA82);                                      // JSR $AA82
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                     // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                           // RTL
}

} // namespace CODE_BF9FBE_ns

int CODE_BF9FBE_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9FBE_M0X0", 0xBF9FBE, CODE_BF9FBE_ns::float_away);
}
