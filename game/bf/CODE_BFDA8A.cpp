// Nut state 1, free arc: a non-zero event word despawns it. Otherwise
// gravity and the x and y moves without terrain; then A = bounce height
// $0FF5 - y - (1 - C) with the carry the y move left (exact while falling,
// one less while rising). From $0030 to $7FFF (48 or more pixels below the
// bounce height) the collision flags are cleared and the nut is back in
// state 0, with no animation step or off-screen check that frame; otherwise
// the animation steps and the narrow off-screen check runs. No contact test.
//
// Described by its steps with the animation step's address ($BF:DAAE) only:
// it yields only at its entry, and its calls push the kit's rule return
// addresses.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BFDA8A_ns {

KIT_EFFECT_BODY(free_arc) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFDAB7);                   // JSR $DAB7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, at, cpu->flag_c)) KIT_JMP(lbl::CODE_BFDA85, at); // BCS $DA85
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFB12B);                   // JSR $B12B
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFAF9B);                   // JSR $AF9B
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFAFC9);                   // JSR $AFC9
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xFD, 0x30}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteHomeY)));     // LDA $0FF5,X
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteYPos)));      // SBC $0BC1,X
    if (!kit_branch(cpu, at, cpu->flag_n)) {                                    // BMI to the tail
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x30}));
        kit_cmp16(cpu, 0x0030);                                                 // CMP #$0030
        if (!kit_branch(cpu, at, cpu->flag_n)) {                                // BMI to the tail
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x6B}));
            kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteCollisionFlags), 0);       // STZ $12A5,X
            kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteState), 0);                // STZ $1029,X
            KIT_RTL(at);                                                        // RTL
        }
    }
    // $BF:DAAE
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                  // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BDF421);                   // JSL $BD:F421
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                        // RTL
}

} // namespace CODE_BFDA8A_ns

int CODE_BFDA8A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFDA8A_M0X0", 0xBFDA8A, CODE_BFDA8A_ns::free_arc);
}
