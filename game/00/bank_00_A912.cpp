// WRAM bank $7F cleared from bank $00 at start-up: one DMA of 65,536 bytes of
// the fixed ROM byte at $80:A911 to WMDATA from $7F:0000 (the steps of
// CODE_80A912 at bank-$00 addresses, 8 master clocks per cycle).
//
//   $00:A912  REP #$20         C2 20        $00:A92A  STA $2183        8D 83 21
//   $00:A914  LDA #$A911       A9 11 A9     $00:A92D  LDA #$80         A9 80
//   $00:A917  STA $4302        8D 02 43     $00:A92F  STA $4301        8D 01 43
//   $00:A91A  LDA #$0080       A9 80 00     $00:A932  LDA #$08         A9 08
//   $00:A91D  STA $4304        8D 04 43     $00:A934  STA $4300        8D 00 43
//   $00:A920  STZ $4305        9C 05 43     $00:A937  LDA #$01         A9 01
//   $00:A923  STZ $2181        9C 81 21     $00:A939  STA $420B        8D 0B 42
//   $00:A926  SEP #$20         E2 20        $00:A93C  REP #$20         C2 20
//   $00:A928  LDA #$01         A9 01        $00:A93E  RTS              60
#include "recomp_labels.h"

int bank_00_A912_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_00_A912_M0X0", 0x00A912);

    KIT_BLOCK(0x00A912, kit_cycles(kW16, kW16, {0xC2, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D}) +
                            kit_cycles(kW16, kW16, {0xC2, 0x60}));
    kit_rep(cpu, 0x20);                          // REP #$20
    kit_lda16(cpu, 0xA911);                      // LDA #$A911
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // STA $4302
    kit_lda16(cpu, 0x0080);                      // LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x4304), cpu->a); // STA $4304
    kit_wr16(cpu, kit_abs(cpu, 0x4305), 0);      // STZ $4305
    kit_wr16(cpu, kit_abs(cpu, 0x2181), 0);      // STZ $2181
    kit_sep(cpu, 0x20);                          // SEP #$20
    kit_lda8(cpu, 0x01);                         // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x2183), cpu->a);  // STA $2183
    kit_lda8(cpu, 0x80);                         // LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x4301), cpu->a);  // STA $4301
    kit_lda8(cpu, 0x08);                         // LDA #$08
    kit_wr8(cpu, kit_abs(cpu, 0x4300), cpu->a);  // STA $4300
    kit_lda8(cpu, 0x01);                         // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // STA $420B
    kit_rep(cpu, 0x20);                          // REP #$20
    KIT_RTS(0x00A93E);                           // RTS
}
