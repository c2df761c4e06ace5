// WRAM bank $7F cleared from bank $00 at start-up: one DMA of 65,536 bytes of
// the fixed ROM byte at $80:A911 to WMDATA from $7F:0000 (the steps of
// CODE_80A912 at bank-$00 addresses, 8 master clocks per cycle).
//
// precision: instruction
//
//   $00:A912  C2 20        REP #$20
//   $00:A914  A9 11 A9     LDA #$A911
//   $00:A917  8D 02 43     STA $4302
//   $00:A91A  A9 80 00     LDA #$0080
//   $00:A91D  8D 04 43     STA $4304
//   $00:A920  9C 05 43     STZ $4305
//   $00:A923  9C 81 21     STZ $2181
//   $00:A926  E2 20        SEP #$20
//   $00:A928  A9 01        LDA #$01
//   $00:A92A  8D 83 21     STA $2183
//   $00:A92D  A9 80        LDA #$80
//   $00:A92F  8D 01 43     STA $4301
//   $00:A932  A9 08        LDA #$08
//   $00:A934  8D 00 43     STA $4300
//   $00:A937  A9 01        LDA #$01
//   $00:A939  8D 0B 42     STA $420B
//   $00:A93C  C2 20        REP #$20
//   $00:A93E  60           RTS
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
