// Line-guided platform, state 1: waits for a rider. CODE_B6AF1A first (carry set: the platform is
// gone, return). Then GameStateFlags into $0DED,X, bit 15 of the rider history $1271,X cleared and
// the platform step CODE_BFEAA8 run with the speeds state 0 cleared. When the step set bit 15
// again (a hero rides): FuelCounter := $4000, one gauge step (CODE_B6AF9C), state 2 and the
// landing offsets for the arrival (CODE_B6AEDF).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:ACBC) fixes their length.
// free bytes: $B6:AC9B-$AC9D AND #$7FFF for the step's bit test (mnemonic)
// free bytes: $B6:ACA5-$ACA6 LDX $82 direct page (shortest)
// free bytes: $B6:AC90-$AC91 BCS $ACBB to the routine's last RTL: an RTL of its own would push the stated call at $B6:ACA1 a byte on (stated)
// extent: $B6:AC8D-$ACBB, the routine's stated addresses, up to the next label CODE_B6ACBC
// stated at: $B6:ACA1 JSL CODE_BFEAA8
// stated at: $B6:ACB2 JSR CODE_B6AF9C
// stated at: $B6:ACB5 block
// stated at: $B6:ACB8 JSR CODE_B6AEDF
// stated at: $B6:ACBB RTL
//
// precision: reconstructed
//
//   $B6:AC8D  20 1A AF     JSR $AF1A
//   $B6:AC90  B0 29        BCS $ACBB
//   $B6:AC92  AD 79 05     LDA $0579
//   $B6:AC95  9D ED 0D     STA $0DED,X
//   $B6:AC98  BD 71 12     LDA $1271,X
//   $B6:AC9B  29 FF 7F     AND #$7FFF
//   $B6:AC9E  9D 71 12     STA $1271,X
//   $B6:ACA1  22 A8 EA BF  JSL $BF:EAA8
//   $B6:ACA5  A6 82        LDX $82
//   $B6:ACA7  BD 71 12     LDA $1271,X
//   $B6:ACAA  10 0F        BPL $ACBB
//   $B6:ACAC  A9 00 40     LDA #$4000
//   $B6:ACAF  8D 1B 1E     STA $1E1B
//   $B6:ACB2  20 9C AF     JSR $AF9C
//   $B6:ACB5  FE 29 10     INC $1029,X
//   $B6:ACB8  20 DF AE     JSR $AEDF
//   $B6:ACBB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AC8D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AC8D_M0X0", 0xB6AC8D);

    KIT_BLOCK(0xB6AC8D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF1A, 0xB6AC8D);                                 // $B6:AC8D  JSR $AF1A

    KIT_BLOCK(0xB6AC90, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6AC90, cpu->flag_c)) goto block_ACBB;         // $B6:AC90  BCS $ACBB

    KIT_BLOCK(0xB6AC92, kit_cycles(kW16, kW16, {0xAD, 0x9D, 0xBD, 0x29, 0x9D, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:AC92  LDA $0579
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DED), cpu->a);                       // $B6:AC95  STA $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AC92, 0x1271))); // $B6:AC98  LDA $1271,X
    kit_and16(cpu, 0x7FFF);                                              // $B6:AC9B  AND #$7FFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $B6:AC9E  STA $1271,X
    KIT_JSL(lbl::CODE_BFEAA8, 0xB6ACA1);                                 // $B6:ACA1  JSL $BF:EAA8

    KIT_BLOCK(0xB6ACA5, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6ACA5, 0x82))); // $B6:ACA5  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6ACA5, 0x1271)));  // $B6:ACA7  LDA $1271,X
    if (kit_branch(cpu, 0xB6ACA5, !cpu->flag_n)) goto block_ACBB;        // $B6:ACAA  BPL $ACBB

    KIT_BLOCK(0xB6ACAC, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x20}));
    kit_lda16(cpu, 0x4000);                                              // $B6:ACAC  LDA #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x1E1B), cpu->a);                         // $B6:ACAF  STA $1E1B
    KIT_JSR(lbl::CODE_B6AF9C, 0xB6ACB2);                                 // $B6:ACB2  JSR $AF9C

    KIT_BLOCK(0xB6ACB5, kit_cycles(kW16, kW16, {0xFE, 0x20}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:ACB5  INC $1029,X
    KIT_JSR(lbl::CODE_B6AEDF, 0xB6ACB8);                                 // $B6:ACB8  JSR $AEDF

block_ACBB:
    KIT_BLOCK(0xB6ACBB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6ACBB);                                                   // $B6:ACBB  RTL
}
