// Placement boss, sub-state 8 (after a repelled hit): less than 24 pixels
// from the target x $0FC1 (a distance of $8000 counts as far) the boss eases
// its x speed and moves (CODE_B6E58B), else it only moves (CODE_B6E592);
// either way the long jump to Anim_Advance ends the frame.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B6:E441 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:E44C block
// stated at: $B6:E450 block
// stated at: $B6:E455 JSR CODE_B6E58B
// stated at: $B6:E458 JML Anim_Advance
// stated at: $B6:E45C JSR CODE_B6E592
// stated at: $B6:E45F JML Anim_Advance
//
// precision: reconstructed
//
//   $B6:E441  A6 82        LDX $82
//   $B6:E443  BD 19 0B     LDA $0B19,X
//   $B6:E446  38           SEC
//   $B6:E447  FD C1 0F     SBC $0FC1,X
//   $B6:E44A  10 04        BPL $E450
//   $B6:E44C  49 FF FF     EOR #$FFFF
//   $B6:E44F  1A           INC A
//   $B6:E450  C9 18 00     CMP #$0018
//   $B6:E453  B0 07        BCS $E45C
//   $B6:E455  20 8B E5     JSR $E58B
//   $B6:E458  5C E1 80 BE  JML $BE:80E1
//   $B6:E45C  20 92 E5     JSR $E592
//   $B6:E45F  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E441_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E441_M0X0", 0xB6E441);

    KIT_BLOCK(0xB6E441, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xFD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E441, 0x82))); // $B6:E441  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E441, 0x0B19))); // $B6:E443  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:E446  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E441, 0x0FC1))); // $B6:E447  SBC $0FC1,X
    if (kit_branch(cpu, 0xB6E441, !cpu->flag_n)) goto block_E450;        // $B6:E44A  BPL $E450

    KIT_BLOCK(0xB6E44C, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E44C  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:E44F  INC A

block_E450:
    KIT_BLOCK(0xB6E450, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0018);                                              // $B6:E450  CMP #$0018
    if (kit_branch(cpu, 0xB6E450, cpu->flag_c)) goto block_E45C;         // $B6:E453  BCS $E45C

    KIT_BLOCK(0xB6E455, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E58B, 0xB6E455);                                 // $B6:E455  JSR $E58B

    KIT_BLOCK(0xB6E458, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6E458);                                // $B6:E458  JML $BE:80E1

block_E45C:
    KIT_BLOCK(0xB6E45C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E592, 0xB6E45C);                                 // $B6:E45C  JSR $E592

    KIT_BLOCK(0xB6E45F, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6E45F);                                // $B6:E45F  JML $BE:80E1
}
