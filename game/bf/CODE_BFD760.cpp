// Start of a banana bunch's release: state 2, the HUD's banana-counter
// time $052F = 60, release countdown 0 (the first banana leaves now),
// display frame 0 (hidden); then the release state CODE_BFD774 runs its
// first frame (fall-through). The count is whatever $1375 holds.
//
// free bytes: $BF:D760 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D760 block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the next label at $D774
// fixes the instruction lengths.
//
//   $BF:D760  A6 82        LDX $82
//   $BF:D762  A9 02 00     LDA #$0002
//   $BF:D765  9D 29 10     STA $1029,X
//   $BF:D768  A9 3C 00     LDA #$003C
//   $BF:D76B  8D 2F 05     STA $052F
//   $BF:D76E  9E E9 13     STZ $13E9,X
//   $BF:D771  9E 11 0D     STZ $0D11,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD760_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD760_M0X0", 0xBFD760);

    KIT_BLOCK(0xBFD760, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x8D, 0x9E, 0x9E}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD760, 0x82))); // $BF:D760  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:D762  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:D765  STA $1029,X
    kit_lda16(cpu, 0x003C);                                              // $BF:D768  LDA #$003C
    kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a);                         // $BF:D76B  STA $052F
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $BF:D76E  STZ $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:D771  STZ $0D11,X
    KIT_JMP(lbl::CODE_BFD774, 0xBFD771);                                 // falls into $BF:D774
}
