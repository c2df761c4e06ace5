// Contact test of a hero animation frame (script callback): the contact
// latch $7F:3775 is cleared, the current sprite's box is built from
// hitbox record $13 (CODE_BBA4C8), and the contact reaction CODE_B88001
// runs with the collision-class mask 2 (a long jump: its RTL returns to
// the call command).
//
// Bytes reconstructed from the routine's steps; its call and jump sites
// fix the instruction lengths.
//
// free bytes: none
// stated at: $BE:A0EB block
// stated at: $BE:A0F5 JSL CODE_BBA4C8
// stated at: $BE:A0F9 block
// stated at: $BE:A0FC JML CODE_B88001
//
// precision: reconstructed
//
//   $BE:A0EB  A9 00 00     LDA #$0000
//   $BE:A0EE  8F 75 37 7F  STA $7F:3775
//   $BE:A0F2  A9 13 00     LDA #$0013
//   $BE:A0F5  22 C8 A4 BB  JSL $BB:A4C8
//   $BE:A0F9  A9 02 00     LDA #$0002
//   $BE:A0FC  5C 01 80 B8  JML $B8:8001
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A0EB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A0EB_M0X0", 0xBEA0EB);

    KIT_BLOCK(0xBEA0EB, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);               // $BE:A0EB  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7F3775), cpu->a); // $BE:A0EE  STA $7F:3775
    kit_lda16(cpu, 0x0013);                         // $BE:A0F2  LDA #$0013
    KIT_JSL(lbl::CODE_BBA4C8, 0xBEA0F5);            // $BE:A0F5  JSL $BB:A4C8

    KIT_BLOCK(0xBEA0F9, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0002);                         // $BE:A0F9  LDA #$0002
    KIT_JML(lbl::CODE_B88001, 0xBEA0FC);            // $BE:A0FC  JML $B8:8001
}
