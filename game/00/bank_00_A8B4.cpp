// All of VRAM cleared from bank $00 at start-up: one DMA of 65,536 bytes of
// the fixed ROM byte at $80:A8B2 to VMDATAL/VMDATAH from word 0 (the steps of
// CODE_80A8B4 at bank-$00 addresses, 8 master clocks per cycle). VMAIN is the
// caller's.
//
// precision: instruction
//
//   $00:A8B4  9C 16 21     STZ $2116
//   $00:A8B7  A9 B2 A8     LDA #$A8B2
//   $00:A8BA  8D 02 43     STA $4302
//   $00:A8BD  8D 08 43     STA $4308
//   $00:A8C0  9C 05 43     STZ $4305
//   $00:A8C3  A9 09 18     LDA #$1809
//   $00:A8C6  8D 00 43     STA $4300
//   $00:A8C9  E2 20        SEP #$20
//   $00:A8CB  A9 80        LDA #$80
//   $00:A8CD  8D 04 43     STA $4304
//   $00:A8D0  A9 01        LDA #$01
//   $00:A8D2  8D 0B 42     STA $420B
//   $00:A8D5  C2 20        REP #$20
//   $00:A8D7  60           RTS
#include "recomp_labels.h"

int bank_00_A8B4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_00_A8B4_M0X0", 0x00A8B4);

    KIT_BLOCK(0x00A8B4, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0x8D, 0x9C, 0xA9, 0x8D, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D}) + kit_cycles(kW16, kW16, {0xC2, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);      // STZ $2116
    kit_lda16(cpu, 0xA8B2);                      // LDA #$A8B2
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a); // STA $4308
    kit_wr16(cpu, kit_abs(cpu, 0x4305), 0);      // STZ $4305
    kit_lda16(cpu, 0x1809);                      // LDA #$1809
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // STA $4300
    kit_sep(cpu, 0x20);                          // SEP #$20
    kit_lda8(cpu, 0x80);                         // LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->a);  // STA $4304
    kit_lda8(cpu, 0x01);                         // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // STA $420B
    kit_rep(cpu, 0x20);                          // REP #$20
    KIT_RTS(0x00A8D7);                           // RTS
}
