// Timed free flight hero state: after the hit events (a handled event ends
// the frame), the follow-path read index $1811 is held one entry behind the
// newest ($1813 - 2, masked with $3F), the hero moves by its speeds with no
// gravity or terrain (Sprite_ApplyVelocity), its collision flags are
// cleared, it animates, the camera offset $1A69 is cleared, and its
// countdown $145D is decremented: a negative result sets the state word to
// $28. Entered by the hero state dispatcher's tail jump; its RTL returns
// into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls and its extent up
// to the next label ($BF:9DE6, 46 bytes) fix the lengths.
// extent: $BF:9DB8-$9DE5, up to the next label CODE_BF9DE6
// free bytes: $BF:9DBB-$9DBD the handled event's return as a branch over an RTL
// of its own: the extent leaves no byte to spare (stated)
// free bytes: $BF:9DC1-$9DC2 DEC A twice for "- 2" (shortest)
// free bytes: $BF:9DCC $BF:9DD8 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BF:9DB8  20 F7 A0     JSR $A0F7
//   $BF:9DBB  90 01        BCC $9DBE
//   $BF:9DBD  6B           RTL
//   $BF:9DBE  AD 13 18     LDA $1813
//   $BF:9DC1  3A           DEC A
//   $BF:9DC2  3A           DEC A
//   $BF:9DC3  29 3F 00     AND #$003F
//   $BF:9DC6  8D 11 18     STA $1811
//   $BF:9DC9  20 75 B0     JSR $B075
//   $BF:9DCC  A6 82        LDX $82
//   $BF:9DCE  9E A5 12     STZ $12A5,X
//   $BF:9DD1  22 E1 80 BE  JSL $BE:80E1
//   $BF:9DD5  9C 69 1A     STZ $1A69
//   $BF:9DD8  A6 82        LDX $82
//   $BF:9DDA  DE 5D 14     DEC $145D,X
//   $BF:9DDD  10 06        BPL $9DE5
//   $BF:9DDF  A9 28 00     LDA #$0028
//   $BF:9DE2  9D 29 10     STA $1029,X
//   $BF:9DE5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9DB8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9DB8_M0X0", 0xBF9DB8);

    KIT_BLOCK(0xBF9DB8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9DB8);                      // $BF:9DB8  JSR $A0F7

    KIT_BLOCK(0xBF9DBB, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF9DBB, !cpu->flag_c)) goto block_9DBE;        // $BF:9DBB  BCC $9DBE

    KIT_BLOCK(0xBF9DBD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9DBD);                                                   // $BF:9DBD  RTL

block_9DBE:
    KIT_BLOCK(0xBF9DBE, kit_cycles(kW16, kW16, {0xAD, 0x3A, 0x3A, 0x29, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));       // $BF:9DBE  LDA $1813
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:9DC1  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:9DC2  DEC A
    kit_and16(cpu, 0x003F);                                              // $BF:9DC3  AND #$003F
    kit_wr16(cpu, kit_abs(cpu, 0x1811), cpu->a);                         // $BF:9DC6  STA $1811
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBF9DC9);                        // $BF:9DC9  JSR $B075

    KIT_BLOCK(0xBF9DCC, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9DCC, 0x82)));        // $BF:9DCC  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), 0);                            // $BF:9DCE  STZ $12A5,X
    KIT_JSL(lbl::Anim_Advance, 0xBF9DD1);                                // $BF:9DD1  JSL $BE:80E1

    KIT_BLOCK(0xBF9DD5, kit_cycles(kW16, kW16, {0x9C, 0xA6, 0xDE, 0x10}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), 0);                              // $BF:9DD5  STZ $1A69
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9DD5, 0x82))); // $BF:9DD8  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x145D));                              // $BF:9DDA  DEC $145D,X
    if (kit_branch(cpu, 0xBF9DD5, !cpu->flag_n)) goto block_9DE5;        // $BF:9DDD  BPL $9DE5

    KIT_BLOCK(0xBF9DDF, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0028);                                              // $BF:9DDF  LDA #$0028
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9DE2  STA $1029,X

block_9DE5:
    KIT_BLOCK(0xBF9DE5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9DE5);                                                   // $BF:9DE5  RTL
}
