// Direction test of the breakable wall's opening (X = the hero's slot): Y = CurrentSpriteSlot.
// Passage to the left (bit 0 of the wall's $145D,Y set): the carry is clear when bit 15 of the
// hero's x speed - 1 is set (speeds 0 and $8001-$FFFF pass). Passage to the right: the carry is
// set when bit 15 of the speed is set (0 to $7FFF pass). RTS with X unchanged.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C62D) fixes their length.
// free bytes: $B6:C614-$C615 LDY $82 direct page (shortest)
// free bytes: $B6:C61F DEC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C61F DEC A for the hero's "x speed - 1": SEC, SBC #$0001 would run past the next label (shortest)
//
// precision: reconstructed
//
//   $B6:C614  A4 82        LDY $82
//   $B6:C616  B9 5D 14     LDA $145D,Y
//   $B6:C619  4A           LSR A
//   $B6:C61A  90 08        BCC $C624
//   $B6:C61C  BD 89 0E     LDA $0E89,X
//   $B6:C61F  3A           DEC A
//   $B6:C620  10 09        BPL $C62B
//   $B6:C622  18           CLC
//   $B6:C623  60           RTS
//   $B6:C624  BD 89 0E     LDA $0E89,X
//   $B6:C627  30 02        BMI $C62B
//   $B6:C629  18           CLC
//   $B6:C62A  60           RTS
//   $B6:C62B  38           SEC
//   $B6:C62C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C614_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C614_M0X0", 0xB6C614);

    KIT_BLOCK(0xB6C614, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x4A, 0x90}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C614, 0x82))); // $B6:C614  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C614, 0x145D))); // $B6:C616  LDA $145D,Y
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:C619  LSR A
    if (kit_branch(cpu, 0xB6C614, !cpu->flag_c)) goto block_C624;        // $B6:C61A  BCC $C624

    KIT_BLOCK(0xB6C61C, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C61C, 0x0E89))); // $B6:C61C  LDA $0E89,X
    kit_dec_a16(cpu);                                                    // $B6:C61F  DEC A
    if (kit_branch(cpu, 0xB6C61C, !cpu->flag_n)) goto block_C62B;        // $B6:C620  BPL $C62B

    KIT_BLOCK(0xB6C622, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:C622  CLC
    KIT_RTS(0xB6C623);                                                   // $B6:C623  RTS

block_C624:
    KIT_BLOCK(0xB6C624, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C624, 0x0E89)));  // $B6:C624  LDA $0E89,X
    if (kit_branch(cpu, 0xB6C624, cpu->flag_n)) goto block_C62B;         // $B6:C627  BMI $C62B

    KIT_BLOCK(0xB6C629, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:C629  CLC
    KIT_RTS(0xB6C62A);                                                   // $B6:C62A  RTS

block_C62B:
    KIT_BLOCK(0xB6C62B, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:C62B  SEC
    KIT_RTS(0xB6C62C);                                                   // $B6:C62C  RTS
}
