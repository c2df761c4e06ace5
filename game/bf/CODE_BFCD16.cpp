// Event routine of the free steel keg (and of the types $24, $26, $27 that
// share its states): takes the code in the event word $1595,X and clears
// it. Code $10 (lifted): state 1, collision class bits 4 and 6 cleared,
// $1491 = $FFFF, Y speed 0, animation $D7 + type - $22. Any other code:
// $14C5 = 0, state 7, class 0, animation $DD + type - $22, except that a
// type-$26 keg in state 2 drops the code. Codes are compared as whole
// words ($8010 is not $10). Carry set when a code was taken; clear when the
// event word was 0 or the code was dropped (X = the slot then).
//
// Bytes assembled from the routine's steps and addresses; reconstructed
// where the addresses leave a choice: the two bytes at $BF:CD37 (LDX $82,
// no effect) and the clear of the class at $BF:CD42 as LDA #0 / STA, which
// the three bytes left before the JSL at $BF:CD4B ask for (the carried
// keg's routine clears it the same way where its addresses fix it).
//
// extent: $BF:CD16-$CD71, the routine's stated addresses
// free bytes: $BF:CD16 $BF:CD37 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:CD1D CLC
// stated at: $BF:CD1E RTS
// stated at: $BF:CD1F STZ
// stated at: $BF:CD39 block
// stated at: $BF:CD4B JSL CODE_BE8044
// stated at: $BF:CD50 RTS
// stated at: $BF:CD51 block
// stated at: $BF:CD6C JSL CODE_BE8044
// stated at: $BF:CD71 RTS
//
// precision: reconstructed
//
//   $BF:CD16  A6 82        LDX $82
//   $BF:CD18  BD 95 15     LDA $1595,X
//   $BF:CD1B  D0 02        BNE $CD1F
//   $BF:CD1D  18           CLC
//   $BF:CD1E  60           RTS
//   $BF:CD1F  9E 95 15     STZ $1595,X
//   $BF:CD22  C9 10 00     CMP #$0010
//   $BF:CD25  F0 2A        BEQ $CD51
//   $BF:CD27  BD 45 0D     LDA $0D45,X
//   $BF:CD2A  C9 26 00     CMP #$0026
//   $BF:CD2D  D0 0A        BNE $CD39
//   $BF:CD2F  BD 29 10     LDA $1029,X
//   $BF:CD32  C9 02 00     CMP #$0002
//   $BF:CD35  F0 E6        BEQ $CD1D
//   $BF:CD37  A6 82        LDX $82
//   $BF:CD39  9E C5 14     STZ $14C5,X
//   $BF:CD3C  A9 07 00     LDA #$0007
//   $BF:CD3F  9D 29 10     STA $1029,X
//   $BF:CD42  A9 00 00     LDA #$0000
//   $BF:CD45  9D A1 11     STA $11A1,X
//   $BF:CD48  A9 DD 00     LDA #$00DD
//   $BF:CD4B  22 44 80 BE  JSL $BE:8044
//   $BF:CD4F  38           SEC
//   $BF:CD50  60           RTS
//   $BF:CD51  A9 01 00     LDA #$0001
//   $BF:CD54  9D 29 10     STA $1029,X
//   $BF:CD57  BD A1 11     LDA $11A1,X
//   $BF:CD5A  29 AF FF     AND #$FFAF
//   $BF:CD5D  9D A1 11     STA $11A1,X
//   $BF:CD60  A9 FF FF     LDA #$FFFF
//   $BF:CD63  9D 91 14     STA $1491,X
//   $BF:CD66  9E F1 0E     STZ $0EF1,X
//   $BF:CD69  A9 D7 00     LDA #$00D7
//   $BF:CD6C  22 44 80 BE  JSL $BE:8044
//   $BF:CD70  38           SEC
//   $BF:CD71  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCD16_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCD16_M0X0", 0xBFCD16);

    KIT_BLOCK(0xBFCD16, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCD16, 0x82))); // $BF:CD16  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCD16, 0x1595)));  // $BF:CD18  LDA $1595,X
    if (kit_branch(cpu, 0xBFCD16, !cpu->flag_z)) goto block_CD1F;        // $BF:CD1B  BNE $CD1F

block_CD1D:
    KIT_BLOCK(0xBFCD1D, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:CD1D  CLC
    KIT_RTS(0xBFCD1E);                                                   // $BF:CD1E  RTS

block_CD1F:
    KIT_BLOCK(0xBFCD1F, kit_cycles(kW16, kW16, {0x9E, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:CD1F  STZ $1595,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0010);                             // $BF:CD22  CMP #$0010
    if (kit_branch(cpu, 0xBFCD1F, cpu->flag_z)) goto block_CD51;         // $BF:CD25  BEQ $CD51

    KIT_BLOCK(0xBFCD27, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCD27, 0x0D45))); // $BF:CD27  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0026);                             // $BF:CD2A  CMP #$0026
    if (kit_branch(cpu, 0xBFCD27, !cpu->flag_z)) goto block_CD39;        // $BF:CD2D  BNE $CD39

    KIT_BLOCK(0xBFCD2F, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCD2F, 0x1029))); // $BF:CD2F  LDA $1029,X
    kit_cmp16(cpu, 0x0002);                                              // $BF:CD32  CMP #$0002
    if (kit_branch(cpu, 0xBFCD2F, cpu->flag_z)) goto block_CD1D;         // $BF:CD35  BEQ $CD1D

    KIT_BLOCK(0xBFCD37, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCD37, 0x82))); // $BF:CD37  LDX $82

block_CD39:
    KIT_BLOCK(0xBFCD39, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $BF:CD39  STZ $14C5,X
    kit_lda16<kNoFlags>(cpu, 0x0007);                                    // $BF:CD3C  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:CD3F  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:CD42  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:CD45  STA $11A1,X
    kit_lda16(cpu, 0x00DD);                                              // $BF:CD48  LDA #$00DD
    KIT_JSL(lbl::CODE_BE8044, 0xBFCD4B);                                 // $BF:CD4B  JSL $BE:8044

    KIT_BLOCK(0xBFCD4F, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:CD4F  SEC
    KIT_RTS(0xBFCD50);                                                   // $BF:CD50  RTS

block_CD51:
    KIT_BLOCK(0xBFCD51, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x29, 0x9D, 0xA9, 0x9D, 0x9E, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:CD51  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:CD54  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCD51, 0x11A1))); // $BF:CD57  LDA $11A1,X
    kit_and16<kNoFlags>(cpu, 0xFFAF);                                    // $BF:CD5A  AND #$FFAF
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:CD5D  STA $11A1,X
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:CD60  LDA #$FFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:CD63  STA $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:CD66  STZ $0EF1,X
    kit_lda16(cpu, 0x00D7);                                              // $BF:CD69  LDA #$00D7
    KIT_JSL(lbl::CODE_BE8044, 0xBFCD6C);                                 // $BF:CD6C  JSL $BE:8044

    KIT_BLOCK(0xBFCD70, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:CD70  SEC
    KIT_RTS(0xBFCD71);                                                   // $BF:CD71  RTS
}
