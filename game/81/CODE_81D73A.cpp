// Sub-state 0 of state 15: records the slot in $7F:36C3, ticks the script,
// runs state routine $006D (written to $152D). From x ($0B19) $01C0 on
// (unsigned) it moves to sub-state 1 with the x velocity 0 and ends by
// starting script $E834 (long jump into `CODE_81D8CB`); between $0120
// and $01BF it fades the caption in.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: $81:D74D $82 direct page, not absolute $0082 (shortest)
// stated at: $81:D73A block
// stated at: $81:D73F JSL CODE_81D8E4
// stated at: $81:D743 block
// stated at: $81:D749 JSL Player_CallStateRoutine_Far
// stated at: $81:D74D block
// stated at: $81:D755 BCC $D764
// stated at: $81:D757 block
// stated at: $81:D760 JML CODE_81D8CB
// stated at: $81:D764 block
// stated at: $81:D767 BCC $D76D
// stated at: $81:D769 block
// stated at: $81:D76A JSR CODE_81D877
// stated at: $81:D76D block
// stated at: $81:D76D RTL
//
// precision: reconstructed
//
//   $81:D73A  98           TYA
//   $81:D73B  8F C3 36 7F  STA $7F:36C3
//   $81:D73F  22 E4 D8 81  JSL $81:D8E4
//   $81:D743  A9 6D 00     LDA #$006D
//   $81:D746  9D 2D 15     STA $152D,X
//   $81:D749  22 75 F1 BF  JSL $BF:F175
//   $81:D74D  A6 82        LDX $82
//   $81:D74F  BD 19 0B     LDA $0B19,X
//   $81:D752  C9 C0 01     CMP #$01C0
//   $81:D755  90 0D        BCC $D764
//   $81:D757  FE 61 15     INC $1561,X
//   $81:D75A  9E 89 0E     STZ $0E89,X
//   $81:D75D  A9 34 E8     LDA #$E834
//   $81:D760  5C CB D8 81  JML $81:D8CB
//   $81:D764  C9 20 01     CMP #$0120
//   $81:D767  90 04        BCC $D76D
//   $81:D769  18           CLC
//   $81:D76A  20 77 D8     JSR $D877
//   $81:D76D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D73A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D73A_M0X0", 0x81D73A);

    KIT_BLOCK(0x81D73A, kit_cycles(kW16, kW16, {0x98, 0x8F, 0x22}));
    kit_tya16(cpu);                                                      // $81:D73A  TYA
    kit_wr16(cpu, kit_long(cpu, 0x7F36C3), cpu->a);                      // $81:D73B  STA $7F:36C3
    KIT_JSL(lbl::CODE_81D8E4, 0x81D73F);                                 // $81:D73F  JSL $81:D8E4

    KIT_BLOCK(0x81D743, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x22}));
    kit_lda16(cpu, 0x006D);                                              // $81:D743  LDA #$006D
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $81:D746  STA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0x81D749);                 // $81:D749  JSL $BF:F175

    KIT_BLOCK(0x81D74D, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D74D, 0x82))); // $81:D74D  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D74D, 0x0B19))); // $81:D74F  LDA $0B19,X
    kit_cmp16<kFlagC>(cpu, 0x01C0);                                      // $81:D752  CMP #$01C0
    if (kit_branch(cpu, 0x81D74D, !cpu->flag_c)) goto block_D764;        // $81:D755  BCC $D764

    KIT_BLOCK(0x81D757, kit_cycles(kW16, kW16, {0xFE, 0x9E, 0xA9, 0x5C}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $81:D757  INC $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $81:D75A  STZ $0E89,X
    kit_lda16(cpu, 0xE834);                                              // $81:D75D  LDA #$E834
    KIT_JML(lbl::CODE_81D8CB, 0x81D760);                                 // $81:D760  JML $81:D8CB

block_D764:
    KIT_BLOCK(0x81D764, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0120);                                              // $81:D764  CMP #$0120
    if (kit_branch(cpu, 0x81D764, !cpu->flag_c)) goto block_D76D;        // $81:D767  BCC $D76D

    KIT_BLOCK(0x81D769, kit_cycles(kW16, kW16, {0x18, 0x20}));
    kit_clc(cpu);                                                        // $81:D769  CLC
    KIT_JSR(lbl::CODE_81D877, 0x81D76A);                                 // $81:D76A  JSR $D877

block_D76D:
    KIT_BLOCK(0x81D76D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D76D);                                                   // $81:D76D  RTL
}
