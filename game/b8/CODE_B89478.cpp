// Save record loader: copies save record A into the load buffer $7F:2089
// when it is intact; a record saved in mode 2 also needs its partner A XOR 1
// intact. Carry set: the record was copied.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:9478  8D C5 14     STA $14C5
//   $B8:947B  20 D6 96     JSR $96D6
//   $B8:947E  90 33        BCC $94B3
//   $B8:9480  A0 08 00     LDY #$0008
//   $B8:9483  B7 7A        LDA [$7A],Y
//   $B8:9485  29 FF 00     AND #$00FF
//   $B8:9488  C9 02 00     CMP #$0002
//   $B8:948B  F0 13        BEQ $94A0
//   $B8:948D  E2 20        SEP #$20
//   $B8:948F  A0 15 01     LDY #$0115
//   $B8:9492  B7 7A        LDA [$7A],Y
//   $B8:9494  BB           TYX
//   $B8:9495  9F 89 20 7F  STA $7F:2089,X
//   $B8:9499  88           DEY
//   $B8:949A  10 F6        BPL $9492
//   $B8:949C  C2 20        REP #$20
//   $B8:949E  38           SEC
//   $B8:949F  60           RTS
//   $B8:94A0  AD C5 14     LDA $14C5
//   $B8:94A3  49 01 00     EOR #$0001
//   $B8:94A6  20 D6 96     JSR $96D6
//   $B8:94A9  90 08        BCC $94B3
//   $B8:94AB  AD C5 14     LDA $14C5
//   $B8:94AE  20 35 94     JSR $9435
//   $B8:94B1  B0 DA        BCS $948D
//   $B8:94B3  18           CLC
//   $B8:94B4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89478_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89478_M0X0", 0xB89478);

    KIT_BLOCK(0xB89478, kit_cycles(kW16, kW16, {0x8D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x14C5), cpu->a);                         // $B8:9478  STA $14C5
    KIT_JSR(lbl::CODE_B896D6, 0xB8947B);                                 // $B8:947B  JSR $96D6

    KIT_BLOCK(0xB8947E, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB8947E, !cpu->flag_c)) goto block_94B3;        // $B8:947E  BCC $94B3

    KIT_BLOCK(0xB89480, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x29, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x0008);                                    // $B8:9480  LDY #$0008
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB89480, 0x7A))); // $B8:9483  LDA [$7A],Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:9485  AND #$00FF
    kit_cmp16(cpu, 0x0002);                                              // $B8:9488  CMP #$0002
    if (kit_branch(cpu, 0xB89480, cpu->flag_z)) goto block_94A0;         // $B8:948B  BEQ $94A0

block_948D:
    KIT_BLOCK(0xB8948D, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA0}));
    kit_sep(cpu, 0x20);                                                  // $B8:948D  SEP #$20
    kit_ldy16<kNoFlags>(cpu, 0x0115);                                    // $B8:948F  LDY #$0115

block_9492:
    KIT_BLOCK(0xB89492, kit_cycles(kW8, kW16, {0xB7, 0xBB, 0x9F, 0x88, 0x10}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xB89492, 0x7A))); // $B8:9492  LDA [$7A],Y
    kit_tyx16<kNoFlags>(cpu);                                            // $B8:9494  TYX
    kit_wr8(cpu, kit_long_x(cpu, 0x7F2089), cpu->a);                     // $B8:9495  STA $7F:2089,X
    kit_dey16(cpu);                                                      // $B8:9499  DEY
    if (kit_branch(cpu, 0xB89492, !cpu->flag_n)) goto block_9492;        // $B8:949A  BPL $9492

    KIT_BLOCK(0xB8949C, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_rep(cpu, 0x20);                                                  // $B8:949C  REP #$20
    kit_sec(cpu);                                                        // $B8:949E  SEC
    KIT_RTS(0xB8949F);                                                   // $B8:949F  RTS

block_94A0:
    KIT_BLOCK(0xB894A0, kit_cycles(kW16, kW16, {0xAD, 0x49, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14C5)));       // $B8:94A0  LDA $14C5
    kit_eor16(cpu, 0x0001);                                              // $B8:94A3  EOR #$0001
    KIT_JSR(lbl::CODE_B896D6, 0xB894A6);                                 // $B8:94A6  JSR $96D6

    KIT_BLOCK(0xB894A9, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB894A9, !cpu->flag_c)) goto block_94B3;        // $B8:94A9  BCC $94B3

    KIT_BLOCK(0xB894AB, kit_cycles(kW16, kW16, {0xAD, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14C5)));                 // $B8:94AB  LDA $14C5
    KIT_JSR(lbl::CODE_B89435, 0xB894AE);                                 // $B8:94AE  JSR $9435

    KIT_BLOCK(0xB894B1, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB894B1, cpu->flag_c)) goto block_948D;         // $B8:94B1  BCS $948D

block_94B3:
    KIT_BLOCK(0xB894B3, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B8:94B3  CLC
    KIT_RTS(0xB894B4);                                                   // $B8:94B4  RTS
}
