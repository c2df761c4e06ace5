// Fixed colour from the ramp counter (JSR, the carry as the borrow): A = $1A69 (CameraOffsetX) -
// $2F - borrow, 0 when negative, shifted right by 4 and ORed with $E0; its low byte is stored at
// DB:$2132 (COLDATA) with an 8-bit accumulator. RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D1FA) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D1E0  AD 69 1A     LDA $1A69
//   $B6:D1E3  E9 2F 00     SBC #$002F
//   $B6:D1E6  10 03        BPL $D1EB
//   $B6:D1E8  A9 00 00     LDA #$0000
//   $B6:D1EB  4A           LSR A
//   $B6:D1EC  4A           LSR A
//   $B6:D1ED  4A           LSR A
//   $B6:D1EE  4A           LSR A
//   $B6:D1EF  09 E0 00     ORA #$00E0
//   $B6:D1F2  E2 20        SEP #$20
//   $B6:D1F4  8D 32 21     STA $2132
//   $B6:D1F7  C2 20        REP #$20
//   $B6:D1F9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D1E0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D1E0_M0X0", 0xB6D1E0);

    KIT_BLOCK(0xB6D1E0, kit_cycles(kW16, kW16, {0xAD, 0xE9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A69))); // $B6:D1E0  LDA $1A69
    kit_sbc16<kFlagN | kFlagV>(cpu, 0x002F);                       // $B6:D1E3  SBC #$002F
    if (kit_branch(cpu, 0xB6D1E0, !cpu->flag_n)) goto block_D1EB;  // $B6:D1E6  BPL $D1EB

    KIT_BLOCK(0xB6D1E8, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                              // $B6:D1E8  LDA #$0000

block_D1EB:
    KIT_BLOCK(0xB6D1EB, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x09, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                    // $B6:D1EB  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $B6:D1EC  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $B6:D1ED  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                      // $B6:D1EE  LSR A
    kit_ora16(cpu, 0x00E0);                                        // $B6:D1EF  ORA #$00E0
    kit_sep(cpu, 0x20);                                            // $B6:D1F2  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2132), cpu->a);                    // $B6:D1F4  STA $2132
    kit_rep(cpu, 0x20);                                            // $B6:D1F7  REP #$20
    KIT_RTS(0xB6D1F9);                                             // $B6:D1F9  RTS
}
