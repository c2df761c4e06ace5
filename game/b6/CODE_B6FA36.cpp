// Large token state 0, waiting: unless SpritePassFlags AND 9, the hitbox
// and the contact test with the active hero (mask $0041); on contact the
// blink counters are set ($145D, $1491, $14F9 = 0, $14C5 = $12), the state
// goes to 1, $0685 takes $13E9 and bit 7, and the sounds $0A (alternative
// entry) and $0B (a tail jump) play. Without contact the effect-sprite
// routine runs. RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: $B6:FA4F $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:FA3E JSL Sprite_ComputeHitbox
// stated at: $B6:FA45 JSL CODE_BBA574
// stated at: $B6:FA4B JSR CODE_B6FB3B
// stated at: $B6:FA4E RTL
// stated at: $B6:FA72 JSL Sound_QueueSFX_Alt_Far
// stated at: $B6:FA79 JML Sound_QueueSFX_Far
//
// precision: reconstructed
//
//   $B6:FA36  AD 29 19     LDA $1929
//   $B6:FA39  29 09 00     AND #$0009
//   $B6:FA3C  D0 0D        BNE $FA4B
//   $B6:FA3E  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:FA42  A9 41 00     LDA #$0041
//   $B6:FA45  22 74 A5 BB  JSL $BB:A574
//   $B6:FA49  B0 04        BCS $FA4F
//   $B6:FA4B  20 3B FB     JSR $FB3B
//   $B6:FA4E  6B           RTL
//   $B6:FA4F  A6 82        LDX $82
//   $B6:FA51  9E 5D 14     STZ $145D,X
//   $B6:FA54  9E 91 14     STZ $1491,X
//   $B6:FA57  A9 12 00     LDA #$0012
//   $B6:FA5A  9D C5 14     STA $14C5,X
//   $B6:FA5D  9E F9 14     STZ $14F9,X
//   $B6:FA60  FE 29 10     INC $1029,X
//   $B6:FA63  AD 85 06     LDA $0685
//   $B6:FA66  1D E9 13     ORA $13E9,X
//   $B6:FA69  09 80 00     ORA #$0080
//   $B6:FA6C  8D 85 06     STA $0685
//   $B6:FA6F  A9 0A 00     LDA #$000A
//   $B6:FA72  22 F6 FA BF  JSL $BF:FAF6
//   $B6:FA76  A9 0B 00     LDA #$000B
//   $B6:FA79  5C 09 FB BF  JML $BF:FB09
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FA36_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FA36_M0X0", 0xB6FA36);

    KIT_BLOCK(0xB6FA36, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1929)));       // $B6:FA36  LDA $1929
    kit_and16(cpu, 0x0009);                                              // $B6:FA39  AND #$0009
    if (kit_branch(cpu, 0xB6FA36, !cpu->flag_z)) goto block_FA4B;        // $B6:FA3C  BNE $FA4B

    KIT_BLOCK(0xB6FA3E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6FA3E);                        // $B6:FA3E  JSL $BB:A4D5

    KIT_BLOCK(0xB6FA42, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                              // $B6:FA42  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xB6FA45);                                 // $B6:FA45  JSL $BB:A574

    KIT_BLOCK(0xB6FA49, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6FA49, cpu->flag_c)) goto block_FA4F;         // $B6:FA49  BCS $FA4F

block_FA4B:
    KIT_BLOCK(0xB6FA4B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6FB3B, 0xB6FA4B);                                 // $B6:FA4B  JSR $FB3B

    KIT_BLOCK(0xB6FA4E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6FA4E);                                                   // $B6:FA4E  RTL

block_FA4F:
    KIT_BLOCK(0xB6FA4F, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0xA9, 0x9D, 0x9E, 0xFE, 0xAD, 0x1D, 0x09, 0x8D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FA4F, 0x82))); // $B6:FA4F  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $B6:FA51  STZ $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), 0);                            // $B6:FA54  STZ $1491,X
    kit_lda16<kNoFlags>(cpu, 0x0012);                                    // $B6:FA57  LDA #$0012
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:FA5A  STA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:FA5D  STZ $14F9,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:FA60  INC $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0685)));       // $B6:FA63  LDA $0685
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FA4F, 0x13E9))); // $B6:FA66  ORA $13E9,X
    kit_ora16<kNoFlags>(cpu, 0x0080);                                    // $B6:FA69  ORA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x0685), cpu->a);                         // $B6:FA6C  STA $0685
    kit_lda16(cpu, 0x000A);                                              // $B6:FA6F  LDA #$000A
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6FA72);                      // $B6:FA72  JSL $BF:FAF6

    KIT_BLOCK(0xB6FA76, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x000B);                                              // $B6:FA76  LDA #$000B
    KIT_JML(lbl::Sound_QueueSFX_Far, 0xB6FA79);                          // $B6:FA79  JML $BF:FB09
}
