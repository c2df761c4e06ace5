// Nut state 0, falling: a non-zero event word despawns it (CODE_BFDAB7,
// CODE_BFDA85). Otherwise gravity, the collision-flag ageing and terrain
// collision B; on the first frame of ground contact (CODE_BFDA6F: speed
// $0500 and sound 8) the nut enters state 1 with its bounce height $0FF5 =
// its y, and that frame runs neither the contact test, the animation nor
// the off-screen check; any other frame ends in the shared tail CODE_BFDA31.
//
// Described by its steps with the landing's address ($BF:DA60) only: it
// yields only at its entry, and its calls push the kit's rule return
// addresses.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BFDA4D_ns {

KIT_EFFECT_BODY(falling) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFDAB7);                   // JSR $DAB7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, at, cpu->flag_c)) KIT_JMP(lbl::CODE_BFDA85, at); // BCS $DA85
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFB12B);                   // JSR $B12B
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Sprite_CycleCollisionFlags);    // JSR $A89A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Sprite_TerrainCollisionB);      // JSR $FB7F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFDA6F);                   // JSR $DA6F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, at, !cpu->flag_c)) KIT_JMP(lbl::CODE_BFDA31, at); // BCC $DA31
    // $BF:DA60: the landing.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0x9D, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0x0001);                                                     // LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteState), cpu->a);                   // STA $1029,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteYPos)));      // LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteHomeY), cpu->a);                   // STA $0FF5,X
    KIT_RTL(at);                                                                // RTL
}

} // namespace CODE_BFDA4D_ns

int CODE_BFDA4D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFDA4D_M0X0", 0xBFDA4D, CODE_BFDA4D_ns::falling);
}
