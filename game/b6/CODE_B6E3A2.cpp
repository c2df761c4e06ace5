// Placement boss, sub-state 2 (approach): the hit and contact check
// CODE_B6E49D first; when it dealt with something (carry set) only the
// animation advances. Otherwise the sub-state moves on to 3 once the boss is
// less than 24 pixels from its target x $0FC1 (a distance of $8000 counts as
// far), and the movement step CODE_B6E592 runs in every such frame. Ends by
// the long jump to Anim_Advance.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:E3A7 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:E3A2 block
// stated at: $B6:E3A2 JSR CODE_B6E49D
// stated at: $B6:E3A5 block
// stated at: $B6:E3A7 block
// stated at: $B6:E3B2 block
// stated at: $B6:E3B6 block
// stated at: $B6:E3BB block
// stated at: $B6:E3BE block
// stated at: $B6:E3BE JSR CODE_B6E592
// stated at: $B6:E3C1 block
// stated at: $B6:E3C1 JML
//
// precision: reconstructed
//
//   $B6:E3A2  20 9D E4     JSR $E49D
//   $B6:E3A5  B0 1A        BCS $E3C1
//   $B6:E3A7  A6 82        LDX $82
//   $B6:E3A9  BD 19 0B     LDA $0B19,X
//   $B6:E3AC  38           SEC
//   $B6:E3AD  FD C1 0F     SBC $0FC1,X
//   $B6:E3B0  10 04        BPL $E3B6
//   $B6:E3B2  49 FF FF     EOR #$FFFF
//   $B6:E3B5  1A           INC A
//   $B6:E3B6  C9 18 00     CMP #$0018
//   $B6:E3B9  B0 03        BCS $E3BE
//   $B6:E3BB  FE 2D 15     INC $152D,X
//   $B6:E3BE  20 92 E5     JSR $E592
//   $B6:E3C1  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E3A2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E3A2_M0X0", 0xB6E3A2);

    KIT_BLOCK(0xB6E3A2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E49D, 0xB6E3A2);                                 // $B6:E3A2  JSR $E49D

    KIT_BLOCK(0xB6E3A5, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6E3A5, cpu->flag_c)) goto block_E3C1;         // $B6:E3A5  BCS $E3C1

    KIT_BLOCK(0xB6E3A7, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xFD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E3A7, 0x82))); // $B6:E3A7  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E3A7, 0x0B19))); // $B6:E3A9  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:E3AC  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E3A7, 0x0FC1))); // $B6:E3AD  SBC $0FC1,X
    if (kit_branch(cpu, 0xB6E3A7, !cpu->flag_n)) goto block_E3B6;        // $B6:E3B0  BPL $E3B6

    KIT_BLOCK(0xB6E3B2, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E3B2  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:E3B5  INC A

block_E3B6:
    KIT_BLOCK(0xB6E3B6, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0018);                                              // $B6:E3B6  CMP #$0018
    if (kit_branch(cpu, 0xB6E3B6, cpu->flag_c)) goto block_E3BE;         // $B6:E3B9  BCS $E3BE

    KIT_BLOCK(0xB6E3BB, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:E3BB  INC $152D,X

block_E3BE:
    KIT_BLOCK(0xB6E3BE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E592, 0xB6E3BE);                                 // $B6:E3BE  JSR $E592

block_E3C1:
    KIT_BLOCK(0xB6E3C1, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6E3C1);                                // $B6:E3C1  JML $BE:80E1
}
