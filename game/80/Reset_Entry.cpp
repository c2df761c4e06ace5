// The reset code as reached in bank $80 with 16-bit registers: native mode,
// interrupts off, D = 0, DB = 0, FastROM on, NMI off with the joypad
// auto-read on, S = $01FF, then on to the start routine at $80:A8D8 (which
// takes over the frame from before the TCS).
//
// precision: instruction
//
//   $80:8000  18           CLC  // cycles 47
//   $80:8001  FB           XCE  // widths m16 x16
//   $80:8002  78           SEI
//   $80:8003  C2 20        REP #$20
//   $80:8005  A9 00 00     LDA #$0000
//   $80:8008  5B           TCD
//   $80:8009  E2 20        SEP #$20
//   $80:800B  A9 00        LDA #$00
//   $80:800D  48           PHA
//   $80:800E  AB           PLB
//   $80:800F  A9 01        LDA #$01
//   $80:8011  8D 0D 42     STA $420D
//   $80:8014  8D 00 42     STA $4200
//   $80:8017  C2 30        REP #$30
//   $80:8019  A9 FF 01     LDA #$01FF
//   $80:801C  1B           TCS
//   $80:801D  4C D8 A8     JMP $A8D8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Reset_Entry_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Reset_Entry_M0X0", 0x808000);

    KIT_BLOCK(0x808000, kit_cycles(kW16, kW16, {0x18, 0xFB, 0x78, 0xC2, 0xA9, 0x5B, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x48, 0xAB, 0xA9, 0x8D, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x1B, 0x4C}));
    kit_clc(cpu);                               // $80:8000  CLC
    kit_xce(cpu);                               // $80:8001  XCE
    kit_sei(cpu);                               // $80:8002  SEI
    kit_rep(cpu, 0x20);                         // $80:8003  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x0000);           // $80:8005  LDA #$0000
    kit_tcd(cpu);                               // $80:8008  TCD
    kit_sep(cpu, 0x20);                         // $80:8009  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x00);              // $80:800B  LDA #$00
    kit_pha8(cpu);                              // $80:800D  PHA
    kit_plb<kNoFlags>(cpu);                     // $80:800E  PLB
    kit_lda8(cpu, 0x01);                        // $80:800F  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a); // $80:8011  STA $420D
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a); // $80:8014  STA $4200
    kit_rep(cpu, 0x30);                         // $80:8017  REP #$30
    kit_lda16(cpu, 0x01FF);                     // $80:8019  LDA #$01FF
    kit_tcs(cpu);                               // $80:801C  TCS
    KIT_JMP(lbl::CODE_80A8D8, 0x80801D);        // $80:801D  JMP $A8D8
}
