// Giant banana landing check (X = the banana): on the first frame of a
// ground contact ($12A5 AND $0101 = 1), with DB = $B6 (left so), the
// bounce speed of the index $1375 from $B6:FC62: 0 ends the bounces
// (state 3); otherwise it becomes the y velocity, the index moves on and
// the shake amplitude from $B6:FC6C goes to CODE_BE96FA.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:FC42 block
// stated at: $B6:FC4D block
// stated at: $B6:FC59 JSL CODE_BE96FA
// stated at: $B6:FC5D block
// stated at: $B6:FC5E block
//
// precision: reconstructed
//
//   $B6:FC37  BD A5 12     LDA $12A5,X
//   $B6:FC3A  29 01 01     AND #$0101
//   $B6:FC3D  C9 01 00     CMP #$0001
//   $B6:FC40  D0 1B        BNE $FC5D
//   $B6:FC42  4B           PHK
//   $B6:FC43  AB           PLB
//   $B6:FC44  BD 75 13     LDA $1375,X
//   $B6:FC47  A8           TAY
//   $B6:FC48  B9 62 FC     LDA $FC62,Y
//   $B6:FC4B  F0 11        BEQ $FC5E
//   $B6:FC4D  9D F1 0E     STA $0EF1,X
//   $B6:FC50  FE 75 13     INC $1375,X
//   $B6:FC53  FE 75 13     INC $1375,X
//   $B6:FC56  B9 6C FC     LDA $FC6C,Y
//   $B6:FC59  22 FA 96 BE  JSL $BE:96FA
//   $B6:FC5D  60           RTS
//   $B6:FC5E  FE 29 10     INC $1029,X
//   $B6:FC61  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FC37_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FC37_M0X0", 0xB6FC37);

    KIT_BLOCK(0xB6FC37, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FC37, 0x12A5))); // $B6:FC37  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $B6:FC3A  AND #$0101
    kit_cmp16(cpu, 0x0001);                                              // $B6:FC3D  CMP #$0001
    if (kit_branch(cpu, 0xB6FC37, !cpu->flag_z)) goto block_FC5D;        // $B6:FC40  BNE $FC5D

    KIT_BLOCK(0xB6FC42, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBD, 0xA8, 0xB9, 0xF0}));
    kit_phk(cpu);                                                        // $B6:FC42  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:FC43  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FC42, 0x1375))); // $B6:FC44  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:FC47  TAY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FC42, 0xFC62))); // $B6:FC48  LDA $FC62,Y
    if (kit_branch(cpu, 0xB6FC42, cpu->flag_z)) goto block_FC5E;         // $B6:FC4B  BEQ $FC5E

    KIT_BLOCK(0xB6FC4D, kit_cycles(kW16, kW16, {0x9D, 0xFE, 0xFE, 0xB9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:FC4D  STA $0EF1,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1375));                    // $B6:FC50  INC $1375,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1375));                    // $B6:FC53  INC $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FC4D, 0xFC6C)));  // $B6:FC56  LDA $FC6C,Y
    KIT_JSL(lbl::CODE_BE96FA, 0xB6FC59);                                 // $B6:FC59  JSL $BE:96FA

block_FC5D:
    KIT_BLOCK(0xB6FC5D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6FC5D);                                                   // $B6:FC5D  RTS

block_FC5E:
    KIT_BLOCK(0xB6FC5E, kit_cycles(kW16, kW16, {0xFE, 0x60}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:FC5E  INC $1029,X
    KIT_RTS(0xB6FC61);                                                   // $B6:FC61  RTS
}
