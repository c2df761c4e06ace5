// Rope catch. With no vertical rope touched ($1AFD = 0), a vertical rope
// (type $30) held in $1B01 is forgotten, then the swinging rope $1AFF is
// tested. A touched rope equal to $1B01 (tested by EOR) is only cleared from
// its touch word. A new vertical rope goes into $1B01 with state $25, the
// four speed words $0EF1, $0F8D, $0E89, $0F25 cleared and animation $5E; a
// new swinging rope goes into $1B01 with state $26 and the speeds cleared,
// the animation left. Only one rope is taken per call.
//
// Bytes reconstructed from the routine's steps. Only the entry and the next
// label's address ($BF:888E) are given: the order of the two rope paths and
// the shared returns are not fixed by them, and these forms end at
// $BF:8888, leaving five bytes before $BF:888E unknown and not listed.
//
// extent: $BF:881C-$888D, the routine's stated addresses
// gap: $BF:8889-$888D five bytes inside the routine's stated range that the steps' forms leave over: the routine's own bytes, not known, nor where they lie among its instructions
// free bytes: $BF:8846 $BF:886D $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:881C  AD FD 1A     LDA $1AFD
//   $BF:881F  D0 3A        BNE $885B
//   $BF:8821  AC 01 1B     LDY $1B01
//   $BF:8824  B9 45 0D     LDA $0D45,Y
//   $BF:8827  C9 30 00     CMP #$0030
//   $BF:882A  D0 03        BNE $882F
//   $BF:882C  9C 01 1B     STZ $1B01
//   $BF:882F  AD FF 1A     LDA $1AFF
//   $BF:8832  F0 26        BEQ $885A
//   $BF:8834  4D 01 1B     EOR $1B01
//   $BF:8837  D0 04        BNE $883D
//   $BF:8839  9C FF 1A     STZ $1AFF
//   $BF:883C  60           RTS
//   $BF:883D  AD FF 1A     LDA $1AFF
//   $BF:8840  8D 01 1B     STA $1B01
//   $BF:8843  9C FF 1A     STZ $1AFF
//   $BF:8846  A6 82        LDX $82
//   $BF:8848  A9 26 00     LDA #$0026
//   $BF:884B  9D 29 10     STA $1029,X
//   $BF:884E  9E F1 0E     STZ $0EF1,X
//   $BF:8851  9E 8D 0F     STZ $0F8D,X
//   $BF:8854  9E 89 0E     STZ $0E89,X
//   $BF:8857  9E 25 0F     STZ $0F25,X
//   $BF:885A  60           RTS
//   $BF:885B  4D 01 1B     EOR $1B01
//   $BF:885E  D0 04        BNE $8864
//   $BF:8860  9C FD 1A     STZ $1AFD
//   $BF:8863  60           RTS
//   $BF:8864  AD FD 1A     LDA $1AFD
//   $BF:8867  8D 01 1B     STA $1B01
//   $BF:886A  9C FD 1A     STZ $1AFD
//   $BF:886D  A6 82        LDX $82
//   $BF:886F  A9 25 00     LDA #$0025
//   $BF:8872  9D 29 10     STA $1029,X
//   $BF:8875  9E F1 0E     STZ $0EF1,X
//   $BF:8878  9E 8D 0F     STZ $0F8D,X
//   $BF:887B  9E 89 0E     STZ $0E89,X
//   $BF:887E  9E 25 0F     STZ $0F25,X
//   $BF:8881  A9 5E 00     LDA #$005E
//   $BF:8884  22 A4 80 BE  JSL $BE:80A4
//   $BF:8888  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF881C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF881C_M0X0", 0xBF881C);

    KIT_BLOCK(0xBF881C, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AFD)));         // $BF:881C  LDA $1AFD
    if (kit_branch(cpu, 0xBF881C, !cpu->flag_z)) goto block_885B;        // $BF:881F  BNE $885B

    KIT_BLOCK(0xBF8821, kit_cycles(kW16, kW16, {0xAC, 0xB9, 0xC9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));       // $BF:8821  LDY $1B01
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8821, 0x0D45))); // $BF:8824  LDA $0D45,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0030);                             // $BF:8827  CMP #$0030
    if (kit_branch(cpu, 0xBF8821, !cpu->flag_z)) goto block_882F;        // $BF:882A  BNE $882F

    KIT_BLOCK(0xBF882C, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B01), 0);                              // $BF:882C  STZ $1B01

block_882F:
    KIT_BLOCK(0xBF882F, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AFF)));                 // $BF:882F  LDA $1AFF
    if (kit_branch(cpu, 0xBF882F, cpu->flag_z)) goto block_885A;         // $BF:8832  BEQ $885A

    KIT_BLOCK(0xBF8834, kit_cycles(kW16, kW16, {0x4D, 0xD0}));
    kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));                 // $BF:8834  EOR $1B01
    if (kit_branch(cpu, 0xBF8834, !cpu->flag_z)) goto block_883D;        // $BF:8837  BNE $883D

    KIT_BLOCK(0xBF8839, kit_cycles(kW16, kW16, {0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1AFF), 0);                              // $BF:8839  STZ $1AFF
    KIT_RTS(0xBF883C);                                                   // $BF:883C  RTS

block_883D:
    KIT_BLOCK(0xBF883D, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x9C, 0xA6, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AFF)));       // $BF:883D  LDA $1AFF
    kit_wr16(cpu, kit_abs(cpu, 0x1B01), cpu->a);                         // $BF:8840  STA $1B01
    kit_wr16(cpu, kit_abs(cpu, 0x1AFF), 0);                              // $BF:8843  STZ $1AFF
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF883D, 0x82))); // $BF:8846  LDX $82
    kit_lda16(cpu, 0x0026);                                              // $BF:8848  LDA #$0026
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:884B  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:884E  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $BF:8851  STZ $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:8854  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:8857  STZ $0F25,X

block_885A:
    KIT_BLOCK(0xBF885A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF885A);                                                   // $BF:885A  RTS

block_885B:
    KIT_BLOCK(0xBF885B, kit_cycles(kW16, kW16, {0x4D, 0xD0}));
    kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));                 // $BF:885B  EOR $1B01
    if (kit_branch(cpu, 0xBF885B, !cpu->flag_z)) goto block_8864;        // $BF:885E  BNE $8864

    KIT_BLOCK(0xBF8860, kit_cycles(kW16, kW16, {0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1AFD), 0);                              // $BF:8860  STZ $1AFD
    KIT_RTS(0xBF8863);                                                   // $BF:8863  RTS

block_8864:
    KIT_BLOCK(0xBF8864, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x9C, 0xA6, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AFD)));       // $BF:8864  LDA $1AFD
    kit_wr16(cpu, kit_abs(cpu, 0x1B01), cpu->a);                         // $BF:8867  STA $1B01
    kit_wr16(cpu, kit_abs(cpu, 0x1AFD), 0);                              // $BF:886A  STZ $1AFD
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8864, 0x82))); // $BF:886D  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0025);                                    // $BF:886F  LDA #$0025
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:8872  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:8875  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $BF:8878  STZ $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:887B  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:887E  STZ $0F25,X
    kit_lda16(cpu, 0x005E);                                              // $BF:8881  LDA #$005E
    KIT_JSL(lbl::Player_SetAnimation, 0xBF8884);                         // $BF:8884  JSL $BE:80A4

    KIT_BLOCK(0xBF8888, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8888);                                                   // $BF:8888  RTS
}
