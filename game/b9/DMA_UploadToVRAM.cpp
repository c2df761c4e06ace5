// General DMA on channel 0 to VRAM: A = source address, low byte of X = source
// bank, Y = byte count (0: 65536); mode 1 to VMDATAL/VMDATAH at the caller's
// VMADD. Returns with A = $1801 and the high bytes of X and Y cleared.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// stated at: $B9:99C9 RTS
//
// precision: reconstructed
//
//   $B9:99B1  8D 02 43     STA $4302
//   $B9:99B4  8C 05 43     STY $4305
//   $B9:99B7  A9 01 18     LDA #$1801
//   $B9:99BA  8D 00 43     STA $4300
//   $B9:99BD  E2 30        SEP #$30
//   $B9:99BF  8E 04 43     STX $4304
//   $B9:99C2  A9 01        LDA #$01
//   $B9:99C4  8D 0B 42     STA $420B
//   $B9:99C7  C2 30        REP #$30
//   $B9:99C9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int DMA_UploadToVRAM_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("DMA_UploadToVRAM_M0X0", 0xB999B1);

    KIT_BLOCK(0xB999B1, kit_cycles(kW16, kW16, {0x8D, 0x8C, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW8, {0x8E, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $B9:99B1  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->y); // $B9:99B4  STY $4305
    kit_lda16(cpu, 0x1801);                      // $B9:99B7  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // $B9:99BA  STA $4300
    kit_sep(cpu, 0x30);                          // $B9:99BD  SEP #$30
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->x);  // $B9:99BF  STX $4304
    kit_lda8(cpu, 0x01);                         // $B9:99C2  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $B9:99C4  STA $420B
    kit_rep(cpu, 0x30);                          // $B9:99C7  REP #$30
    KIT_RTS(0xB999C9);                           // $B9:99C9  RTS
}
