// Vertical camera: W (DP $76/$78) = the distance D ($1A53/$1A55) minus the
// smoothed distance V ($1A57/$1A59); A = the high word of W. X and Y are kept.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80A12A exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $80:A118  AD 53 1A     LDA $1A53
//   $80:A11B  38           SEC
//   $80:A11C  ED 57 1A     SBC $1A57
//   $80:A11F  85 76        STA $76
//   $80:A121  AD 55 1A     LDA $1A55
//   $80:A124  ED 59 1A     SBC $1A59
//   $80:A127  85 78        STA $78
//   $80:A129  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A118_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A118_M0X0", 0x80A118);

    KIT_BLOCK(0x80A118, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x85, 0xAD, 0xED, 0x85, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A53))); // $80:A118  LDA $1A53
    kit_sec(cpu);                                                  // $80:A11B  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A57)));   // $80:A11C  SBC $1A57
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A118, 0x76), cpu->a);          // $80:A11F  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A55))); // $80:A121  LDA $1A55
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A59)));           // $80:A124  SBC $1A59
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A118, 0x78), cpu->a);          // $80:A127  STA $78
    KIT_RTS(0x80A129);                                             // $80:A129  RTS
}
