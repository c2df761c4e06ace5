// Serves the deferred sound request: on a frame whose FrameCounter is a
// multiple of 8 the effect in the low byte of DP $FC goes out through
// Sound_QueueSFX_Alt2_Far and the word is cleared; on other frames it stays
// pending.
//
// Bytes reconstructed from the routine's steps. They end at $BF:FD1C; the
// seven bytes up to the next label are not reached from here.
//
// free bytes: $BF:FD09 $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:FD11 $BF:FD1A $FC direct page, not absolute $00FC (shortest)
//
// precision: reconstructed
//
//   $BF:FD09  A5 28        LDA $28
//   $BF:FD0B  29 07 00     AND #$0007
//   $BF:FD0E  F0 01        BEQ $FD11
//   $BF:FD10  6B           RTL
//   $BF:FD11  A5 FC        LDA $FC
//   $BF:FD13  29 FF 00     AND #$00FF
//   $BF:FD16  22 27 FB BF  JSL $BF:FB27
//   $BF:FD1A  64 FC        STZ $FC
//   $BF:FD1C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFD09_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFD09_M0X0", 0xBFFD09);

    KIT_BLOCK(0xBFFD09, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFD09, 0x28))); // $BF:FD09  LDA $28
    kit_and16(cpu, 0x0007);                                              // $BF:FD0B  AND #$0007
    if (kit_branch(cpu, 0xBFFD09, cpu->flag_z)) goto block_FD11;         // $BF:FD0E  BEQ $FD11

    KIT_BLOCK(0xBFFD10, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFD10);                                                   // $BF:FD10  RTL

block_FD11:
    KIT_BLOCK(0xBFFD11, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFD11, 0xFC))); // $BF:FD11  LDA $FC
    kit_and16(cpu, 0x00FF);                                              // $BF:FD13  AND #$00FF
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBFFD16);                     // $BF:FD16  JSL $BF:FB27

    KIT_BLOCK(0xBFFD1A, kit_cycles(kW16, kW16, {0x64, 0x6B}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFD1A, 0xFC), 0);                     // $BF:FD1A  STZ $FC
    KIT_RTL(0xBFFD1C);                                                   // $BF:FD1C  RTL
}
