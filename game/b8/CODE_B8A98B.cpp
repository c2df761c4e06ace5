// Mask gate of link kinds 1, 4, 7 and 10: consumes the mask byte at dp $5A
// (dp $5A + 1 in every case) and passes, carry set, when it shares a bit
// with the low byte of CameraLinkGateFlags ($1E11); it then stores the
// current zone number (CameraZoneOffset / 2) in the byte CameraZoneSaved
// ($1E12, an 8-bit store: $1E13 is not ours). No shared bit: carry clear,
// A = 0. Y is kept.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and return instructions fix the instruction lengths.
//
// free bytes: $B8:A98C $B8:A98E $5A direct page, not absolute $005A (shortest)
// extent: $B8:A98B-$A9A9, the routine's stated addresses, up to the next label CODE_B8A9AA
// stated at: $B8:A98B block
// stated at: $B8:A99B block
// stated at: $B8:A99C RTS
// stated at: $B8:A99D block
// stated at: $B8:A9A9 RTS
//
// precision: reconstructed
//
//   $B8:A98B  5A           PHY
//   $B8:A98C  A4 5A        LDY $5A
//   $B8:A98E  E6 5A        INC $5A
//   $B8:A990  B1 58        LDA ($58),Y
//   $B8:A992  7A           PLY
//   $B8:A993  29 FF 00     AND #$00FF
//   $B8:A996  2D 11 1E     AND $1E11
//   $B8:A999  D0 02        BNE $A99D
//   $B8:A99B  18           CLC
//   $B8:A99C  60           RTS
//   $B8:A99D  AD 0F 1E     LDA $1E0F
//   $B8:A9A0  4A           LSR A
//   $B8:A9A1  E2 20        SEP #$20
//   $B8:A9A3  8D 12 1E     STA $1E12
//   $B8:A9A6  C2 20        REP #$20
//   $B8:A9A8  38           SEC
//   $B8:A9A9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A98B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A98B_M0X0", 0xB8A98B);

    KIT_BLOCK(0xB8A98B, kit_cycles(kW16, kW16, {0x5A, 0xA4, 0xE6, 0xB1, 0x7A, 0x29, 0x2D, 0xD0}));
    kit_phy16(cpu);                                                      // $B8:A98B  PHY
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A98B, 0x5A))); // $B8:A98C  LDY $5A
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB8A98B, 0x5A));             // $B8:A98E  INC $5A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A98B, 0x58))); // $B8:A990  LDA ($58),Y
    kit_ply16<kNoFlags>(cpu);                                            // $B8:A992  PLY
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:A993  AND #$00FF
    kit_and16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E11)));                 // $B8:A996  AND $1E11
    if (kit_branch(cpu, 0xB8A98B, !cpu->flag_z)) goto block_A99D;        // $B8:A999  BNE $A99D

    KIT_BLOCK(0xB8A99B, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B8:A99B  CLC
    KIT_RTS(0xB8A99C);                                                   // $B8:A99C  RTS

block_A99D:
    KIT_BLOCK(0xB8A99D, kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E0F)));       // $B8:A99D  LDA $1E0F
    kit_lsr_a16(cpu);                                                    // $B8:A9A0  LSR A
    kit_sep(cpu, 0x20);                                                  // $B8:A9A1  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x1E12), cpu->a);                          // $B8:A9A3  STA $1E12
    kit_rep(cpu, 0x20);                                                  // $B8:A9A6  REP #$20
    kit_sec(cpu);                                                        // $B8:A9A8  SEC
    KIT_RTS(0xB8A9A9);                                                   // $B8:A9A9  RTS
}
