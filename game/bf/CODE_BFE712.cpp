// Barrel cannon pause state: a fire button newly pressed by the carried
// hero ($16E9 of the hero record at $152D minus 2, mask $C000; the fire
// request bit is not looked at) branches into the fire trigger CODE_BFE6B0;
// else the travel step, the display frame and the carried hero, then the
// frame timer $14F9 goes down by one and in the frame it turns negative the
// state word becomes 10. RTL.
//
// Bytes reconstructed from the routine's steps; its calls and the next
// label's address fix the lengths: with one shared RTL the steps take 39 of
// the 40 bytes, so the frames the timer stays non-negative return by an RTL
// of their own.
// free bytes: $BF:E730-$E732 BMI to the state store over an RTL of its own for the non-negative timer (shortest)
//
// precision: reconstructed
//
//   $BF:E712  A6 82        LDX $82
//   $BF:E714  BD 2D 15     LDA $152D,X
//   $BF:E717  A8           TAY
//   $BF:E718  88           DEY
//   $BF:E719  88           DEY
//   $BF:E71A  B9 E9 16     LDA $16E9,Y
//   $BF:E71D  29 00 C0     AND #$C000
//   $BF:E720  D0 8E        BNE $E6B0
//   $BF:E722  20 F1 E8     JSR $E8F1
//   $BF:E725  20 70 E7     JSR $E770
//   $BF:E728  20 5B E7     JSR $E75B
//   $BF:E72B  A6 82        LDX $82
//   $BF:E72D  DE F9 14     DEC $14F9,X
//   $BF:E730  30 01        BMI $E733
//   $BF:E732  6B           RTL
//   $BF:E733  A9 0A 00     LDA #$000A
//   $BF:E736  9D 29 10     STA $1029,X
//   $BF:E739  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE712_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE712_M0X0", 0xBFE712);

    KIT_BLOCK(0xBFE712, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0x88, 0x88, 0xB9, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE712, 0x82))); // $BF:E712  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE712, 0x152D))); // $BF:E714  LDA $152D,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:E717  TAY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:E718  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:E719  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE712, 0x16E9))); // $BF:E71A  LDA $16E9,Y
    kit_and16(cpu, 0xC000);                                              // $BF:E71D  AND #$C000
    if (kit_branch(cpu, 0xBFE712, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFE6B0, 0xBFE720); // $BF:E720  BNE $E6B0

    KIT_BLOCK(0xBFE722, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8F1, 0xBFE722);                                 // $BF:E722  JSR $E8F1

    KIT_BLOCK(0xBFE725, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE725);                                 // $BF:E725  JSR $E770

    KIT_BLOCK(0xBFE728, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE75B, 0xBFE728);                                 // $BF:E728  JSR $E75B

    KIT_BLOCK(0xBFE72B, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE72B, 0x82))); // $BF:E72B  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $BF:E72D  DEC $14F9,X
    if (kit_branch(cpu, 0xBFE72B, cpu->flag_n)) goto block_E733;         // $BF:E730  BMI $E733

    KIT_BLOCK(0xBFE732, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE732);                                                   // $BF:E732  RTL

block_E733:
    KIT_BLOCK(0xBFE733, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x000A);                                              // $BF:E733  LDA #$000A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:E736  STA $1029,X
    KIT_RTL(0xBFE739);                                                   // $BF:E739  RTL
}
