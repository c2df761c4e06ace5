// Item display command 2, set radius: when addressed, DisplayTargetRadius = the argument AND $FF00
// and DisplayRadiusStep = (its low byte) x 16. RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D7EE) fixes their length.
// free bytes: $B6:D7CE-$D7CF LDX $82 direct page (shortest)
// free bytes: $B6:D7D5-$D7D6 LDY $82 direct page (shortest)
// free bytes: $B6:D7DD-$D7DF AND #$FF00 for the step's bit test (mnemonic)
//
// precision: reconstructed
//
//   $B6:D7CC  B0 07        BCS $D7D5
//   $B6:D7CE  A6 82        LDX $82
//   $B6:D7D0  DD 09 12     CMP $1209,X
//   $B6:D7D3  D0 18        BNE $D7ED
//   $B6:D7D5  A4 82        LDY $82
//   $B6:D7D7  BE D5 11     LDX $11D5,Y
//   $B6:D7DA  BD F9 14     LDA $14F9,X
//   $B6:D7DD  29 00 FF     AND #$FF00
//   $B6:D7E0  99 8D 0F     STA $0F8D,Y
//   $B6:D7E3  5D F9 14     EOR $14F9,X
//   $B6:D7E6  0A           ASL A
//   $B6:D7E7  0A           ASL A
//   $B6:D7E8  0A           ASL A
//   $B6:D7E9  0A           ASL A
//   $B6:D7EA  99 F1 0E     STA $0EF1,Y
//   $B6:D7ED  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D7CC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D7CC_M0X0", 0xB6D7CC);

    KIT_BLOCK(0xB6D7CC, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6D7CC, cpu->flag_c)) goto block_D7D5;         // $B6:D7CC  BCS $D7D5

    KIT_BLOCK(0xB6D7CE, kit_cycles(kW16, kW16, {0xA6, 0xDD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D7CE, 0x82))); // $B6:D7CE  LDX $82
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D7CE, 0x1209)));  // $B6:D7D0  CMP $1209,X
    if (kit_branch(cpu, 0xB6D7CE, !cpu->flag_z)) goto block_D7ED;        // $B6:D7D3  BNE $D7ED

block_D7D5:
    KIT_BLOCK(0xB6D7D5, kit_cycles(kW16, kW16, {0xA4, 0xBE, 0xBD, 0x29, 0x99, 0x5D, 0x0A, 0x0A, 0x0A, 0x0A, 0x99}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D7D5, 0x82))); // $B6:D7D5  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D7D5, 0x11D5))); // $B6:D7D7  LDX $11D5,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D7D5, 0x14F9))); // $B6:D7DA  LDA $14F9,X
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $B6:D7DD  AND #$FF00
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F8D), cpu->a);                       // $B6:D7E0  STA $0F8D,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D7D5, 0x14F9))); // $B6:D7E3  EOR $14F9,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D7E6  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D7E7  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D7E8  ASL A
    kit_asl_a16(cpu);                                                    // $B6:D7E9  ASL A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:D7EA  STA $0EF1,Y

block_D7ED:
    KIT_BLOCK(0xB6D7ED, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D7ED);                                                   // $B6:D7ED  RTS
}
