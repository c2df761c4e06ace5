// Nut-throwing Baldwing, state 0 (waiting): a hit knocks it out; else the
// throw delay $1375 is decremented, and when it goes negative the state
// becomes 1 and the throw animation $FC starts (long jump into Anim_Start);
// otherwise the common end.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BADB $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BAE2 BRA, not JMP (shortest)
// stated at: $B6:BAD5 block
// stated at: $B6:BAD9 block
// stated at: $B6:BADB block
// stated at: $B6:BAE2 block
// stated at: $B6:BAE4 block
//
// precision: reconstructed
//
//   $B6:BAD5  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:BAD9  B0 D5        BCS $BAB0
//   $B6:BADB  A6 82        LDX $82
//   $B6:BADD  DE 75 13     DEC $1375,X
//   $B6:BAE0  30 02        BMI $BAE4
//   $B6:BAE2  80 C4        BRA $BAA8
//   $B6:BAE4  A9 01 00     LDA #$0001
//   $B6:BAE7  9D 29 10     STA $1029,X
//   $B6:BAEA  A9 FC 00     LDA #$00FC
//   $B6:BAED  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BAD5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BAD5_M0X0", 0xB6BAD5);

    KIT_BLOCK(0xB6BAD5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB6BAD5);                                 // $B6:BAD5  JSL $BF:C6C9

    KIT_BLOCK(0xB6BAD9, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6BAD9, cpu->flag_c)) KIT_JMP(lbl::CODE_B6BAB0, 0xB6BAD9); // $B6:BAD9  BCS $BAB0

    KIT_BLOCK(0xB6BADB, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BADB, 0x82))); // $B6:BADB  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $B6:BADD  DEC $1375,X
    if (kit_branch(cpu, 0xB6BADB, cpu->flag_n)) goto block_BAE4;         // $B6:BAE0  BMI $BAE4

    KIT_BLOCK(0xB6BAE2, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B6BAA8, 0xB6BAE2);                                 // $B6:BAE2  BRA $BAA8

block_BAE4:
    KIT_BLOCK(0xB6BAE4, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:BAE4  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:BAE7  STA $1029,X
    kit_lda16(cpu, 0x00FC);                                              // $B6:BAEA  LDA #$00FC
    KIT_JML(lbl::Anim_Start, 0xB6BAED);                                  // $B6:BAED  JML $BE:80AF
}
