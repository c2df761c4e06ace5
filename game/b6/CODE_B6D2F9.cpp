// Item timer of the minigame barrel: X = CurrentSpriteSlot, BarrelItemTimer - 1; while not
// negative a branch into the lone RTL CODE_B6D363, else it runs into the list walk CODE_B6D300.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D300) fixes their length.
// free bytes: $B6:D2F9-$D2FA LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D2F9  A6 82        LDX $82
//   $B6:D2FB  DE 05 11     DEC $1105,X
//   $B6:D2FE  10 63        BPL $D363
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D2F9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D2F9_M0X0", 0xB6D2F9);

    KIT_BLOCK(0xB6D2F9, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D2F9, 0x82))); // $B6:D2F9  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1105));                              // $B6:D2FB  DEC $1105,X
    if (kit_branch(cpu, 0xB6D2F9, !cpu->flag_n)) KIT_JMP(lbl::CODE_B6D363, 0xB6D2FE); // $B6:D2FE  BPL $D363
    KIT_JMP(lbl::CODE_B6D300, 0xB6D2FE);                                 // falls into $B6:D300
}
