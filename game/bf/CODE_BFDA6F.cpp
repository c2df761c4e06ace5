// Landing test and bounce of the falling nut: carry clear unless this is the
// first frame of ground contact (CODE_BFD357); then the nut's vertical speed
// becomes $0500, sound effect 8 is requested and the carry is set.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:DA6F-$DA84, up to the next label CODE_BFDA85
// free bytes: none
//
// stated at: $BF:DA84 RTS
//
// precision: reconstructed
//
//   $BF:DA6F  20 57 D3     JSR $D357
//   $BF:DA72  90 10        BCC $DA84
//   $BF:DA74  A6 82        LDX $82
//   $BF:DA76  A9 00 05     LDA #$0500
//   $BF:DA79  9D F1 0E     STA $0EF1,X
//   $BF:DA7C  A9 08 00     LDA #$0008
//   $BF:DA7F  20 0D FB     JSR $FB0D
//   $BF:DA82  38           SEC
//   $BF:DA83  60           RTS
//   $BF:DA84  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDA6F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDA6F_M0X0", 0xBFDA6F);

    KIT_BLOCK(0xBFDA6F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD357, 0xBFDA6F);                                 // $BF:DA6F  JSR $D357

    KIT_BLOCK(0xBFDA72, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFDA72, !cpu->flag_c)) goto block_DA84;        // $BF:DA72  BCC $DA84

    KIT_BLOCK(0xBFDA74, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDA74, 0x82))); // $BF:DA74  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0500);                                    // $BF:DA76  LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:DA79  STA $0EF1,X
    kit_lda16(cpu, 0x0008);                                              // $BF:DA7C  LDA #$0008
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFDA7F);                              // $BF:DA7F  JSR $FB0D

    KIT_BLOCK(0xBFDA82, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:DA82  SEC
    KIT_RTS(0xBFDA83);                                                   // $BF:DA83  RTS

block_DA84:
    KIT_BLOCK(0xBFDA84, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFDA84);                                                   // $BF:DA84  RTS
}
