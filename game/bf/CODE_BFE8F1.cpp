// Barrel cannon movement step: while travelling (bit $0040 of $145D) the
// barrel moves along its axis (bit $0008: vertical) between the limits
// L = home - high byte of $13E9 and R = home + low byte. Only the limit the
// travel speed points to is tested (a speed of 0 counts as positive): past
// it, the position word is set to the limit and the speed is negated. In
// diagonal travel (bit $0010) the other velocity is recomputed from the
// first (negated for horizontal travel, copied for vertical). Then the
// velocities move the barrel (Sprite_ApplyVelocity) and the first velocity
// approaches the speed at index 2 (CODE_BFB21F / CODE_BFB1E5). dp $76
// holds L while a negative speed is tested.
//
// Bytes reconstructed from the routine's steps; its extent up to the next
// label ($BF:E9BC, 203 bytes) fixes the lengths.
// extent: $BF:E8F1-$E9BB, up to the next label CODE_BFE9BC
// free bytes: $BF:E91D $BF:E932 $BF:E97B $BF:E990 each limit test by CMP, and
// the upper limit R stored from A as the compare left it: the extent has no
// room for SEC, SBC and R computed again (stated)
// free bytes: $BF:E8F1 $BF:E910-$E922 $BF:E944 $BF:E96E-$E980 $BF:E9A2 dp $76
// and $82 direct page (shortest)
// free bytes: $BF:E926 $BF:E984 BRA to the turn (shortest)
//
// precision: reconstructed
//
//   $BF:E8F1  A4 82        LDY $82
//   $BF:E8F3  B9 5D 14     LDA $145D,Y
//   $BF:E8F6  29 48 00     AND #$0048
//   $BF:E8F9  C9 40 00     CMP #$0040
//   $BF:E8FC  F0 06        BEQ $E904
//   $BF:E8FE  C9 48 00     CMP #$0048
//   $BF:E901  F0 5F        BEQ $E962
//   $BF:E903  60           RTS
//   $BF:E904  B9 25 0F     LDA $0F25,Y
//   $BF:E907  10 1F        BPL $E928
//   $BF:E909  B9 E9 13     LDA $13E9,Y
//   $BF:E90C  EB           XBA
//   $BF:E90D  29 FF 00     AND #$00FF
//   $BF:E910  85 76        STA $76
//   $BF:E912  B9 75 13     LDA $1375,Y
//   $BF:E915  38           SEC
//   $BF:E916  E5 76        SBC $76
//   $BF:E918  85 76        STA $76
//   $BF:E91A  B9 19 0B     LDA $0B19,Y
//   $BF:E91D  C5 76        CMP $76
//   $BF:E91F  10 23        BPL $E944
//   $BF:E921  A5 76        LDA $76
//   $BF:E923  99 19 0B     STA $0B19,Y
//   $BF:E926  80 12        BRA $E93A
//   $BF:E928  B9 E9 13     LDA $13E9,Y
//   $BF:E92B  29 FF 00     AND #$00FF
//   $BF:E92E  18           CLC
//   $BF:E92F  79 75 13     ADC $1375,Y
//   $BF:E932  D9 19 0B     CMP $0B19,Y
//   $BF:E935  10 0D        BPL $E944
//   $BF:E937  99 19 0B     STA $0B19,Y
//   $BF:E93A  B9 25 0F     LDA $0F25,Y
//   $BF:E93D  49 FF FF     EOR #$FFFF
//   $BF:E940  1A           INC A
//   $BF:E941  99 25 0F     STA $0F25,Y
//   $BF:E944  A6 82        LDX $82
//   $BF:E946  BD 5D 14     LDA $145D,X
//   $BF:E949  29 10 00     AND #$0010
//   $BF:E94C  F0 0A        BEQ $E958
//   $BF:E94E  BD 89 0E     LDA $0E89,X
//   $BF:E951  49 FF FF     EOR #$FFFF
//   $BF:E954  1A           INC A
//   $BF:E955  9D F1 0E     STA $0EF1,X
//   $BF:E958  20 75 B0     JSR $B075
//   $BF:E95B  A9 02 00     LDA #$0002
//   $BF:E95E  20 1F B2     JSR $B21F
//   $BF:E961  60           RTS
//   $BF:E962  B9 8D 0F     LDA $0F8D,Y
//   $BF:E965  10 1F        BPL $E986
//   $BF:E967  B9 E9 13     LDA $13E9,Y
//   $BF:E96A  EB           XBA
//   $BF:E96B  29 FF 00     AND #$00FF
//   $BF:E96E  85 76        STA $76
//   $BF:E970  B9 75 13     LDA $1375,Y
//   $BF:E973  38           SEC
//   $BF:E974  E5 76        SBC $76
//   $BF:E976  85 76        STA $76
//   $BF:E978  B9 C1 0B     LDA $0BC1,Y
//   $BF:E97B  C5 76        CMP $76
//   $BF:E97D  10 23        BPL $E9A2
//   $BF:E97F  A5 76        LDA $76
//   $BF:E981  99 C1 0B     STA $0BC1,Y
//   $BF:E984  80 12        BRA $E998
//   $BF:E986  B9 E9 13     LDA $13E9,Y
//   $BF:E989  29 FF 00     AND #$00FF
//   $BF:E98C  18           CLC
//   $BF:E98D  79 75 13     ADC $1375,Y
//   $BF:E990  D9 C1 0B     CMP $0BC1,Y
//   $BF:E993  10 0D        BPL $E9A2
//   $BF:E995  99 C1 0B     STA $0BC1,Y
//   $BF:E998  B9 8D 0F     LDA $0F8D,Y
//   $BF:E99B  49 FF FF     EOR #$FFFF
//   $BF:E99E  1A           INC A
//   $BF:E99F  99 8D 0F     STA $0F8D,Y
//   $BF:E9A2  A6 82        LDX $82
//   $BF:E9A4  BD 5D 14     LDA $145D,X
//   $BF:E9A7  29 10 00     AND #$0010
//   $BF:E9AA  F0 06        BEQ $E9B2
//   $BF:E9AC  BD F1 0E     LDA $0EF1,X
//   $BF:E9AF  9D 89 0E     STA $0E89,X
//   $BF:E9B2  20 75 B0     JSR $B075
//   $BF:E9B5  A9 02 00     LDA #$0002
//   $BF:E9B8  20 E5 B1     JSR $B1E5
//   $BF:E9BB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE8F1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE8F1_M0X0", 0xBFE8F1);

    KIT_BLOCK(0xBFE8F1, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE8F1, 0x82))); // $BF:E8F1  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE8F1, 0x145D))); // $BF:E8F3  LDA $145D,Y
    kit_and16<kNoFlags>(cpu, 0x0048);                                    // $BF:E8F6  AND #$0048
    kit_cmp16<kFlagZ>(cpu, 0x0040);                                      // $BF:E8F9  CMP #$0040
    if (kit_branch(cpu, 0xBFE8F1, cpu->flag_z)) goto block_E904;         // $BF:E8FC  BEQ $E904

    KIT_BLOCK(0xBFE8FE, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0048);                                              // $BF:E8FE  CMP #$0048
    if (kit_branch(cpu, 0xBFE8FE, cpu->flag_z)) goto block_E962;         // $BF:E901  BEQ $E962

    KIT_BLOCK(0xBFE903, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE903);                                                   // $BF:E903  RTS

block_E904:
    KIT_BLOCK(0xBFE904, kit_cycles(kW16, kW16, {0xB9, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE904, 0x0F25))); // $BF:E904  LDA $0F25,Y
    if (kit_branch(cpu, 0xBFE904, !cpu->flag_n)) goto block_E928;        // $BF:E907  BPL $E928

    KIT_BLOCK(0xBFE909, kit_cycles(kW16, kW16, {0xB9, 0xEB, 0x29, 0x85, 0xB9, 0x38, 0xE5, 0x85, 0xB9, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE909, 0x13E9))); // $BF:E909  LDA $13E9,Y
    kit_xba<kNoFlags>(cpu);                                              // $BF:E90C  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:E90D  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE909, 0x76), cpu->a);                // $BF:E910  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE909, 0x1375))); // $BF:E912  LDA $1375,Y
    kit_sec(cpu);                                                        // $BF:E915  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE909, 0x76))); // $BF:E916  SBC $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE909, 0x76), cpu->a);                // $BF:E918  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE909, 0x0B19))); // $BF:E91A  LDA $0B19,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE909, 0x76))); // $BF:E91D  CMP $76
    if (kit_branch(cpu, 0xBFE909, !cpu->flag_n)) goto block_E944;        // $BF:E91F  BPL $E944

    KIT_BLOCK(0xBFE921, kit_cycles(kW16, kW16, {0xA5, 0x99, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE921, 0x76)));        // $BF:E921  LDA $76
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:E923  STA $0B19,Y
    goto block_E93A;                                                     // $BF:E926  BRA $E93A

block_E928:
    KIT_BLOCK(0xBFE928, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x18, 0x79, 0xD9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE928, 0x13E9))); // $BF:E928  LDA $13E9,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:E92B  AND #$00FF
    kit_clc(cpu);                                                        // $BF:E92E  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE928, 0x1375))); // $BF:E92F  ADC $1375,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE928, 0x0B19))); // $BF:E932  CMP $0B19,Y
    if (kit_branch(cpu, 0xBFE928, !cpu->flag_n)) goto block_E944;        // $BF:E935  BPL $E944

    KIT_BLOCK(0xBFE937, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:E937  STA $0B19,Y

block_E93A:
    KIT_BLOCK(0xBFE93A, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE93A, 0x0F25))); // $BF:E93A  LDA $0F25,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:E93D  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:E940  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:E941  STA $0F25,Y

block_E944:
    KIT_BLOCK(0xBFE944, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE944, 0x82))); // $BF:E944  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE944, 0x145D))); // $BF:E946  LDA $145D,X
    kit_and16(cpu, 0x0010);                                              // $BF:E949  AND #$0010
    if (kit_branch(cpu, 0xBFE944, cpu->flag_z)) goto block_E958;         // $BF:E94C  BEQ $E958

    KIT_BLOCK(0xBFE94E, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x1A, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE94E, 0x0E89))); // $BF:E94E  LDA $0E89,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:E951  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:E954  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:E955  STA $0EF1,X

block_E958:
    KIT_BLOCK(0xBFE958, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFE958);                        // $BF:E958  JSR $B075

    KIT_BLOCK(0xBFE95B, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                              // $BF:E95B  LDA #$0002
    KIT_JSR(lbl::CODE_BFB21F, 0xBFE95E);                                 // $BF:E95E  JSR $B21F

    KIT_BLOCK(0xBFE961, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE961);                                                   // $BF:E961  RTS

block_E962:
    KIT_BLOCK(0xBFE962, kit_cycles(kW16, kW16, {0xB9, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE962, 0x0F8D))); // $BF:E962  LDA $0F8D,Y
    if (kit_branch(cpu, 0xBFE962, !cpu->flag_n)) goto block_E986;        // $BF:E965  BPL $E986

    KIT_BLOCK(0xBFE967, kit_cycles(kW16, kW16, {0xB9, 0xEB, 0x29, 0x85, 0xB9, 0x38, 0xE5, 0x85, 0xB9, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE967, 0x13E9))); // $BF:E967  LDA $13E9,Y
    kit_xba<kNoFlags>(cpu);                                              // $BF:E96A  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:E96B  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE967, 0x76), cpu->a);                // $BF:E96E  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE967, 0x1375))); // $BF:E970  LDA $1375,Y
    kit_sec(cpu);                                                        // $BF:E973  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE967, 0x76))); // $BF:E974  SBC $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE967, 0x76), cpu->a);                // $BF:E976  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE967, 0x0BC1))); // $BF:E978  LDA $0BC1,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE967, 0x76))); // $BF:E97B  CMP $76
    if (kit_branch(cpu, 0xBFE967, !cpu->flag_n)) goto block_E9A2;        // $BF:E97D  BPL $E9A2

    KIT_BLOCK(0xBFE97F, kit_cycles(kW16, kW16, {0xA5, 0x99, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE97F, 0x76)));        // $BF:E97F  LDA $76
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:E981  STA $0BC1,Y
    goto block_E998;                                                     // $BF:E984  BRA $E998

block_E986:
    KIT_BLOCK(0xBFE986, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x18, 0x79, 0xD9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE986, 0x13E9))); // $BF:E986  LDA $13E9,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:E989  AND #$00FF
    kit_clc(cpu);                                                        // $BF:E98C  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE986, 0x1375))); // $BF:E98D  ADC $1375,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE986, 0x0BC1))); // $BF:E990  CMP $0BC1,Y
    if (kit_branch(cpu, 0xBFE986, !cpu->flag_n)) goto block_E9A2;        // $BF:E993  BPL $E9A2

    KIT_BLOCK(0xBFE995, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:E995  STA $0BC1,Y

block_E998:
    KIT_BLOCK(0xBFE998, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE998, 0x0F8D))); // $BF:E998  LDA $0F8D,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:E99B  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:E99E  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F8D), cpu->a);                       // $BF:E99F  STA $0F8D,Y

block_E9A2:
    KIT_BLOCK(0xBFE9A2, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE9A2, 0x82))); // $BF:E9A2  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE9A2, 0x145D))); // $BF:E9A4  LDA $145D,X
    kit_and16(cpu, 0x0010);                                              // $BF:E9A7  AND #$0010
    if (kit_branch(cpu, 0xBFE9A2, cpu->flag_z)) goto block_E9B2;         // $BF:E9AA  BEQ $E9B2

    KIT_BLOCK(0xBFE9AC, kit_cycles(kW16, kW16, {0xBD, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE9AC, 0x0EF1)));  // $BF:E9AC  LDA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:E9AF  STA $0E89,X

block_E9B2:
    KIT_BLOCK(0xBFE9B2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFE9B2);                        // $BF:E9B2  JSR $B075

    KIT_BLOCK(0xBFE9B5, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                              // $BF:E9B5  LDA #$0002
    KIT_JSR(lbl::CODE_BFB1E5, 0xBFE9B8);                                 // $BF:E9B8  JSR $B1E5

    KIT_BLOCK(0xBFE9BB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE9BB);                                                   // $BF:E9BB  RTS
}
