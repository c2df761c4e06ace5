// Lifetime start of a timed bunch: countdown 240, the display frame saved,
// state + 1, then the first tick (fall-through into CODE_BFD834, whose RTL
// returns to the caller).
//
// free bytes: $BF:D823 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D823 block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the next label at $D834
// fixes the instruction lengths.
//
//   $BF:D823  A6 82        LDX $82
//   $BF:D825  A9 F0 00     LDA #$00F0
//   $BF:D828  9D BD 0E     STA $0EBD,X
//   $BF:D82B  BD 11 0D     LDA $0D11,X
//   $BF:D82E  9D 59 0F     STA $0F59,X
//   $BF:D831  FE 29 10     INC $1029,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD823_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD823_M0X0", 0xBFD823);

    KIT_BLOCK(0xBFD823, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0x9D, 0xFE}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD823, 0x82))); // $BF:D823  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x00F0);                                    // $BF:D825  LDA #$00F0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $BF:D828  STA $0EBD,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD823, 0x0D11))); // $BF:D82B  LDA $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), cpu->a);                       // $BF:D82E  STA $0F59,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $BF:D831  INC $1029,X
    KIT_JMP(lbl::CODE_BFD834, 0xBFD831);                                 // falls into $BF:D834
}
