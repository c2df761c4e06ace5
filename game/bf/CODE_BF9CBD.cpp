// Life-loss countdown hero state: decrements the slot word $1375; a
// negative result hands over to the game flow after a lost life
// (CODE_808131, which in the game does not come back; the RTL after it is
// kept); a count of exactly $40 after the decrement plays the lives
// display's animation and sound (CODE_B6A868, X = the hero's slot); then the
// hero's animation advances. Entered by the hero state dispatcher's tail
// jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9CBD-$9CD9, up to the next label CODE_BF9CDA
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9CBD  A6 82        LDX $82
//   $BF:9CBF  DE 75 13     DEC $1375,X
//   $BF:9CC2  10 05        BPL $9CC9
//   $BF:9CC4  22 31 81 80  JSL $80:8131
//   $BF:9CC8  6B           RTL
//   $BF:9CC9  BD 75 13     LDA $1375,X
//   $BF:9CCC  C9 40 00     CMP #$0040
//   $BF:9CCF  D0 04        BNE $9CD5
//   $BF:9CD1  22 68 A8 B6  JSL $B6:A868
//   $BF:9CD5  22 E1 80 BE  JSL $BE:80E1
//   $BF:9CD9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9CBD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9CBD_M0X0", 0xBF9CBD);

    KIT_BLOCK(0xBF9CBD, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9CBD, 0x82))); // $BF:9CBD  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:9CBF  DEC $1375,X
    if (kit_branch(cpu, 0xBF9CBD, !cpu->flag_n)) goto block_9CC9;        // $BF:9CC2  BPL $9CC9

    KIT_BLOCK(0xBF9CC4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_808131, 0xBF9CC4);                                 // $BF:9CC4  JSL $80:8131

    KIT_BLOCK(0xBF9CC8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9CC8);                                                   // $BF:9CC8  RTL

block_9CC9:
    KIT_BLOCK(0xBF9CC9, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9CC9, 0x1375))); // $BF:9CC9  LDA $1375,X
    kit_cmp16(cpu, 0x0040);                                              // $BF:9CCC  CMP #$0040
    if (kit_branch(cpu, 0xBF9CC9, !cpu->flag_z)) goto block_9CD5;        // $BF:9CCF  BNE $9CD5

    KIT_BLOCK(0xBF9CD1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6A868, 0xBF9CD1);                                 // $BF:9CD1  JSL $B6:A868

block_9CD5:
    KIT_BLOCK(0xBF9CD5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF9CD5);                                // $BF:9CD5  JSL $BE:80E1

    KIT_BLOCK(0xBF9CD9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9CD9);                                                   // $BF:9CD9  RTL
}
