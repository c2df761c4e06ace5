// WRAM bank $7F cleared from bank $00 at start-up: the steps of CODE_80A912
// at bank-$00 addresses, 8 master clocks per cycle.
//
// free bytes: none
//
// precision: reconstructed
// listing: same bytes as CODE_80A912 at bank $00
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_00_A912_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_00_A912_M0X0", 0x00A912);

    KIT_BLOCK(0x00A912, kit_cycles(kW16, kW16, {0xC2, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_rep(cpu, 0x20);                          // $00:A912  REP #$20
    kit_lda16<kNoFlags>(cpu, 0xA911);            // $00:A914  LDA #$A911
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $00:A917  STA $4302
    kit_lda16(cpu, 0x0080);                      // $00:A91A  LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x4304), cpu->a); // $00:A91D  STA $4304
    kit_wr16(cpu, kit_abs(cpu, 0x4305), 0);      // $00:A920  STZ $4305
    kit_wr16(cpu, kit_abs(cpu, 0x2181), 0);      // $00:A923  STZ $2181
    kit_sep(cpu, 0x20);                          // $00:A926  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x01);               // $00:A928  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x2183), cpu->a);  // $00:A92A  STA $2183
    kit_lda8<kNoFlags>(cpu, 0x80);               // $00:A92D  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x4301), cpu->a);  // $00:A92F  STA $4301
    kit_lda8<kNoFlags>(cpu, 0x08);               // $00:A932  LDA #$08
    kit_wr8(cpu, kit_abs(cpu, 0x4300), cpu->a);  // $00:A934  STA $4300
    kit_lda8(cpu, 0x01);                         // $00:A937  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $00:A939  STA $420B
    kit_rep(cpu, 0x20);                          // $00:A93C  REP #$20
    KIT_RTS(0x00A93E);                           // $00:A93E  RTS
}
