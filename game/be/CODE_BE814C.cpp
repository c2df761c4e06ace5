// Restart command: the script pointer and Y become the first entry of the
// sprite's animation (AnimScriptTable, $BE:8572), and the step goes on there
// with the timer as it is.
//
// Bytes reconstructed from the routine's steps; the known routine addresses
// fix the instruction lengths.
//
// precision: instruction
//
//   $BE:814C  A6 82        LDX $82
//   $BE:814E  BD D1 10     LDA $10D1,X
//   $BE:8151  0A           ASL A
//   $BE:8152  9B           TXY
//   $BE:8153  AA           TAX
//   $BE:8154  BD 72 85     LDA $8572,X
//   $BE:8157  BB           TYX
//   $BE:8158  9D 6D 11     STA $116D,X
//   $BE:815B  A8           TAY
//   $BE:815C  82 97 FF     BRL $80F6
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

int CODE_BE814C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE814C_M0X0", 0xBE814C);

    KIT_BLOCK(0xBE814C, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x0A, 0x9B, 0xAA, 0xBD, 0xBB, 0x9D, 0xA8, 0x82}));
    kit_charge_dp(cpu, 0xBE814C);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot))); // LDX $82
    kit_charge_page_cross(cpu, 0xBE814C, wram::AnimNumber, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimNumber)));   // LDA $10D1,X
    kit_asl_a16(cpu);                                                   // ASL A
    kit_txy16(cpu);                                                     // TXY
    kit_tax16(cpu);                                                     // TAX
    kit_charge_page_cross(cpu, 0xBE814C, 0x8572, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x8572)));             // LDA $8572,X (AnimScriptTable)
    kit_tyx16(cpu);                                                     // TYX
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer), cpu->a);    // STA $116D,X
    kit_tay16(cpu);                                                     // TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE815C);                                // BRL $80F6
}
