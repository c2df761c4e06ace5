// Event handler of the buddy's riding and parked states: a non-zero event
// word is cleared. Event 8 (the rider left): state 0 (3 for type $0C),
// collision class 8, the x, target x and y speeds 0, animation $F3 + type -
// 9. Event $10 (the rider was knocked off): state 2 (6 for type $0C),
// collision class 8, animation $F7 + type - 9, speeds kept. Both return
// carry set; every other event is lost (carry clear).
//
// The calls, branches and returns sit at fixed addresses; the forms of the
// stores between them (STZ for a zero, LDA #imm and STA abs,X otherwise)
// are our choice, fixed in length by those addresses.
//
// stated at: $BF:C92E CLC
// stated at: $BF:C930 STZ
// stated at: $BF:C938 CMP
// stated at: $BF:C93D CLC
// stated at: $BF:C93F block
// stated at: $BF:C947 LDA
// stated at: $BF:C94C LDA
// stated at: $BF:C95B JSL CODE_BE8086
// stated at: $BF:C960 RTS
// stated at: $BF:C961 block
// stated at: $BF:C969 block
// stated at: $BF:C97E JSL CODE_BE8086
// stated at: $BF:C983 RTS
// stated at: $BF:C984 block
// stated at: $BF:C99C JSL CODE_BE8086
// stated at: $BF:C9A1 RTS
//
// precision: instruction
//
//   $BF:C927  A6 82        LDX $82
//   $BF:C929  BD 95 15     LDA $1595,X
//   $BF:C92C  D0 02        BNE $C930
//   $BF:C92E  18           CLC
//   $BF:C92F  60           RTS
//   $BF:C930  9E 95 15     STZ $1595,X
//   $BF:C933  C9 08 00     CMP #$0008
//   $BF:C936  F0 29        BEQ $C961
//   $BF:C938  C9 10 00     CMP #$0010
//   $BF:C93B  F0 02        BEQ $C93F
//   $BF:C93D  18           CLC
//   $BF:C93E  60           RTS
//   $BF:C93F  BD 45 0D     LDA $0D45,X
//   $BF:C942  C9 0C 00     CMP #$000C
//   $BF:C945  D0 05        BNE $C94C
//   $BF:C947  A9 06 00     LDA #$0006
//   $BF:C94A  80 03        BRA $C94F
//   $BF:C94C  A9 02 00     LDA #$0002
//   $BF:C94F  9D 29 10     STA $1029,X
//   $BF:C952  A9 08 00     LDA #$0008
//   $BF:C955  9D A1 11     STA $11A1,X
//   $BF:C958  A9 F7 00     LDA #$00F7
//   $BF:C95B  22 86 80 BE  JSL $BE:8086
//   $BF:C95F  38           SEC
//   $BF:C960  60           RTS
//   $BF:C961  BD 45 0D     LDA $0D45,X
//   $BF:C964  C9 0C 00     CMP #$000C
//   $BF:C967  F0 1B        BEQ $C984
//   $BF:C969  9E 29 10     STZ $1029,X
//   $BF:C96C  A9 08 00     LDA #$0008
//   $BF:C96F  9D A1 11     STA $11A1,X
//   $BF:C972  9E 89 0E     STZ $0E89,X
//   $BF:C975  9E 25 0F     STZ $0F25,X
//   $BF:C978  9E F1 0E     STZ $0EF1,X
//   $BF:C97B  A9 F3 00     LDA #$00F3
//   $BF:C97E  22 86 80 BE  JSL $BE:8086
//   $BF:C982  38           SEC
//   $BF:C983  60           RTS
//   $BF:C984  A9 03 00     LDA #$0003
//   $BF:C987  9D 29 10     STA $1029,X
//   $BF:C98A  A9 08 00     LDA #$0008
//   $BF:C98D  9D A1 11     STA $11A1,X
//   $BF:C990  9E 89 0E     STZ $0E89,X
//   $BF:C993  9E 25 0F     STZ $0F25,X
//   $BF:C996  9E F1 0E     STZ $0EF1,X
//   $BF:C999  A9 F3 00     LDA #$00F3
//   $BF:C99C  22 86 80 BE  JSL $BE:8086
//   $BF:C9A0  38           SEC
//   $BF:C9A1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC927_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC927_M0X0", 0xBFC927);

    KIT_BLOCK(0xBFC927, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC927, 0x82))); // $BF:C927  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC927, 0x1595)));  // $BF:C929  LDA $1595,X
    if (kit_branch(cpu, 0xBFC927, !cpu->flag_z)) goto block_C930;        // $BF:C92C  BNE $C930

    KIT_BLOCK(0xBFC92E, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:C92E  CLC
    KIT_RTS(0xBFC92F);                                                   // $BF:C92F  RTS

block_C930:
    KIT_BLOCK(0xBFC930, kit_cycles(kW16, kW16, {0x9E, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:C930  STZ $1595,X
    kit_cmp16<kFlagZ>(cpu, 0x0008);                                      // $BF:C933  CMP #$0008
    if (kit_branch(cpu, 0xBFC930, cpu->flag_z)) goto block_C961;         // $BF:C936  BEQ $C961

    KIT_BLOCK(0xBFC938, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0010);                             // $BF:C938  CMP #$0010
    if (kit_branch(cpu, 0xBFC938, cpu->flag_z)) goto block_C93F;         // $BF:C93B  BEQ $C93F

    KIT_BLOCK(0xBFC93D, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:C93D  CLC
    KIT_RTS(0xBFC93E);                                                   // $BF:C93E  RTS

block_C93F:
    KIT_BLOCK(0xBFC93F, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC93F, 0x0D45))); // $BF:C93F  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $BF:C942  CMP #$000C
    if (kit_branch(cpu, 0xBFC93F, !cpu->flag_z)) goto block_C94C;        // $BF:C945  BNE $C94C

    KIT_BLOCK(0xBFC947, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0006);                                              // $BF:C947  LDA #$0006
    goto block_C94F;                                                     // $BF:C94A  BRA $C94F

block_C94C:
    KIT_BLOCK(0xBFC94C, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:C94C  LDA #$0002

block_C94F:
    KIT_BLOCK(0xBFC94F, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:C94F  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BF:C952  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:C955  STA $11A1,X
    kit_lda16(cpu, 0x00F7);                                              // $BF:C958  LDA #$00F7
    KIT_JSL(lbl::CODE_BE8086, 0xBFC95B);                                 // $BF:C95B  JSL $BE:8086

    KIT_BLOCK(0xBFC95F, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:C95F  SEC
    KIT_RTS(0xBFC960);                                                   // $BF:C960  RTS

block_C961:
    KIT_BLOCK(0xBFC961, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC961, 0x0D45))); // $BF:C961  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $BF:C964  CMP #$000C
    if (kit_branch(cpu, 0xBFC961, cpu->flag_z)) goto block_C984;         // $BF:C967  BEQ $C984

    KIT_BLOCK(0xBFC969, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BF:C969  STZ $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BF:C96C  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:C96F  STA $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:C972  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:C975  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:C978  STZ $0EF1,X
    kit_lda16(cpu, 0x00F3);                                              // $BF:C97B  LDA #$00F3
    KIT_JSL(lbl::CODE_BE8086, 0xBFC97E);                                 // $BF:C97E  JSL $BE:8086

    KIT_BLOCK(0xBFC982, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:C982  SEC
    KIT_RTS(0xBFC983);                                                   // $BF:C983  RTS

block_C984:
    KIT_BLOCK(0xBFC984, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BF:C984  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:C987  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BF:C98A  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:C98D  STA $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:C990  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:C993  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:C996  STZ $0EF1,X
    kit_lda16(cpu, 0x00F3);                                              // $BF:C999  LDA #$00F3
    KIT_JSL(lbl::CODE_BE8086, 0xBFC99C);                                 // $BF:C99C  JSL $BE:8086

    KIT_BLOCK(0xBFC9A0, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:C9A0  SEC
    KIT_RTS(0xBFC9A1);                                                   // $BF:C9A1  RTS
}
