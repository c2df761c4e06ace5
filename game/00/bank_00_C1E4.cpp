// The 2 KB VRAM clear run from bank $00 at start-up: the steps of
// CODE_80C1E4 at bank-$00 addresses, 8 master clocks per cycle.
//
// precision: instruction
// listing: same bytes as CODE_80C1E4 at bank $00
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_00_C1E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_00_C1E4_M0X0", 0x00C1E4);

    KIT_BLOCK(0x00C1E4, kit_cycles(kW16, kW16, {0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a); // $00:C1E4  STA $2116
    kit_lda16<kNoFlags>(cpu, 0xC1F1);            // $00:C1E7  LDA #$C1F1
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $00:C1EA  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a); // $00:C1ED  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0800);            // $00:C1F0  LDA #$0800
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a); // $00:C1F3  STA $4305
    kit_lda16(cpu, 0x1809);                      // $00:C1F6  LDA #$1809
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // $00:C1F9  STA $4300
    kit_sep(cpu, 0x20);                          // $00:C1FC  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);       // $00:C1FE  STZ $4304
    kit_lda8(cpu, 0x01);                         // $00:C201  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $00:C203  STA $420B
    kit_rep(cpu, 0x20);                          // $00:C206  REP #$20
    KIT_RTS(0x00C208);                           // $00:C208  RTS
}
