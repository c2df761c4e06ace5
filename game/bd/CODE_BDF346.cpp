// First free sprite VRAM block for slot X, searched from block offset 28 down
// to 8: the block word gets the slot offset and bits 0-8 of the slot's
// attribute word the block's base tile. Carry set when none is free.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F346-$F36D the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F346  A0 1C 00     LDY #$001C
//   $BD:F349  B9 6F 1A     LDA $1A6F,Y
//   $BD:F34C  F0 09        BEQ $F357
//   $BD:F34E  88           DEY
//   $BD:F34F  88           DEY
//   $BD:F350  C0 08 00     CPY #$0008
//   $BD:F353  B0 F4        BCS $F349
//   $BD:F355  38           SEC
//   $BD:F356  60           RTS
//   $BD:F357  8A           TXA
//   $BD:F358  99 6F 1A     STA $1A6F,Y
//   $BD:F35B  98           TYA
//   $BD:F35C  0A           ASL A
//   $BD:F35D  0A           ASL A
//   $BD:F35E  0A           ASL A
//   $BD:F35F  0A           ASL A
//   $BD:F360  5D 69 0C     EOR $0C69,X
//   $BD:F363  29 FF 01     AND #$01FF
//   $BD:F366  5D 69 0C     EOR $0C69,X
//   $BD:F369  9D 69 0C     STA $0C69,X
//   $BD:F36C  18           CLC
//   $BD:F36D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF346_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF346_M0X0", 0xBDF346);

    KIT_BLOCK(0xBDF346, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0x001C);                                    // $BD:F346  LDY #$001C

block_F349:
    KIT_BLOCK(0xBDF349, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF349, 0x1A6F))); // $BD:F349  LDA $1A6F,Y
    if (kit_branch(cpu, 0xBDF349, cpu->flag_z)) goto block_F357;         // $BD:F34C  BEQ $F357

    KIT_BLOCK(0xBDF34E, kit_cycles(kW16, kW16, {0x88, 0x88, 0xC0, 0xB0}));
    kit_dey16<kNoFlags>(cpu);                                            // $BD:F34E  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BD:F34F  DEY
    kit_cpy16(cpu, 0x0008);                                              // $BD:F350  CPY #$0008
    if (kit_branch(cpu, 0xBDF34E, cpu->flag_c)) goto block_F349;         // $BD:F353  BCS $F349

    KIT_BLOCK(0xBDF355, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:F355  SEC
    KIT_RTS(0xBDF356);                                                   // $BD:F356  RTS

block_F357:
    KIT_BLOCK(0xBDF357, kit_cycles(kW16, kW16, {0x8A, 0x99, 0x98, 0x0A, 0x0A, 0x0A, 0x0A, 0x5D, 0x29, 0x5D, 0x9D, 0x18, 0x60}));
    kit_txa16<kNoFlags>(cpu);                                            // $BD:F357  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x1A6F), cpu->a);                       // $BD:F358  STA $1A6F,Y
    kit_tya16<kNoFlags>(cpu);                                            // $BD:F35B  TYA
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F35C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F35D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F35E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F35F  ASL A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF357, 0x0C69))); // $BD:F360  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $BD:F363  AND #$01FF
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF357, 0x0C69)));  // $BD:F366  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BD:F369  STA $0C69,X
    kit_clc(cpu);                                                        // $BD:F36C  CLC
    KIT_RTS(0xBDF36D);                                                   // $BD:F36D  RTS
}
