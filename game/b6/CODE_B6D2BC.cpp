// Start state of the minigame barrel (Y = the barrel): the controller's MinigameItemList with bit
// 15 set commands the state (its low byte) and nothing else happens; otherwise it becomes
// BarrelList, the state becomes 1 (7 when the controller's ChildLink4 is not 0), the item display
// of the init script $B5:F463 is spawned and linked (CODE_B6D24E, result not tested) and the item
// timer runs at once (a jump to CODE_B6D2F9).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D2E4) fixes their length.
// free bytes: $B6:D2C5-$D2C7 AND #$00FF for the step's bit test (mnemonic)
// free bytes: $B6:D2D7 INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:D2BC  BB           TYX
//   $B6:D2BD  BC 75 13     LDY $1375,X
//   $B6:D2C0  B9 D1 10     LDA $10D1,Y
//   $B6:D2C3  10 07        BPL $D2CC
//   $B6:D2C5  29 FF 00     AND #$00FF
//   $B6:D2C8  9D 29 10     STA $1029,X
//   $B6:D2CB  6B           RTL
//   $B6:D2CC  9D F9 14     STA $14F9,X
//   $B6:D2CF  B9 91 14     LDA $1491,Y
//   $B6:D2D2  F0 03        BEQ $D2D7
//   $B6:D2D4  A9 06 00     LDA #$0006
//   $B6:D2D7  1A           INC A
//   $B6:D2D8  9D 29 10     STA $1029,X
//   $B6:D2DB  A0 63 F4     LDY #$F463
//   $B6:D2DE  20 4E D2     JSR $D24E
//   $B6:D2E1  4C F9 D2     JMP $D2F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D2BC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D2BC_M0X0", 0xB6D2BC);

    KIT_BLOCK(0xB6D2BC, kit_cycles(kW16, kW16, {0xBB, 0xBC, 0xB9, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D2BC  TYX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D2BC, 0x1375))); // $B6:D2BD  LDY $1375,X
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D2BC, 0x10D1))); // $B6:D2C0  LDA $10D1,Y
    if (kit_branch(cpu, 0xB6D2BC, !cpu->flag_n)) goto block_D2CC;        // $B6:D2C3  BPL $D2CC

    KIT_BLOCK(0xB6D2C5, kit_cycles(kW16, kW16, {0x29, 0x9D, 0x6B}));
    kit_and16(cpu, 0x00FF);                                              // $B6:D2C5  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:D2C8  STA $1029,X
    KIT_RTL(0xB6D2CB);                                                   // $B6:D2CB  RTL

block_D2CC:
    KIT_BLOCK(0xB6D2CC, kit_cycles(kW16, kW16, {0x9D, 0xB9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:D2CC  STA $14F9,X
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D2CC, 0x1491))); // $B6:D2CF  LDA $1491,Y
    if (kit_branch(cpu, 0xB6D2CC, cpu->flag_z)) goto block_D2D7;         // $B6:D2D2  BEQ $D2D7

    KIT_BLOCK(0xB6D2D4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0006);                                    // $B6:D2D4  LDA #$0006

block_D2D7:
    KIT_BLOCK(0xB6D2D7, kit_cycles(kW16, kW16, {0x1A, 0x9D, 0xA0, 0x20}));
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:D2D7  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:D2D8  STA $1029,X
    kit_ldy16(cpu, 0xF463);                                              // $B6:D2DB  LDY #$F463
    KIT_JSR(lbl::CODE_B6D24E, 0xB6D2DE);                                 // $B6:D2DE  JSR $D24E

    KIT_BLOCK(0xB6D2E1, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6D2F9, 0xB6D2E1);                                 // $B6:D2E1  JMP $D2F9
}
