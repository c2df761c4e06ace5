// Carrying window of the standing box: the active hero (Y, from
// Player_GetIndexOffset_Far) is tested for landing on the box's top only
// while box x - 20 < hero x <= box x + 20 (bit 15 of each difference, no
// overflow correction). The two landing paths (hero at or left of the box's
// x, and right of it) differ only in their addresses; both keep A = box x
// across the call on the stack.
//
// free bytes: $BF:D3F7 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:D41E $BF:D428 BRA, not JMP (shortest)
// stated at: $BF:D3F3 JSL Player_GetIndexOffset_Far
// stated at: $BF:D3F7 block
// stated at: $BF:D405 block
// stated at: $BF:D40E block
// stated at: $BF:D417 block
// stated at: $BF:D418 JSR CODE_BFD42B
// stated at: $BF:D41B block
// stated at: $BF:D41E block
// stated at: $BF:D420 block
// stated at: $BF:D420 RTS
// stated at: $BF:D421 block
// stated at: $BF:D422 JSR CODE_BFD42B
// stated at: $BF:D425 block
// stated at: $BF:D428 block
// stated at: $BF:D42A block
// stated at: $BF:D42A RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its twelve blocks, call
// sites ($D3F3, $D418, $D422) and returns ($D420, $D42A) fix every
// instruction length. The always-taken branches at $D41E and $D428 both
// end at the RTS at $D420, as the blocks say.
//
//   $BF:D3F3  22 9C 9B 80  JSL $80:9B9C
//   $BF:D3F7  A6 82        LDX $82
//   $BF:D3F9  BD 19 0B     LDA $0B19,X
//   $BF:D3FC  38           SEC
//   $BF:D3FD  E9 14 00     SBC #$0014
//   $BF:D400  D9 19 0B     CMP $0B19,Y
//   $BF:D403  10 25        BPL $D42A
//   $BF:D405  18           CLC
//   $BF:D406  69 28 00     ADC #$0028
//   $BF:D409  D9 19 0B     CMP $0B19,Y
//   $BF:D40C  30 1C        BMI $D42A
//   $BF:D40E  38           SEC
//   $BF:D40F  E9 14 00     SBC #$0014
//   $BF:D412  D9 19 0B     CMP $0B19,Y
//   $BF:D415  30 0A        BMI $D421
//   $BF:D417  48           PHA
//   $BF:D418  20 2B D4     JSR $D42B
//   $BF:D41B  68           PLA
//   $BF:D41C  B0 02        BCS $D420
//   $BF:D41E  80 00        BRA $D420
//   $BF:D420  60           RTS
//   $BF:D421  48           PHA
//   $BF:D422  20 2B D4     JSR $D42B
//   $BF:D425  68           PLA
//   $BF:D426  B0 F8        BCS $D420
//   $BF:D428  80 F6        BRA $D420
//   $BF:D42A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD3F3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD3F3_M0X0", 0xBFD3F3);

    KIT_BLOCK(0xBFD3F3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFD3F3);                   // $BF:D3F3  JSL $80:9B9C

    KIT_BLOCK(0xBFD3F7, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xE9, 0xD9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD3F7, 0x82))); // $BF:D3F7  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD3F7, 0x0B19))); // $BF:D3F9  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:D3FC  SEC
    kit_sbc16<kFlagV>(cpu, 0x0014);                                      // $BF:D3FD  SBC #$0014
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD3F7, 0x0B19)));  // $BF:D400  CMP $0B19,Y
    if (kit_branch(cpu, 0xBFD3F7, !cpu->flag_n)) goto block_D42A;        // $BF:D403  BPL $D42A

    KIT_BLOCK(0xBFD405, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x30}));
    kit_clc(cpu);                                                        // $BF:D405  CLC
    kit_adc16<kFlagV>(cpu, 0x0028);                                      // $BF:D406  ADC #$0028
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD405, 0x0B19)));  // $BF:D409  CMP $0B19,Y
    if (kit_branch(cpu, 0xBFD405, cpu->flag_n)) goto block_D42A;         // $BF:D40C  BMI $D42A

    KIT_BLOCK(0xBFD40E, kit_cycles(kW16, kW16, {0x38, 0xE9, 0xD9, 0x30}));
    kit_sec(cpu);                                                        // $BF:D40E  SEC
    kit_sbc16<kFlagV>(cpu, 0x0014);                                      // $BF:D40F  SBC #$0014
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD40E, 0x0B19)));  // $BF:D412  CMP $0B19,Y
    if (kit_branch(cpu, 0xBFD40E, cpu->flag_n)) goto block_D421;         // $BF:D415  BMI $D421

    KIT_BLOCK(0xBFD417, kit_cycles(kW16, kW16, {0x48, 0x20}));
    kit_pha16(cpu);                                                      // $BF:D417  PHA
    KIT_JSR(lbl::CODE_BFD42B, 0xBFD418);                                 // $BF:D418  JSR $D42B

    KIT_BLOCK(0xBFD41B, kit_cycles(kW16, kW16, {0x68, 0xB0}));
    kit_pla16(cpu);                                                      // $BF:D41B  PLA
    if (kit_branch(cpu, 0xBFD41B, cpu->flag_c)) goto block_D420;         // $BF:D41C  BCS $D420

    KIT_BLOCK(0xBFD41E, kit_cycles(kW16, kW16, {0x80}));
    goto block_D420;                                                     // $BF:D41E  BRA $D420

block_D420:
    KIT_BLOCK(0xBFD420, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFD420);                                                   // $BF:D420  RTS

block_D421:
    KIT_BLOCK(0xBFD421, kit_cycles(kW16, kW16, {0x48, 0x20}));
    kit_pha16(cpu);                                                      // $BF:D421  PHA
    KIT_JSR(lbl::CODE_BFD42B, 0xBFD422);                                 // $BF:D422  JSR $D42B

    KIT_BLOCK(0xBFD425, kit_cycles(kW16, kW16, {0x68, 0xB0}));
    kit_pla16(cpu);                                                      // $BF:D425  PLA
    if (kit_branch(cpu, 0xBFD425, cpu->flag_c)) goto block_D420;         // $BF:D426  BCS $D420

    KIT_BLOCK(0xBFD428, kit_cycles(kW16, kW16, {0x80}));
    goto block_D420;                                                     // $BF:D428  BRA $D420

block_D42A:
    KIT_BLOCK(0xBFD42A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFD42A);                                                   // $BF:D42A  RTS
}
