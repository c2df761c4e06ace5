// Rider search of a fixed platform: lowers the landing lock timer, builds
// the platform's box and hands every overlapping candidate (slots $1C down
// to $02 whose collision class has bit 6, each box from the record at
// $BB:A534) to the landing step. Carry set when any candidate overlapped,
// landed or not.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: none
// stated at: $BF:EB2A block
// stated at: $BF:EB2D block
// stated at: $BF:EB31 block
// stated at: $BF:EB3B block
// stated at: $BF:EB3D block
// stated at: $BF:EB3F block
// stated at: $BF:EB42 block
// stated at: $BF:EB49 block
// stated at: $BF:EB4B block
//
// precision: reconstructed
//
//   $BF:EB2A  20 4D EB     JSR $EB4D
//   $BF:EB2D  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:EB31  A9 40 00     LDA #$0040
//   $BF:EB34  A0 34 A5     LDY #$A534
//   $BF:EB37  22 63 A6 BB  JSL $BB:A663
//   $BF:EB3B  B0 02        BCS $EB3F
//   $BF:EB3D  18           CLC
//   $BF:EB3E  60           RTS
//   $BF:EB3F  20 58 EB     JSR $EB58
//   $BF:EB42  A0 34 A5     LDY #$A534
//   $BF:EB45  22 6A A6 BB  JSL $BB:A66A
//   $BF:EB49  B0 F4        BCS $EB3F
//   $BF:EB4B  38           SEC
//   $BF:EB4C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEB2A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEB2A_M0X0", 0xBFEB2A);

    KIT_BLOCK(0xBFEB2A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEB4D, 0xBFEB2A);                         // $BF:EB2A  JSR $EB4D

    KIT_BLOCK(0xBFEB2D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFEB2D);                // $BF:EB2D  JSL $BB:A4D5

    KIT_BLOCK(0xBFEB31, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0040);                            // $BF:EB31  LDA #$0040
    kit_ldy16(cpu, 0xA534);                                      // $BF:EB34  LDY #$A534
    KIT_JSL(lbl::CODE_BBA663, 0xBFEB37);                         // $BF:EB37  JSL $BB:A663

    KIT_BLOCK(0xBFEB3B, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFEB3B, cpu->flag_c)) goto block_EB3F; // $BF:EB3B  BCS $EB3F

    KIT_BLOCK(0xBFEB3D, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                // $BF:EB3D  CLC
    KIT_RTS(0xBFEB3E);                                           // $BF:EB3E  RTS

block_EB3F:
    KIT_BLOCK(0xBFEB3F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEB58, 0xBFEB3F);                         // $BF:EB3F  JSR $EB58

    KIT_BLOCK(0xBFEB42, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xA534);                                      // $BF:EB42  LDY #$A534
    KIT_JSL(lbl::CODE_BBA66A, 0xBFEB45);                         // $BF:EB45  JSL $BB:A66A

    KIT_BLOCK(0xBFEB49, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFEB49, cpu->flag_c)) goto block_EB3F; // $BF:EB49  BCS $EB3F

    KIT_BLOCK(0xBFEB4B, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                // $BF:EB4B  SEC
    KIT_RTS(0xBFEB4C);                                           // $BF:EB4C  RTS
}
