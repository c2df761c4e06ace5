// Item display state 9, the delay: DisplayLeaveDelay goes down by one; once negative the target
// radius is 0; then the leaving body CODE_B6D5FD.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D661) fixes their length.
// free bytes: $B6:D654-$D655 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D654  A6 82        LDX $82
//   $B6:D656  DE 5D 14     DEC $145D,X
//   $B6:D659  10 03        BPL $D65E
//   $B6:D65B  9E 8D 0F     STZ $0F8D,X
//   $B6:D65E  4C FD D5     JMP $D5FD
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D654_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D654_M0X0", 0xB6D654);

    KIT_BLOCK(0xB6D654, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D654, 0x82))); // $B6:D654  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x145D));                              // $B6:D656  DEC $145D,X
    if (kit_branch(cpu, 0xB6D654, !cpu->flag_n)) goto block_D65E;        // $B6:D659  BPL $D65E

    KIT_BLOCK(0xB6D65B, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $B6:D65B  STZ $0F8D,X

block_D65E:
    KIT_BLOCK(0xB6D65E, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6D5FD, 0xB6D65E);                                 // $B6:D65E  JMP $D5FD
}
