// Game-flow step: reset the play state and restart the sequence at $81E5.
// HDMA, NMI and the joypad auto-read off (CODE_8081F5); DB = $80; zero words
// at DP $28, $2A, $7E, $80, the pad words $0500-$0506, $1AF5, the rope and
// riding slot words $1AFD-$1B01, the fade words $1DF1-$1DF5 and $1E01,
// LevelFlags and $1E17; AreaReturnEntrance = $0016; the sequence started at
// $81E5 (CODE_8081C9); NMITIMEN = $81 as the last write; RTS with DB = $80.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80827B exactly. The NMITIMEN write has the form of CODE_8082CF's.
// free bytes: $80:8233-$8264 STZ for every word stored as 0, direct page for the DP words (shortest)
// free bytes: $80:8271-$8279 SEP #$20, LDA #$81, STA $4200, REP #$20 (bank form: CODE_8082CF)
//
// precision: reconstructed
//
//   $80:822E  20 F5 81     JSR $81F5
//   $80:8231  4B           PHK
//   $80:8232  AB           PLB
//   $80:8233  64 28        STZ $28
//   $80:8235  64 2A        STZ $2A
//   $80:8237  64 7E        STZ $7E
//   $80:8239  64 80        STZ $80
//   $80:823B  9C 00 05     STZ $0500
//   $80:823E  9C 02 05     STZ $0502
//   $80:8241  9C 04 05     STZ $0504
//   $80:8244  9C 06 05     STZ $0506
//   $80:8247  9C F5 1A     STZ $1AF5
//   $80:824A  9C FD 1A     STZ $1AFD
//   $80:824D  9C FF 1A     STZ $1AFF
//   $80:8250  9C 01 1B     STZ $1B01
//   $80:8253  9C F1 1D     STZ $1DF1
//   $80:8256  9C F3 1D     STZ $1DF3
//   $80:8259  9C F5 1D     STZ $1DF5
//   $80:825C  9C 01 1E     STZ $1E01
//   $80:825F  9C 15 1E     STZ $1E15
//   $80:8262  9C 17 1E     STZ $1E17
//   $80:8265  A9 16 00     LDA #$0016
//   $80:8268  8D 65 05     STA $0565
//   $80:826B  A9 E5 81     LDA #$81E5
//   $80:826E  20 C9 81     JSR $81C9
//   $80:8271  E2 20        SEP #$20
//   $80:8273  A9 81        LDA #$81
//   $80:8275  8D 00 42     STA $4200
//   $80:8278  C2 20        REP #$20
//   $80:827A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80822E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80822E_M0X0", 0x80822E);

    KIT_BLOCK(0x80822E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8081F5, 0x80822E);             // $80:822E  JSR $81F5

    KIT_BLOCK(0x808231, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x64, 0x64, 0x64, 0x64, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0xA9, 0x8D, 0xA9, 0x20}));
    kit_phk(cpu);                                    // $80:8231  PHK
    kit_plb<kNoFlags>(cpu);                          // $80:8232  PLB
    kit_wr16(cpu, kit_dp_c(cpu, 0x808231, 0x28), 0); // $80:8233  STZ $28
    kit_wr16(cpu, kit_dp_c(cpu, 0x808231, 0x2A), 0); // $80:8235  STZ $2A
    kit_wr16(cpu, kit_dp_c(cpu, 0x808231, 0x7E), 0); // $80:8237  STZ $7E
    kit_wr16(cpu, kit_dp_c(cpu, 0x808231, 0x80), 0); // $80:8239  STZ $80
    kit_wr16(cpu, kit_abs(cpu, 0x0500), 0);          // $80:823B  STZ $0500
    kit_wr16(cpu, kit_abs(cpu, 0x0502), 0);          // $80:823E  STZ $0502
    kit_wr16(cpu, kit_abs(cpu, 0x0504), 0);          // $80:8241  STZ $0504
    kit_wr16(cpu, kit_abs(cpu, 0x0506), 0);          // $80:8244  STZ $0506
    kit_wr16(cpu, kit_abs(cpu, 0x1AF5), 0);          // $80:8247  STZ $1AF5
    kit_wr16(cpu, kit_abs(cpu, 0x1AFD), 0);          // $80:824A  STZ $1AFD
    kit_wr16(cpu, kit_abs(cpu, 0x1AFF), 0);          // $80:824D  STZ $1AFF
    kit_wr16(cpu, kit_abs(cpu, 0x1B01), 0);          // $80:8250  STZ $1B01
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), 0);          // $80:8253  STZ $1DF1
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), 0);          // $80:8256  STZ $1DF3
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0);          // $80:8259  STZ $1DF5
    kit_wr16(cpu, kit_abs(cpu, 0x1E01), 0);          // $80:825C  STZ $1E01
    kit_wr16(cpu, kit_abs(cpu, 0x1E15), 0);          // $80:825F  STZ $1E15
    kit_wr16(cpu, kit_abs(cpu, 0x1E17), 0);          // $80:8262  STZ $1E17
    kit_lda16<kNoFlags>(cpu, 0x0016);                // $80:8265  LDA #$0016
    kit_wr16(cpu, kit_abs(cpu, 0x0565), cpu->a);     // $80:8268  STA $0565
    kit_lda16(cpu, 0x81E5);                          // $80:826B  LDA #$81E5
    KIT_JSR(lbl::CODE_8081C9, 0x80826E);             // $80:826E  JSR $81C9

    KIT_BLOCK(0x808271, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                              // $80:8271  SEP #$20
    kit_lda8(cpu, 0x81);                             // $80:8273  LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);      // $80:8275  STA $4200
    kit_rep(cpu, 0x20);                              // $80:8278  REP #$20
    KIT_RTS(0x80827A);                               // $80:827A  RTS
}
