// Speed approach of the current sprite's y speed toward its target y speed
// (the rate index in A): X = 2 x the index, Y = CurrentSpriteSlot, A = the
// target, then on into CODE_BFB1EC. The bytes are reconstructed from the
// routine's steps.
//
// precision: instruction
//
//   $BF:B1E5  0A           ASL A
//   $BF:B1E6  AA           TAX
//   $BF:B1E7  A4 82        LDY $82
//   $BF:B1E9  B9 8D 0F     LDA $0F8D,Y
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

int CODE_BFB1E5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB1E5_M0X0", 0xBFB1E5);

    KIT_BLOCK(0xBFB1E5, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0xA4, 0xB9}));
    kit_asl_a16(cpu);                                                             // ASL A
    kit_tax16(cpu);                                                               // TAX
    kit_charge_dp(cpu, 0xBFB1E5);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));         // LDY $82
    kit_charge_page_cross(cpu, 0xBFB1E5, wram::SpriteYTargetSpeed, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteYTargetSpeed)));     // LDA $0F8D,Y
    KIT_JMP(lbl::CODE_BFB1EC, 0xBFB1E9);                                          // falls into CODE_BFB1EC
}
