// Boss dash, braking step (JSR with X = the boss's slot): c = (DashBrakeX $1491 >= x) rotated into
// bit 14 with the carry left at bit 1 of DashBrakeX; when c equals the flip bit the x speed takes
// DashAccel $145D plus that carry ($0020 or $0021, $FFE0 or $FFE1). RTS; X and Y kept.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6F006 exactly.
// free bytes: $B6:EFF7-$EFF9 AND #$4000 for the step's bit test (mnemonic)
//
// precision: reconstructed
//
//   $B6:EFEC  BD 91 14     LDA $1491,X
//   $B6:EFEF  DD 19 0B     CMP $0B19,X
//   $B6:EFF2  6A           ROR A
//   $B6:EFF3  4A           LSR A
//   $B6:EFF4  5D 69 0C     EOR $0C69,X
//   $B6:EFF7  29 00 40     AND #$4000
//   $B6:EFFA  D0 09        BNE $F005
//   $B6:EFFC  BD 89 0E     LDA $0E89,X
//   $B6:EFFF  7D 5D 14     ADC $145D,X
//   $B6:F002  9D 89 0E     STA $0E89,X
//   $B6:F005  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EFEC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EFEC_M0X0", 0xB6EFEC);

    KIT_BLOCK(0xB6EFEC, kit_cycles(kW16, kW16, {0xBD, 0xDD, 0x6A, 0x4A, 0x5D, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EFEC, 0x1491))); // $B6:EFEC  LDA $1491,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EFEC, 0x0B19))); // $B6:EFEF  CMP $0B19,X
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:EFF2  ROR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:EFF3  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EFEC, 0x0C69))); // $B6:EFF4  EOR $0C69,X
    kit_and16(cpu, 0x4000);                                              // $B6:EFF7  AND #$4000
    if (kit_branch(cpu, 0xB6EFEC, !cpu->flag_z)) goto block_F005;        // $B6:EFFA  BNE $F005

    KIT_BLOCK(0xB6EFFC, kit_cycles(kW16, kW16, {0xBD, 0x7D, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EFFC, 0x0E89))); // $B6:EFFC  LDA $0E89,X
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EFFC, 0x145D)));  // $B6:EFFF  ADC $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:F002  STA $0E89,X

block_F005:
    KIT_BLOCK(0xB6F005, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F005);                                                   // $B6:F005  RTS
}
