// The reset code as reached in bank $80 with 16-bit registers: native mode,
// interrupts off, D = 0, DB = 0, FastROM on, NMI off with the joypad
// auto-read on, S = $01FF, then on to the start routine at $80:A8D8 (which
// takes over the frame from before the TCS).
//
//   $80:8000  CLC              18           $80:800E  PLB              AB
//   $80:8001  XCE              FB           $80:800F  LDA #$01         A9 01
//   $80:8002  SEI              78           $80:8011  STA $420D        8D 0D 42
//   $80:8003  REP #$20         C2 20        $80:8014  STA $4200        8D 00 42
//   $80:8005  LDA #$0000       A9 00 00     $80:8017  REP #$30         C2 30
//   $80:8008  TCD              5B           $80:8019  LDA #$01FF       A9 FF 01
//   $80:8009  SEP #$20         E2 20        $80:801C  TCS              1B
//   $80:800B  LDA #$00         A9 00        $80:801D  JMP $A8D8        4C D8 A8
//   $80:800D  PHA              48
#include "recomp_labels.h"

int Reset_Entry_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Reset_Entry_M0X0", 0x808000);

    // Charged at the rate in force at the block's start, although the block
    // itself switches FastROM on.
    KIT_BLOCK(0x808000, kit_cycles(kW16, kW16, {0x18, 0xFB, 0x78, 0xC2, 0xA9, 0x5B, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xA9, 0x48, 0xAB, 0xA9, 0x8D, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xA9, 0x1B, 0x4C}));
    kit_clc(cpu);                               // CLC
    kit_xce(cpu);                               // XCE
    kit_sei(cpu);                               // SEI
    kit_rep(cpu, 0x20);                         // REP #$20
    kit_lda16(cpu, 0x0000);                     // LDA #$0000
    kit_tcd(cpu);                               // TCD
    kit_sep(cpu, 0x20);                         // SEP #$20
    kit_lda8(cpu, 0x00);                        // LDA #$00
    kit_pha8(cpu);                              // PHA
    kit_plb(cpu);                               // PLB
    kit_lda8(cpu, 0x01);                        // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a); // STA $420D
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a); // STA $4200
    kit_rep(cpu, 0x30);                         // REP #$30
    kit_lda16(cpu, 0x01FF);                     // LDA #$01FF
    kit_tcs(cpu);                               // TCS
    KIT_JMP(lbl::CODE_80A8D8, 0x80801D);        // JMP $A8D8
}
