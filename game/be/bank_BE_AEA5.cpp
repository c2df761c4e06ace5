// Script callback, stop and face the middle of the screen: only while bit 15
// of $1271,X is clear, $0E89,X and $0F25,X are cleared, $1029,X = $21, and
// bit 14 of $0C69,X becomes bit 7 of $0B19,X - $088B (the sprite's screen x:
// set in the right half), the other bits unchanged.
//
// Bytes reconstructed from the routine's steps.
//
// gap: $BE:AECC-$AECE before the next label bank_BE_AECF: three bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BE:AEA8-$AEA9 BMI on the load's sign for "bit 15 set: return" (shortest)
// free bytes: $BE:AEBD-$AEBE XBA / LSR A to bring bit 7 to bit 14, the longer shifts out of the space up to bank_BE_AECF (shortest)
// free bytes: $BE:AEBF-$AECA EOR / AND #$4000 / EOR / STA for the one-bit merge as CODE_BECD72 does (stated)
// Not listed: $BE:AECC-$AECE slack before bank_BE_AECF, left out of the listing.
//
// precision: reconstructed
//
//   $BE:AEA5  BD 71 12     LDA $1271,X
//   $BE:AEA8  30 21        BMI $AECB
//   $BE:AEAA  9E 89 0E     STZ $0E89,X
//   $BE:AEAD  9E 25 0F     STZ $0F25,X
//   $BE:AEB0  A9 21 00     LDA #$0021
//   $BE:AEB3  9D 29 10     STA $1029,X
//   $BE:AEB6  BD 19 0B     LDA $0B19,X
//   $BE:AEB9  38           SEC
//   $BE:AEBA  ED 8B 08     SBC $088B
//   $BE:AEBD  EB           XBA
//   $BE:AEBE  4A           LSR A
//   $BE:AEBF  5D 69 0C     EOR $0C69,X
//   $BE:AEC2  29 00 40     AND #$4000
//   $BE:AEC5  5D 69 0C     EOR $0C69,X
//   $BE:AEC8  9D 69 0C     STA $0C69,X
//   $BE:AECB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_AEA5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_AEA5_M0X0", 0xBEAEA5);

    KIT_BLOCK(0xBEAEA5, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAEA5, 0x1271)));  // $BE:AEA5  LDA $1271,X
    if (kit_branch(cpu, 0xBEAEA5, cpu->flag_n)) goto block_AECB;         // $BE:AEA8  BMI $AECB

    KIT_BLOCK(0xBEAEAA, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x9D, 0xBD, 0x38, 0xED, 0xEB, 0x4A, 0x5D, 0x29, 0x5D, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BE:AEAA  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BE:AEAD  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0021);                                    // $BE:AEB0  LDA #$0021
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:AEB3  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAEAA, 0x0B19))); // $BE:AEB6  LDA $0B19,X
    kit_sec(cpu);                                                        // $BE:AEB9  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));         // $BE:AEBA  SBC $088B
    kit_xba<kNoFlags>(cpu);                                              // $BE:AEBD  XBA
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:AEBE  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAEAA, 0x0C69))); // $BE:AEBF  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BE:AEC2  AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEAEAA, 0x0C69)));  // $BE:AEC5  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:AEC8  STA $0C69,X

block_AECB:
    KIT_BLOCK(0xBEAECB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEAECB);                                                   // $BE:AECB  RTL
}
