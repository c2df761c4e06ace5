// Marks the current sprite's placement entry n as used for good: ORs the
// PlacementMaskTable byte of n AND 7 ($BC:BC5B, read as a word, high byte
// dropped) into PlacementUsedBits byte n >> 3 (a word store that writes the
// next byte back unchanged). An index with bit 15 set writes nothing. The
// bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BC:BC37  A4 82        LDY $82
//   $BC:BC39  B9 FD 15     LDA $15FD,Y
//   $BC:BC3C  30 1C        BMI $BC5A
//   $BC:BC3E  29 07 00     AND #$0007
//   $BC:BC41  AA           TAX
//   $BC:BC42  BF 5B BC BC  LDA $BC:BC5B,X
//   $BC:BC46  29 FF 00     AND #$00FF
//   $BC:BC49  85 76        STA $76
//   $BC:BC4B  B9 FD 15     LDA $15FD,Y
//   $BC:BC4E  4A           LSR A
//   $BC:BC4F  4A           LSR A
//   $BC:BC50  4A           LSR A
//   $BC:BC51  AA           TAX
//   $BC:BC52  BD 2B 1A     LDA $1A2B,X
//   $BC:BC55  05 76        ORA $76
//   $BC:BC57  9D 2B 1A     STA $1A2B,X
//   $BC:BC5A  6B           RTL
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_support.h"

namespace ss = wram::sprite_slots;

int CODE_BCBC37_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBC37_M0X0", 0xBCBC37);

    KIT_BLOCK(0xBCBC37, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x30}));
    kit_charge_dp(cpu, 0xBCBC37);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));        // LDY $82
    kit_charge_page_cross(cpu, 0xBCBC37, ss::PlacementIndex, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, ss::PlacementIndex)));         // LDA $15FD,Y
    if (cpu->flag_n) {                                                          // BMI $BC5A
        kit_charge_branch(cpu, 0xBCBC37);
        goto block_BC5A;
    }

    KIT_BLOCK(0xBCBC3E, kit_cycles(kW16, kW16, {0x29, 0xAA, 0xBF, 0x29, 0x85, 0xB9, 0x4A, 0x4A, 0x4A, 0xAA,
                                                0xBD, 0x05, 0x9D}));
    kit_and16(cpu, 0x0007);                                                     // AND #$0007
    kit_tax16(cpu);                                                             // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCBC5B)));                  // LDA $BC:BC5B,X
    kit_and16(cpu, 0x00FF);                                                     // AND #$00FF
    kit_charge_dp(cpu, 0xBCBC3E);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a);                 // STA $76
    kit_charge_page_cross(cpu, 0xBCBC3E, ss::PlacementIndex, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, ss::PlacementIndex)));         // LDA $15FD,Y
    kit_lsr_a16(cpu);                                                           // LSR A
    kit_lsr_a16(cpu);                                                           // LSR A
    kit_lsr_a16(cpu);                                                           // LSR A
    kit_tax16(cpu);                                                             // TAX
    kit_charge_page_cross(cpu, 0xBCBC3E, wram::PlacementUsedBits, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::PlacementUsedBits)));    // LDA $1A2B,X
    kit_charge_dp(cpu, 0xBCBC3E);
    kit_ora16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));         // ORA $76
    kit_wr16(cpu, kit_abs_x(cpu, wram::PlacementUsedBits), cpu->a);            // STA $1A2B,X

block_BC5A:
    KIT_BLOCK(0xBCBC5A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCBC5A);                                                          // RTL
}
