// Init-script command: attribute bits (operand word). Bits 15-12 of the new
// sprite's attribute word (both flips and the priority) take the operand's
// bits 15-12; bits 11-0 stay.
//
// Bytes assembled from the command's steps and its block cycles.
//
// precision: instruction
//
//   $B5:81CB  A9 00 00     LDA #$0000
//   $B5:81CE  5B           TCD
//   $B5:81CF  A6 86        LDX $86
//   $B5:81D1  B9 02 00     LDA $0002,Y
//   $B5:81D4  5D 69 0C     EOR $0C69,X
//   $B5:81D7  29 00 F0     AND #$F000
//   $B5:81DA  5D 69 0C     EOR $0C69,X
//   $B5:81DD  9D 69 0C     STA $0C69,X
//   $B5:81E0  4C 6A 80     JMP $806A
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

int CODE_B581CB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B581CB_M0X0", 0xB581CB);

    KIT_BLOCK(0xB581CB, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA6, 0xB9, 0x5D, 0x29, 0x5D, 0x9D, 0x4C}));
    kit_lda16(cpu, 0x0000);                                              // LDA #$0000
    kit_tcd(cpu);                                                        // TCD
    kit_charge_dp(cpu, 0xB581CB);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::SpawnedSpriteSlot))); // LDX $86
    kit_charge_page_cross(cpu, 0xB581CB, 0x0002, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0002)));               // LDA $0002,Y
    kit_charge_page_cross(cpu, 0xB581CB, wram::SpriteAttributes, cpu->x);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteAttributes))); // EOR $0C69,X
    kit_and16(cpu, 0xF000);                                                // AND #$F000
    kit_charge_page_cross(cpu, 0xB581CB, wram::SpriteAttributes, cpu->x);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteAttributes))); // EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteAttributes), cpu->a);         // STA $0C69,X
    KIT_JMP(lbl::CODE_B5806A, 0xB581E0);                                   // JMP $806A
}
