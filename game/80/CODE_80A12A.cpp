// Vertical camera: the smoothed distance V ($1A57/$1A59) gains W (DP $76/$78);
// then DP $76 = the low word of the new V and A = its high word. X and Y are
// kept.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80A144 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $80:A12A  AD 57 1A     LDA $1A57
//   $80:A12D  18           CLC
//   $80:A12E  65 76        ADC $76
//   $80:A130  8D 57 1A     STA $1A57
//   $80:A133  AD 59 1A     LDA $1A59
//   $80:A136  65 78        ADC $78
//   $80:A138  8D 59 1A     STA $1A59
//   $80:A13B  AD 57 1A     LDA $1A57
//   $80:A13E  85 76        STA $76
//   $80:A140  AD 59 1A     LDA $1A59
//   $80:A143  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A12A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A12A_M0X0", 0x80A12A);

    KIT_BLOCK(0x80A12A, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x65, 0x8D, 0xAD, 0x65, 0x8D, 0xAD, 0x85, 0xAD, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A57)));       // $80:A12A  LDA $1A57
    kit_clc(cpu);                                                        // $80:A12D  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A12A, 0x76))); // $80:A12E  ADC $76
    kit_wr16(cpu, kit_abs(cpu, 0x1A57), cpu->a);                         // $80:A130  STA $1A57
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A59)));       // $80:A133  LDA $1A59
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A12A, 0x78))); // $80:A136  ADC $78
    kit_wr16(cpu, kit_abs(cpu, 0x1A59), cpu->a);                         // $80:A138  STA $1A59
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A57)));       // $80:A13B  LDA $1A57
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A12A, 0x76), cpu->a);                // $80:A13E  STA $76
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A59)));                 // $80:A140  LDA $1A59
    KIT_RTS(0x80A143);                                                   // $80:A143  RTS
}
