// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Two height tests of the running sprite (unsigned): y $0088-$008F puts a
// type-4 display sprite in slot 8 (x $5C68, y $0070, script $0016) and
// requests sound $08; y below $0070 launches it (y velocity $0C00, timer
// cleared) together with slot 0 (timer 0, $0F8D $0180, y velocity $1800,
// x velocity $FA00).
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// The STZ forms of the timer clears are not fixed by them.
//
// free bytes: none
// stated at: $BC:E0F8 block
// stated at: $BC:E113 JSL Sound_QueueSFX_Far
// stated at: $BC:E117 block
// stated at: $BC:E11F block
// stated at: $BC:E13D RTS
//
// precision: reconstructed
//
//   $BC:E0EC  BD C1 0B     LDA $0BC1,X
//   $BC:E0EF  38           SEC
//   $BC:E0F0  E9 88 00     SBC #$0088
//   $BC:E0F3  C9 08 00     CMP #$0008
//   $BC:E0F6  B0 1F        BCS $E117
//   $BC:E0F8  A9 68 5C     LDA #$5C68
//   $BC:E0FB  8D 21 0B     STA $0B21
//   $BC:E0FE  A9 04 00     LDA #$0004
//   $BC:E101  8D 4D 0D     STA $0D4D
//   $BC:E104  A9 70 00     LDA #$0070
//   $BC:E107  8D C9 0B     STA $0BC9
//   $BC:E10A  A9 16 00     LDA #$0016
//   $BC:E10D  8D 0D 11     STA $110D
//   $BC:E110  A9 08 00     LDA #$0008
//   $BC:E113  22 09 FB BF  JSL $BF:FB09
//   $BC:E117  BD C1 0B     LDA $0BC1,X
//   $BC:E11A  C9 70 00     CMP #$0070
//   $BC:E11D  B0 1E        BCS $E13D
//   $BC:E11F  A9 00 0C     LDA #$0C00
//   $BC:E122  9D F1 0E     STA $0EF1,X
//   $BC:E125  9E D1 10     STZ $10D1,X
//   $BC:E128  9C D1 10     STZ $10D1
//   $BC:E12B  A9 80 01     LDA #$0180
//   $BC:E12E  8D 8D 0F     STA $0F8D
//   $BC:E131  A9 00 18     LDA #$1800
//   $BC:E134  8D F1 0E     STA $0EF1
//   $BC:E137  A9 00 FA     LDA #$FA00
//   $BC:E13A  8D 89 0E     STA $0E89
//   $BC:E13D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE0EC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE0EC_M0X0", 0xBCE0EC);

    KIT_BLOCK(0xBCE0EC, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCE0EC, 0x0BC1))); // $BC:E0EC  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BC:E0EF  SEC
    kit_sbc16<kFlagV>(cpu, 0x0088);                                      // $BC:E0F0  SBC #$0088
    kit_cmp16<kFlagC>(cpu, 0x0008);                                      // $BC:E0F3  CMP #$0008
    if (kit_branch(cpu, 0xBCE0EC, cpu->flag_c)) goto block_E117;         // $BC:E0F6  BCS $E117

    KIT_BLOCK(0xBCE0F8, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x5C68);                                    // $BC:E0F8  LDA #$5C68
    kit_wr16(cpu, kit_abs(cpu, 0x0B21), cpu->a);                         // $BC:E0FB  STA $0B21
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BC:E0FE  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x0D4D), cpu->a);                         // $BC:E101  STA $0D4D
    kit_lda16<kNoFlags>(cpu, 0x0070);                                    // $BC:E104  LDA #$0070
    kit_wr16(cpu, kit_abs(cpu, 0x0BC9), cpu->a);                         // $BC:E107  STA $0BC9
    kit_lda16<kNoFlags>(cpu, 0x0016);                                    // $BC:E10A  LDA #$0016
    kit_wr16(cpu, kit_abs(cpu, 0x110D), cpu->a);                         // $BC:E10D  STA $110D
    kit_lda16(cpu, 0x0008);                                              // $BC:E110  LDA #$0008
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCE113);                          // $BC:E113  JSL $BF:FB09

block_E117:
    KIT_BLOCK(0xBCE117, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCE117, 0x0BC1))); // $BC:E117  LDA $0BC1,X
    kit_cmp16(cpu, 0x0070);                                              // $BC:E11A  CMP #$0070
    if (kit_branch(cpu, 0xBCE117, cpu->flag_c)) goto block_E13D;         // $BC:E11D  BCS $E13D

    KIT_BLOCK(0xBCE11F, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0C00);                                    // $BC:E11F  LDA #$0C00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BC:E122  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), 0);                            // $BC:E125  STZ $10D1,X
    kit_wr16(cpu, kit_abs(cpu, 0x10D1), 0);                              // $BC:E128  STZ $10D1
    kit_lda16<kNoFlags>(cpu, 0x0180);                                    // $BC:E12B  LDA #$0180
    kit_wr16(cpu, kit_abs(cpu, 0x0F8D), cpu->a);                         // $BC:E12E  STA $0F8D
    kit_lda16<kNoFlags>(cpu, 0x1800);                                    // $BC:E131  LDA #$1800
    kit_wr16(cpu, kit_abs(cpu, 0x0EF1), cpu->a);                         // $BC:E134  STA $0EF1
    kit_lda16(cpu, 0xFA00);                                              // $BC:E137  LDA #$FA00
    kit_wr16(cpu, kit_abs(cpu, 0x0E89), cpu->a);                         // $BC:E13A  STA $0E89

block_E13D:
    KIT_BLOCK(0xBCE13D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCE13D);                                                   // $BC:E13D  RTS
}
