// Main routine of the vulture's nut (sprite type $10): Y = the slot, then
// the jump at $BF:DA28 through the three-word state table at $BF:DA2B by the
// doubled state word: falling (CODE_BFDA4D), free arc (CODE_BFDA8A) or
// straight flight (CODE_BFDAC5), entered with A = X = 2 x state and the
// sprite pass's frame. Any other word runs in the interpreter.
//
// Described by its steps with the jump's site only: it yields only at its
// entry; the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace QVR1_NorSpr10_BaldwingNut_Main_ns {

KIT_EFFECT_BODY(nut_main) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));    // LDX $82
    kit_txy16(cpu);                                                               // TXY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteState)));      // LDA $1029,X
    kit_asl_a16(cpu);                                                             // ASL A
    kit_tax16(cpu);                                                               // TAX
    KIT_JMP_TABLE(0xBFDA28, 0xDA2B, lbl::CODE_BFDA4D, lbl::CODE_BFDA8A, lbl::CODE_BFDAC5); // JMP ($DA2B,X)
}

} // namespace QVR1_NorSpr10_BaldwingNut_Main_ns

int QVR1_NorSpr10_BaldwingNut_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr10_BaldwingNut_Main_M0X0", 0xBFDA20,
                          QVR1_NorSpr10_BaldwingNut_Main_ns::nut_main);
}
