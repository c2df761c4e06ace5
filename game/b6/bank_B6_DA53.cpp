// Patrol turn check of the boss, an animation-script callback (X = the boss slot, DB = $BE, RTL).
// Facing left (bit 14 of $0C69): turn point = centre $1375 - left extent (high byte of $13E9) +
// $40, and the flip is toggled when the turn point is at or above x $0B19. Facing right: turn
// point = centre + right extent (low byte) - $40, toggled when it is below x. Sums wrap at 16
// bits; comparisons are unsigned.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range up to the next
// label.
// free bytes: $B6:DA5B-$DA5D AND #$00FF for the step's bit test (mnemonic)
// free bytes: $B6:DA79-$DA7B AND #$00FF for the step's bit test (mnemonic)
//
// precision: reconstructed
//
//   $B6:DA53  3C 69 0C     BIT $0C69,X
//   $B6:DA56  70 1D        BVS $DA75
//   $B6:DA58  BD E9 13     LDA $13E9,X
//   $B6:DA5B  29 FF 00     AND #$00FF
//   $B6:DA5E  18           CLC
//   $B6:DA5F  7D 75 13     ADC $1375,X
//   $B6:DA62  38           SEC
//   $B6:DA63  E9 40 00     SBC #$0040
//   $B6:DA66  DD 19 0B     CMP $0B19,X
//   $B6:DA69  B0 09        BCS $DA74
//   $B6:DA6B  BD 69 0C     LDA $0C69,X
//   $B6:DA6E  49 00 40     EOR #$4000
//   $B6:DA71  9D 69 0C     STA $0C69,X
//   $B6:DA74  6B           RTL
//   $B6:DA75  BD E9 13     LDA $13E9,X
//   $B6:DA78  EB           XBA
//   $B6:DA79  29 FF 00     AND #$00FF
//   $B6:DA7C  49 FF FF     EOR #$FFFF
//   $B6:DA7F  38           SEC
//   $B6:DA80  7D 75 13     ADC $1375,X
//   $B6:DA83  18           CLC
//   $B6:DA84  69 40 00     ADC #$0040
//   $B6:DA87  DD 19 0B     CMP $0B19,X
//   $B6:DA8A  B0 DF        BCS $DA6B
//   $B6:DA8C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_B6_DA53_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_B6_DA53_M0X0", 0xB6DA53);

    KIT_BLOCK(0xB6DA53, kit_cycles(kW16, kW16, {0x3C, 0x70}));
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA53, 0x0C69))); // $B6:DA53  BIT $0C69,X
    if (kit_branch(cpu, 0xB6DA53, cpu->flag_v)) goto block_DA75;         // $B6:DA56  BVS $DA75

    KIT_BLOCK(0xB6DA58, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x18, 0x7D, 0x38, 0xE9, 0xDD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA58, 0x13E9))); // $B6:DA58  LDA $13E9,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:DA5B  AND #$00FF
    kit_clc(cpu);                                                        // $B6:DA5E  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA58, 0x1375))); // $B6:DA5F  ADC $1375,X
    kit_sec(cpu);                                                        // $B6:DA62  SEC
    kit_sbc16<kFlagV>(cpu, 0x0040);                                      // $B6:DA63  SBC #$0040
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA58, 0x0B19)));  // $B6:DA66  CMP $0B19,X
    if (kit_branch(cpu, 0xB6DA58, cpu->flag_c)) goto block_DA74;         // $B6:DA69  BCS $DA74

block_DA6B:
    KIT_BLOCK(0xB6DA6B, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA6B, 0x0C69))); // $B6:DA6B  LDA $0C69,X
    kit_eor16(cpu, 0x4000);                                              // $B6:DA6E  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:DA71  STA $0C69,X

block_DA74:
    KIT_BLOCK(0xB6DA74, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6DA74);                                                   // $B6:DA74  RTL

block_DA75:
    KIT_BLOCK(0xB6DA75, kit_cycles(kW16, kW16, {0xBD, 0xEB, 0x29, 0x49, 0x38, 0x7D, 0x18, 0x69, 0xDD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA75, 0x13E9))); // $B6:DA75  LDA $13E9,X
    kit_xba<kNoFlags>(cpu);                                              // $B6:DA78  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:DA79  AND #$00FF
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:DA7C  EOR #$FFFF
    kit_sec(cpu);                                                        // $B6:DA7F  SEC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA75, 0x1375))); // $B6:DA80  ADC $1375,X
    kit_clc(cpu);                                                        // $B6:DA83  CLC
    kit_adc16<kFlagV>(cpu, 0x0040);                                      // $B6:DA84  ADC #$0040
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA75, 0x0B19)));  // $B6:DA87  CMP $0B19,X
    if (kit_branch(cpu, 0xB6DA75, cpu->flag_c)) goto block_DA6B;         // $B6:DA8A  BCS $DA6B

    KIT_BLOCK(0xB6DA8C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6DA8C);                                                   // $B6:DA8C  RTL
}
