// Animal-buddy token state dispatch: Y = CurrentSpriteSlot, X = A = 2 x the
// state word $1029 (carry = its bit 15), then a jump through the table
// at $B6:8378. The six known targets take the sprite pass's frame over; any
// other word continues in the interpreter in bank $B6.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "buddy_token.h"

namespace CODE_B6836E_ns {

using namespace buddy_token;

KIT_EFFECT_BODY(dispatch) {
    charge<0xA4, 0xB9, 0x0A, 0xAA, 0x7C>(cpu, kf_);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, kf_.entry_addr, wram::CurrentSpriteSlot))); // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kState)));                  // LDA $1029,Y
    kit_asl_a16(cpu);                                                       // ASL A
    kit_tax16(cpu);                                                         // TAX
    KIT_JMP_TABLE(0xB6836E, 0x8378, lbl::CODE_B68384, lbl::CODE_B6846C, lbl::CODE_B684E6, lbl::CODE_B6851C,
                  lbl::CODE_B6856D, lbl::CODE_B68574);                     // JMP ($8378,X)
}

} // namespace CODE_B6836E_ns

int CODE_B6836E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6836E_M0X0", 0xB6836E, CODE_B6836E_ns::dispatch); }
