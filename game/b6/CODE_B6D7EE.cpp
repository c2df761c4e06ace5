// Item display command 3, speed up: when addressed, a turning speed with bit 15 clear gets the
// argument added and is held below $0600 (unsigned); a negative one gets it subtracted and is held
// at $FA00 or above (unsigned). RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D81F) fixes their length.
// free bytes: $B6:D7EE-$D7EF LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D7EE  A6 82        LDX $82
//   $B6:D7F0  B0 05        BCS $D7F7
//   $B6:D7F2  DD 09 12     CMP $1209,X
//   $B6:D7F5  D0 17        BNE $D80E
//   $B6:D7F7  BC D5 11     LDY $11D5,X
//   $B6:D7FA  BD 89 0E     LDA $0E89,X
//   $B6:D7FD  30 10        BMI $D80F
//   $B6:D7FF  18           CLC
//   $B6:D800  79 F9 14     ADC $14F9,Y
//   $B6:D803  C9 00 06     CMP #$0600
//   $B6:D806  90 03        BCC $D80B
//   $B6:D808  A9 00 06     LDA #$0600
//   $B6:D80B  9D 89 0E     STA $0E89,X
//   $B6:D80E  60           RTS
//   $B6:D80F  38           SEC
//   $B6:D810  F9 F9 14     SBC $14F9,Y
//   $B6:D813  C9 00 FA     CMP #$FA00
//   $B6:D816  B0 03        BCS $D81B
//   $B6:D818  A9 00 FA     LDA #$FA00
//   $B6:D81B  9D 89 0E     STA $0E89,X
//   $B6:D81E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D7EE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D7EE_M0X0", 0xB6D7EE);

    KIT_BLOCK(0xB6D7EE, kit_cycles(kW16, kW16, {0xA6, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D7EE, 0x82))); // $B6:D7EE  LDX $82
    if (kit_branch(cpu, 0xB6D7EE, cpu->flag_c)) goto block_D7F7;         // $B6:D7F0  BCS $D7F7

    KIT_BLOCK(0xB6D7F2, kit_cycles(kW16, kW16, {0xDD, 0xD0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D7F2, 0x1209)));  // $B6:D7F2  CMP $1209,X
    if (kit_branch(cpu, 0xB6D7F2, !cpu->flag_z)) goto block_D80E;        // $B6:D7F5  BNE $D80E

block_D7F7:
    KIT_BLOCK(0xB6D7F7, kit_cycles(kW16, kW16, {0xBC, 0xBD, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D7F7, 0x11D5))); // $B6:D7F7  LDY $11D5,X
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D7F7, 0x0E89))); // $B6:D7FA  LDA $0E89,X
    if (kit_branch(cpu, 0xB6D7F7, cpu->flag_n)) goto block_D80F;         // $B6:D7FD  BMI $D80F

    KIT_BLOCK(0xB6D7FF, kit_cycles(kW16, kW16, {0x18, 0x79, 0xC9, 0x90}));
    kit_clc(cpu);                                                        // $B6:D7FF  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D7FF, 0x14F9))); // $B6:D800  ADC $14F9,Y
    kit_cmp16(cpu, 0x0600);                                              // $B6:D803  CMP #$0600
    if (kit_branch(cpu, 0xB6D7FF, !cpu->flag_c)) goto block_D80B;        // $B6:D806  BCC $D80B

    KIT_BLOCK(0xB6D808, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0600);                                              // $B6:D808  LDA #$0600

block_D80B:
    KIT_BLOCK(0xB6D80B, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:D80B  STA $0E89,X

block_D80E:
    KIT_BLOCK(0xB6D80E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D80E);                                                   // $B6:D80E  RTS

block_D80F:
    KIT_BLOCK(0xB6D80F, kit_cycles(kW16, kW16, {0x38, 0xF9, 0xC9, 0xB0}));
    kit_sec(cpu);                                                        // $B6:D80F  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D80F, 0x14F9))); // $B6:D810  SBC $14F9,Y
    kit_cmp16(cpu, 0xFA00);                                              // $B6:D813  CMP #$FA00
    if (kit_branch(cpu, 0xB6D80F, cpu->flag_c)) goto block_D81B;         // $B6:D816  BCS $D81B

    KIT_BLOCK(0xB6D818, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFA00);                                              // $B6:D818  LDA #$FA00

block_D81B:
    KIT_BLOCK(0xB6D81B, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:D81B  STA $0E89,X
    KIT_RTS(0xB6D81E);                                                   // $B6:D81E  RTS
}
