// Lives display, state 2 (hold and leave): one animation tick (X = the slot afterwards); a life
// left to count or a loss mark sends it back to state 0 in the same frame (CODE_B6A890); else the
// hold timer $145D,X counts down and, once negative, the position word $0B8D,X falls by $40 per
// frame; below $0880 LivesDisplaySlot = 0 and a long jump to CODE_BDF483 frees the slot and its
// VRAM block.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A929) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:A901  22 E1 80 BE  JSL $BE:80E1
//   $B6:A905  BD 75 13     LDA $1375,X
//   $B6:A908  1D E9 13     ORA $13E9,X
//   $B6:A90B  D0 83        BNE $A890
//   $B6:A90D  DE 5D 14     DEC $145D,X
//   $B6:A910  10 16        BPL $A928
//   $B6:A912  BD 8D 0B     LDA $0B8D,X
//   $B6:A915  38           SEC
//   $B6:A916  E9 40 00     SBC #$0040
//   $B6:A919  9D 8D 0B     STA $0B8D,X
//   $B6:A91C  C9 80 08     CMP #$0880
//   $B6:A91F  B0 07        BCS $A928
//   $B6:A921  9C 25 1E     STZ $1E25
//   $B6:A924  5C 83 F4 BD  JML $BD:F483
//   $B6:A928  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A901_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A901_M0X0", 0xB6A901);

    KIT_BLOCK(0xB6A901, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6A901);                                // $B6:A901  JSL $BE:80E1

    KIT_BLOCK(0xB6A905, kit_cycles(kW16, kW16, {0xBD, 0x1D, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A905, 0x1375))); // $B6:A905  LDA $1375,X
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A905, 0x13E9)));  // $B6:A908  ORA $13E9,X
    if (kit_branch(cpu, 0xB6A905, !cpu->flag_z)) KIT_JMP(lbl::CODE_B6A890, 0xB6A90B); // $B6:A90B  BNE $A890

    KIT_BLOCK(0xB6A90D, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x145D));                              // $B6:A90D  DEC $145D,X
    if (kit_branch(cpu, 0xB6A90D, !cpu->flag_n)) goto block_A928;        // $B6:A910  BPL $A928

    KIT_BLOCK(0xB6A912, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A912, 0x0B8D))); // $B6:A912  LDA $0B8D,X
    kit_sec(cpu);                                                        // $B6:A915  SEC
    kit_sbc16<kFlagV>(cpu, 0x0040);                                      // $B6:A916  SBC #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:A919  STA $0B8D,X
    kit_cmp16(cpu, 0x0880);                                              // $B6:A91C  CMP #$0880
    if (kit_branch(cpu, 0xB6A912, cpu->flag_c)) goto block_A928;         // $B6:A91F  BCS $A928

    KIT_BLOCK(0xB6A921, kit_cycles(kW16, kW16, {0x9C, 0x5C}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E25), 0);                              // $B6:A921  STZ $1E25
    KIT_JML(lbl::CODE_BDF483, 0xB6A924);                                 // $B6:A924  JML $BD:F483

block_A928:
    KIT_BLOCK(0xB6A928, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6A928);                                                   // $B6:A928  RTL
}
