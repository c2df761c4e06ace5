// Barrel cannon, type main routine: Y = X = CurrentSpriteSlot, then a jump
// through the state table at $BF:E34D with X = A = 2 x the state word
// $1029 (carry = its bit 15). The twelve known targets take the sprite
// pass's frame over directly; any other word (a state of 12 or more reads
// past the table into CODE_BFE365's code) continues in the interpreter at
// that address in bank $BF.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace QVR1_NorSpr38_BarrelCannon_Main_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(dispatch) {
    charge<0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, kf_.entry_addr, wram::CurrentSpriteSlot))); // LDX $82
    kit_txy16(cpu);                                                                         // TXY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kState)));                                  // LDA $1029,X
    kit_asl_a16(cpu);                                                                       // ASL A
    kit_tax16(cpu);                                                                         // TAX
    KIT_JMP_TABLE(0xBFE342, 0xE34D, lbl::CODE_BFE365, lbl::CODE_BFE3DA, lbl::CODE_BFE48E, lbl::CODE_BFE4D1,
                  lbl::CODE_BFE541, lbl::CODE_BFE667, lbl::CODE_BFE67C, lbl::CODE_BFE694, lbl::CODE_BFE695,
                  lbl::CODE_BFE6C5, lbl::CODE_BFE6DE, lbl::CODE_BFE712);                  // JMP ($E34D,X)
}

} // namespace QVR1_NorSpr38_BarrelCannon_Main_ns

int QVR1_NorSpr38_BarrelCannon_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr38_BarrelCannon_Main_M0X0", 0xBFE342,
                          QVR1_NorSpr38_BarrelCannon_Main_ns::dispatch);
}
