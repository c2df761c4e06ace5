// Caption update of the credits screen (service 4, once per frame after the
// OAM and HUD pass): the fade step `CODE_81D3F4`, then, with a non-zero
// level and line pointer, either the text roll (line $F071: on into
// `CODE_81EED0` with A = $F071, DP $7A = $F071) or the measure
// `CODE_81D39B` and the draw `CODE_81D3B7` of the line at y $C8 (DP $4E).
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $81:D373-$D39A the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D373  20 F4 D3     JSR $D3F4
//   $81:D376  AF B7 36 7F  LDA $7F:36B7
//   $81:D37A  F0 1E        BEQ $D39A
//   $81:D37C  AF B5 36 7F  LDA $7F:36B5
//   $81:D380  F0 18        BEQ $D39A
//   $81:D382  85 7A        STA $7A
//   $81:D384  C9 71 F0     CMP #$F071
//   $81:D387  D0 03        BNE $D38C
//   $81:D389  4C D0 EE     JMP $EED0
//   $81:D38C  20 9B D3     JSR $D39B
//   $81:D38F  A9 C8 00     LDA #$00C8
//   $81:D392  85 4E        STA $4E
//   $81:D394  A0 00 00     LDY #$0000
//   $81:D397  20 B7 D3     JSR $D3B7
//   $81:D39A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D373_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D373_M0X0", 0x81D373);

    KIT_BLOCK(0x81D373, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D3F4, 0x81D373);                          // $81:D373  JSR $D3F4

    KIT_BLOCK(0x81D376, kit_cycles(kW16, kW16, {0xAF, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36B7)));       // $81:D376  LDA $7F:36B7
    if (kit_branch(cpu, 0x81D376, cpu->flag_z)) goto block_D39A;  // $81:D37A  BEQ $D39A

    KIT_BLOCK(0x81D37C, kit_cycles(kW16, kW16, {0xAF, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36B5)));       // $81:D37C  LDA $7F:36B5
    if (kit_branch(cpu, 0x81D37C, cpu->flag_z)) goto block_D39A;  // $81:D380  BEQ $D39A

    KIT_BLOCK(0x81D382, kit_cycles(kW16, kW16, {0x85, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D382, 0x7A), cpu->a);         // $81:D382  STA $7A
    kit_cmp16(cpu, 0xF071);                                       // $81:D384  CMP #$F071
    if (kit_branch(cpu, 0x81D382, !cpu->flag_z)) goto block_D38C; // $81:D387  BNE $D38C

    KIT_BLOCK(0x81D389, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_81EED0, 0x81D389);                          // $81:D389  JMP $EED0

block_D38C:
    KIT_BLOCK(0x81D38C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D39B, 0x81D38C);                          // $81:D38C  JSR $D39B

    KIT_BLOCK(0x81D38F, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA0, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x00C8);                             // $81:D38F  LDA #$00C8
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D38F, 0x4E), cpu->a);         // $81:D392  STA $4E
    kit_ldy16(cpu, 0x0000);                                       // $81:D394  LDY #$0000
    KIT_JSR(lbl::CODE_81D3B7, 0x81D397);                          // $81:D397  JSR $D3B7

block_D39A:
    KIT_BLOCK(0x81D39A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D39A);                                            // $81:D39A  RTL
}
