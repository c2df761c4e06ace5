// All of VRAM cleared from bank $00 at start-up: the steps of CODE_80A8B4 at
// bank-$00 addresses, 8 master clocks per cycle.
//
// free bytes: none
//
// precision: reconstructed
// listing: same bytes as CODE_80A8B4 at bank $00
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_00_A8B4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_00_A8B4_M0X0", 0x00A8B4);

    KIT_BLOCK(0x00A8B4, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0x8D, 0x9C, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);      // $00:A8B4  STZ $2116
    kit_lda16<kNoFlags>(cpu, 0xA8B2);            // $00:A8B7  LDA #$A8B2
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $00:A8BA  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a); // $00:A8BD  STA $4308
    kit_wr16(cpu, kit_abs(cpu, 0x4305), 0);      // $00:A8C0  STZ $4305
    kit_lda16(cpu, 0x1809);                      // $00:A8C3  LDA #$1809
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // $00:A8C6  STA $4300
    kit_sep(cpu, 0x20);                          // $00:A8C9  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x80);               // $00:A8CB  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->a);  // $00:A8CD  STA $4304
    kit_lda8(cpu, 0x01);                         // $00:A8D0  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $00:A8D2  STA $420B
    kit_rep(cpu, 0x20);                          // $00:A8D5  REP #$20
    KIT_RTS(0x00A8D7);                           // $00:A8D7  RTS
}
