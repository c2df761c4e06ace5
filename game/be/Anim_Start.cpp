// Starts animation A on the sprite in CurrentSpriteSlot: DB = $BE, number,
// rate $0100, timer 0, no per-frame routine, script pointer = the script's
// first entry from AnimScriptTable ($BE:8572), then the stepper takes the
// first step at once.
//
// Bytes reconstructed from the routine's steps; the known block and routine
// addresses fix the instruction lengths.
//
// precision: instruction
//
//   $BE:80AF  4B           PHK
//   $BE:80B0  AB           PLB
//   $BE:80B1  A6 82        LDX $82
//   $BE:80B3  9D D1 10     STA $10D1,X
//   $BE:80B6  A8           TAY
//   $BE:80B7  A9 00 01     LDA #$0100
//   $BE:80BA  9D 39 11     STA $1139,X
//   $BE:80BD  9E 05 11     STZ $1105,X
//   $BE:80C0  9E 0D 13     STZ $130D,X
//   $BE:80C3  98           TYA
//   $BE:80C4  0A           ASL A
//   $BE:80C5  DA           PHX
//   $BE:80C6  AA           TAX
//   $BE:80C7  BD 72 85     LDA $8572,X
//   $BE:80CA  FA           PLX
//   $BE:80CB  9D 6D 11     STA $116D,X
//   $BE:80CE  A8           TAY
//   $BE:80CF  4C F6 80     JMP $80F6
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

int Anim_Start_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Anim_Start_M0X0", 0xBE80AF);

    KIT_BLOCK(0xBE80AF, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0x9D, 0xA8, 0xA9, 0x9D, 0x9E, 0x9E, 0x98, 0x0A,
                                                0xDA, 0xAA, 0xBD, 0xFA, 0x9D, 0xA8, 0x4C}));
    kit_phk(cpu);                                                       // PHK
    kit_plb(cpu);                                                       // PLB
    kit_charge_dp(cpu, 0xBE80AF);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot))); // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimNumber), cpu->a);           // STA $10D1,X
    kit_tay16(cpu);                                                     // TAY
    kit_lda16(cpu, 0x0100);                                             // LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimRate), cpu->a);             // STA $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimTimer), 0);                 // STZ $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimRoutineBank), 0);           // STZ $130D,X
    kit_tya16(cpu);                                                     // TYA
    kit_asl_a16(cpu);                                                   // ASL A
    kit_phx16(cpu);                                                     // PHX
    kit_tax16(cpu);                                                     // TAX
    kit_charge_page_cross(cpu, 0xBE80AF, 0x8572, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x8572)));             // LDA $8572,X (AnimScriptTable)
    kit_plx16(cpu);                                                     // PLX
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer), cpu->a);    // STA $116D,X
    kit_tay16(cpu);                                                     // TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE80CF);                                // JMP $80F6
}
