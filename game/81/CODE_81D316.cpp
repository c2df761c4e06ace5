// Dispatcher of the credits sequencer's four far entries: DB = the program
// bank $81 (PHK, PLB), then the jump through the service table at $81:D31B
// (cartridge data) with X = the entry's index: the screen set-up
// `CODE_81D323`, the caption update `CODE_81D373`, the per-slot state
// machine `CODE_81D441` and the text roll `CODE_81EEA1`. The service takes
// over the far entry's frame; a table word that is none of them runs in the
// interpreter at $81:word. The caller's DB is not restored.
//
// Bytes reconstructed from the dispatcher's steps (five bytes up to the table).
//
// free bytes: none
//
// precision: reconstructed
//
//   $81:D316  4B           PHK
//   $81:D317  AB           PLB
//   $81:D318  7C 1B D3     JMP ($D31B,X)
//                          // targets CODE_81D323 CODE_81D373 CODE_81D441 CODE_81EEA1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D316_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D316_M0X0", 0x81D316);

    KIT_BLOCK(0x81D316, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x7C}));
    kit_phk(cpu);                                                        // $81:D316  PHK
    kit_plb(cpu);                                                        // $81:D317  PLB
    KIT_JMP_TABLE(0x81D318, 0xD31B, lbl::CODE_81D323, lbl::CODE_81D373, lbl::CODE_81D441, lbl::CODE_81EEA1); // $81:D318  JMP ($D31B,X)
}
