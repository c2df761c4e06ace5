// Script command "goto" (three bytes: command, address word): stepping
// goes on at the address in this step; the script pointer is not written.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:D977-$D980 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D977  A6 82        LDX $82
//   $81:D979  C8           INY
//   $81:D97A  B9 00 00     LDA $0000,Y
//   $81:D97D  A8           TAY
//   $81:D97E  4C F9 D8     JMP $D8F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D977_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D977_M0X0", 0x81D977);

    KIT_BLOCK(0x81D977, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0xA8, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D977, 0x82))); // $81:D977  LDX $82
    kit_iny16<kNoFlags>(cpu);                                            // $81:D979  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D977, 0x0000))); // $81:D97A  LDA $0000,Y
    kit_tay16(cpu);                                                      // $81:D97D  TAY
    KIT_JMP(lbl::CODE_81D8F9, 0x81D97E);                                 // $81:D97E  JMP $D8F9
}
