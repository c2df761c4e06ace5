// Short VRAM clear: 96 words from the VRAM word address in A become zero, by
// a fixed-source DMA on channel 0 of 192 bytes from the ROM byte $00:C1F1
// (the low byte of CODE_80C1E4's count operand, $00) to VMDATA. VMAIN is the
// caller's. Leaves A = $1801.
//
// stated at: $80:E910 block
// stated at: $80:E934 RTS
//
// precision: instruction
//
//   $80:E910  8D 16 21     STA $2116  // cycles 56
//   $80:E913  A9 F1 C1     LDA #$C1F1
//   $80:E916  8D 02 43     STA $4302
//   $80:E919  8D 08 43     STA $4308
//   $80:E91C  A9 C0 00     LDA #$00C0
//   $80:E91F  8D 05 43     STA $4305
//   $80:E922  A9 09 18     LDA #$1809
//   $80:E925  8D 00 43     STA $4300
//   $80:E928  E2 20        SEP #$20
//   $80:E92A  9C 04 43     STZ $4304
//   $80:E92D  A9 01        LDA #$01
//   $80:E92F  8D 0B 42     STA $420B
//   $80:E932  C2 20        REP #$20
//   $80:E934  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80E910_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80E910_M0X0", 0x80E910);

    KIT_BLOCK(0x80E910, kit_cycles(kW16, kW16, {0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a); // $80:E910  STA $2116
    kit_lda16<kNoFlags>(cpu, 0xC1F1);            // $80:E913  LDA #$C1F1
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $80:E916  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a); // $80:E919  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x00C0);            // $80:E91C  LDA #$00C0
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a); // $80:E91F  STA $4305
    kit_lda16(cpu, 0x1809);                      // $80:E922  LDA #$1809
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // $80:E925  STA $4300
    kit_sep(cpu, 0x20);                          // $80:E928  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);       // $80:E92A  STZ $4304
    kit_lda8(cpu, 0x01);                         // $80:E92D  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $80:E92F  STA $420B
    kit_rep(cpu, 0x20);                          // $80:E932  REP #$20
    KIT_RTS(0x80E934);                           // $80:E934  RTS
}
