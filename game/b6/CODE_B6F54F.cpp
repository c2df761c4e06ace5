// Millstone Toothrat, trigger test: one or two trigger lines on the active hero's x or y. Called
// by JSR from the waiting state CODE_B6F4E0 with X = the slot; returns carry set when the trigger
// fires. The trigger test: Y = the active hero's slot (Player_GetIndexOffset_Far); the first line
// compares the hero's x (y when bit 15 of the mode word $145D is set) with the threshold $13E9 and
// counts as crossed at or above it (below it when bit 0 of the mode is set); a second line ($1491
// threshold, $14C5 mode) must be crossed as well unless $1491 is 0, and is read only after the
// first passed. Returns carry set when the trigger fires; X unchanged, A a leftover.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F581) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F54F  22 9C 9B 80  JSL $80:9B9C
//   $B6:F553  B9 19 0B     LDA $0B19,Y
//   $B6:F556  3C 5D 14     BIT $145D,X
//   $B6:F559  10 03        BPL $F55E
//   $B6:F55B  B9 C1 0B     LDA $0BC1,Y
//   $B6:F55E  DD E9 13     CMP $13E9,X
//   $B6:F561  2A           ROL A
//   $B6:F562  5D 5D 14     EOR $145D,X
//   $B6:F565  4A           LSR A
//   $B6:F566  90 18        BCC $F580
//   $B6:F568  BD 91 14     LDA $1491,X
//   $B6:F56B  F0 13        BEQ $F580
//   $B6:F56D  B9 19 0B     LDA $0B19,Y
//   $B6:F570  3C C5 14     BIT $14C5,X
//   $B6:F573  10 03        BPL $F578
//   $B6:F575  B9 C1 0B     LDA $0BC1,Y
//   $B6:F578  DD 91 14     CMP $1491,X
//   $B6:F57B  2A           ROL A
//   $B6:F57C  5D C5 14     EOR $14C5,X
//   $B6:F57F  4A           LSR A
//   $B6:F580  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F54F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F54F_M0X0", 0xB6F54F);

    KIT_BLOCK(0xB6F54F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6F54F);                   // $B6:F54F  JSL $80:9B9C

    KIT_BLOCK(0xB6F553, kit_cycles(kW16, kW16, {0xB9, 0x3C, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F553, 0x0B19))); // $B6:F553  LDA $0B19,Y
    kit_bit16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F553, 0x145D))); // $B6:F556  BIT $145D,X
    if (kit_branch(cpu, 0xB6F553, !cpu->flag_n)) goto block_F55E;        // $B6:F559  BPL $F55E

    KIT_BLOCK(0xB6F55B, kit_cycles(kW16, kW16, {0xB9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F55B, 0x0BC1))); // $B6:F55B  LDA $0BC1,Y

block_F55E:
    KIT_BLOCK(0xB6F55E, kit_cycles(kW16, kW16, {0xDD, 0x2A, 0x5D, 0x4A, 0x90}));
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F55E, 0x13E9))); // $B6:F55E  CMP $13E9,X
    kit_rol_a16<kNoFlags>(cpu);                                          // $B6:F561  ROL A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F55E, 0x145D))); // $B6:F562  EOR $145D,X
    kit_lsr_a16(cpu);                                                    // $B6:F565  LSR A
    if (kit_branch(cpu, 0xB6F55E, !cpu->flag_c)) goto block_F580;        // $B6:F566  BCC $F580

    KIT_BLOCK(0xB6F568, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F568, 0x1491)));  // $B6:F568  LDA $1491,X
    if (kit_branch(cpu, 0xB6F568, cpu->flag_z)) goto block_F580;         // $B6:F56B  BEQ $F580

    KIT_BLOCK(0xB6F56D, kit_cycles(kW16, kW16, {0xB9, 0x3C, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F56D, 0x0B19))); // $B6:F56D  LDA $0B19,Y
    kit_bit16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F56D, 0x14C5))); // $B6:F570  BIT $14C5,X
    if (kit_branch(cpu, 0xB6F56D, !cpu->flag_n)) goto block_F578;        // $B6:F573  BPL $F578

    KIT_BLOCK(0xB6F575, kit_cycles(kW16, kW16, {0xB9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F575, 0x0BC1))); // $B6:F575  LDA $0BC1,Y

block_F578:
    KIT_BLOCK(0xB6F578, kit_cycles(kW16, kW16, {0xDD, 0x2A, 0x5D, 0x4A}));
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F578, 0x1491))); // $B6:F578  CMP $1491,X
    kit_rol_a16<kNoFlags>(cpu);                                          // $B6:F57B  ROL A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F578, 0x14C5))); // $B6:F57C  EOR $14C5,X
    kit_lsr_a16(cpu);                                                    // $B6:F57F  LSR A

block_F580:
    KIT_BLOCK(0xB6F580, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F580);                                                   // $B6:F580  RTS
}
