// Shellspit, script state with the rate reset: the script animation rate
// $145D = $0100, then the script state CODE_B6BD55.
//
// Bytes reconstructed from the routine's steps; the block's length fixes the
// instruction lengths.
//
// free bytes: $B6:BD38 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BD40 BRA, not JMP (shortest)
// stated at: $B6:BD38 block
//
// precision: reconstructed
//
//   $B6:BD38  A6 82        LDX $82
//   $B6:BD3A  A9 00 01     LDA #$0100
//   $B6:BD3D  9D 5D 14     STA $145D,X
//   $B6:BD40  80 13        BRA $BD55
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BD38_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BD38_M0X0", 0xB6BD38);

    KIT_BLOCK(0xB6BD38, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x80}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BD38, 0x82))); // $B6:BD38  LDX $82
    kit_lda16(cpu, 0x0100);                                              // $B6:BD3A  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:BD3D  STA $145D,X
    KIT_JMP(lbl::CODE_B6BD55, 0xB6BD40);                                 // $B6:BD40  BRA $BD55
}
