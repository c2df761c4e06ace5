// Main routine of the spiked wheel (sprite type $20): the jump through the
// two-word state table at $BF:D9DD by the doubled state word, to state 0
// (CODE_BFD9E1) or state 1 (CODE_BFDA12) with the sprite pass's frame. The
// state word is not guarded: any other word the image holds behind the
// table runs in the interpreter.
//
// Described by its steps without block or jump-site addresses: it yields
// only at its entry, and the jump's site is the entry (the kit's rule); the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace QVR1_NorSpr20_Spikewheel_Main_ns {

KIT_EFFECT_BODY(wheel_main) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));    // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteState)));      // LDA $1029,X
    kit_asl_a16(cpu);                                                             // ASL A
    kit_tax16(cpu);                                                               // TAX
    KIT_JMP_TABLE(0xBFD9D2, 0xD9DD, lbl::CODE_BFD9E1, lbl::CODE_BFDA12);          // JMP ($D9DD,X)
}

} // namespace QVR1_NorSpr20_Spikewheel_Main_ns

int QVR1_NorSpr20_Spikewheel_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr20_Spikewheel_Main_M0X0", 0xBFD9D2,
                          QVR1_NorSpr20_Spikewheel_Main_ns::wheel_main);
}
