// Screen off before a screen set-up rewrites video memory: DB = $80, HDMA
// off, NMI and H/V IRQs off with the joypad auto-read on, OBSEL and SETINI
// cleared, forced blank at full brightness; returns with 16-bit A, X and Y.
//
//   $80:C955  PHK              4B
//   $80:C956  PLB              AB
//   $80:C957  SEP #$20         E2 20
//   $80:C959  STZ $420C        9C 0C 42
//   $80:C95C  LDA #$01         A9 01
//   $80:C95E  STA $4200        8D 00 42
//   $80:C961  STZ $2101        9C 01 21
//   $80:C964  STZ $2133        9C 33 21
//   $80:C967  LDA #$8F         A9 8F
//   $80:C969  STA $2100        8D 00 21
//   $80:C96C  REP #$30         C2 30
//   $80:C96E  RTS              60
#include "recomp_labels.h"

int CODE_80C955_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C955_M0X0", 0x80C955);

    KIT_BLOCK(0x80C955, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0x9C, 0x9C, 0xA9, 0x8D, 0xC2, 0x60}));
    kit_phk(cpu);                               // PHK
    kit_plb(cpu);                               // PLB
    kit_sep(cpu, 0x20);                         // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0);      // STZ $420C
    kit_lda8(cpu, 0x01);                        // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a); // STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x2101), 0);      // STZ $2101
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);      // STZ $2133
    kit_lda8(cpu, 0x8F);                        // LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a); // STA $2100
    kit_rep(cpu, 0x30);                         // REP #$30
    KIT_RTS(0x80C96E);                          // RTS
}
