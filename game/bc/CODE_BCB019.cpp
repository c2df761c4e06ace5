// Span editor: on a new press of L ($0504 bit 5) CameraSpanIndex steps back by
// one unless it is 0; then it falls into CODE_BCB029, which returns.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B019-$B028 the forms of the steps: the shortest that spell them (shortest)
// extent: $BC:B019-$B028, the routine's stated addresses, up to the next label CODE_BCB029
//
// precision: reconstructed
//
//   $BC:B019  AD 04 05     LDA $0504
//   $BC:B01C  29 20 00     AND #$0020
//   $BC:B01F  F0 08        BEQ $B029
//   $BC:B021  AD F9 1A     LDA $1AF9
//   $BC:B024  F0 03        BEQ $B029
//   $BC:B026  CE F9 1A     DEC $1AF9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB019_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB019_M0X0", 0xBCB019);

    KIT_BLOCK(0xBCB019, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $BC:B019  LDA $0504
    kit_and16(cpu, 0x0020);                                              // $BC:B01C  AND #$0020
    if (kit_branch(cpu, 0xBCB019, cpu->flag_z)) KIT_JMP(lbl::CODE_BCB029, 0xBCB01F); // $BC:B01F  BEQ $B029

    KIT_BLOCK(0xBCB021, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF9)));                 // $BC:B021  LDA $1AF9
    if (kit_branch(cpu, 0xBCB021, cpu->flag_z)) KIT_JMP(lbl::CODE_BCB029, 0xBCB024); // $BC:B024  BEQ $B029

    KIT_BLOCK(0xBCB026, kit_cycles(kW16, kW16, {0xCE}));
    kit_dec16(cpu, kit_abs(cpu, 0x1AF9));                                // $BC:B026  DEC $1AF9
    KIT_JMP(lbl::CODE_BCB029, 0xBCB026);                                 // falls into $BC:B029
}
