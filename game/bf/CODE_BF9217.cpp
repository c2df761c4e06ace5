// Hero state $1C, an exit walk that waits for the ground: while bit 0 of the
// collision flags $12A5 is clear the full physics step runs and the state
// stays; in the first frame that finds the bit set the walk starts as in
// state $1B (priority, speed $0200, walking animation, state $1D), without a
// physics step, without the camera release and without releasing a linked
// sprite.
//
// extent: $BF:9217-$923B, the routine's stated addresses
// free bytes: $BF:9217 $BF:9233 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:921F JSL CODE_BF8584
// stated at: $BF:9223 RTL
// stated at: $BF:9224 JSR CODE_BF92E5
// stated at: $BF:9230 JSR CODE_BF92C5
// stated at: $BF:923B RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix every instruction length.
//
//   $BF:9217  A6 82        LDX $82
//   $BF:9219  BD A5 12     LDA $12A5,X
//   $BF:921C  4A           LSR A
//   $BF:921D  B0 05        BCS $9224
//   $BF:921F  22 84 85 BF  JSL $BF:8584
//   $BF:9223  6B           RTL
//   $BF:9224  20 E5 92     JSR $92E5
//   $BF:9227  A9 00 02     LDA #$0200
//   $BF:922A  9D 89 0E     STA $0E89,X
//   $BF:922D  9D 25 0F     STA $0F25,X
//   $BF:9230  20 C5 92     JSR $92C5
//   $BF:9233  A6 82        LDX $82
//   $BF:9235  A9 1D 00     LDA #$001D
//   $BF:9238  9D 29 10     STA $1029,X
//   $BF:923B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9217_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9217_M0X0", 0xBF9217);

    KIT_BLOCK(0xBF9217, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x4A, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9217, 0x82))); // $BF:9217  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9217, 0x12A5))); // $BF:9219  LDA $12A5,X
    kit_lsr_a16(cpu);                                                    // $BF:921C  LSR A
    if (kit_branch(cpu, 0xBF9217, cpu->flag_c)) goto block_9224;         // $BF:921D  BCS $9224

    KIT_BLOCK(0xBF921F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8584, 0xBF921F);                                 // $BF:921F  JSL $BF:8584

    KIT_BLOCK(0xBF9223, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9223);                                                   // $BF:9223  RTL

block_9224:
    KIT_BLOCK(0xBF9224, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF92E5, 0xBF9224);                                 // $BF:9224  JSR $92E5

    KIT_BLOCK(0xBF9227, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9D, 0x20}));
    kit_lda16(cpu, 0x0200);                                              // $BF:9227  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:922A  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:922D  STA $0F25,X
    KIT_JSR(lbl::CODE_BF92C5, 0xBF9230);                                 // $BF:9230  JSR $92C5

    KIT_BLOCK(0xBF9233, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9233, 0x82))); // $BF:9233  LDX $82
    kit_lda16(cpu, 0x001D);                                              // $BF:9235  LDA #$001D
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9238  STA $1029,X
    KIT_RTL(0xBF923B);                                                   // $BF:923B  RTL
}
