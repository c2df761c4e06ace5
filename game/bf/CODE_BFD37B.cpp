// Opening of the standing box by its hit-event word: any non-zero event
// removes the box from the overlap searches ($11A1 = 0), clears the event,
// sets state 1, starts the opening animation $0112 and queues sound effect
// $11. Returns carry clear on both paths (X = the box's slot).
//
// free bytes: $BF:D37B $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D382 block
// stated at: $BF:D383 RTS
// stated at: $BF:D384 block
// stated at: $BF:D393 JSL Anim_Start
// stated at: $BF:D397 block
// stated at: $BF:D39A JSR Sound_QueueSFX
// stated at: $BF:D39D block
// stated at: $BF:D39E RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks ($D382,
// $D384, $D397, $D39D), call sites ($D393, $D39A) and returns ($D383,
// $D39E) fix every instruction length.
//
//   $BF:D37B  A6 82        LDX $82
//   $BF:D37D  BD 95 15     LDA $1595,X
//   $BF:D380  D0 02        BNE $D384
//   $BF:D382  18           CLC
//   $BF:D383  60           RTS
//   $BF:D384  9E A1 11     STZ $11A1,X
//   $BF:D387  9E 95 15     STZ $1595,X
//   $BF:D38A  A9 01 00     LDA #$0001
//   $BF:D38D  9D 29 10     STA $1029,X
//   $BF:D390  A9 12 01     LDA #$0112
//   $BF:D393  22 AF 80 BE  JSL $BE:80AF
//   $BF:D397  A9 11 00     LDA #$0011
//   $BF:D39A  20 0D FB     JSR $FB0D
//   $BF:D39D  18           CLC
//   $BF:D39E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD37B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD37B_M0X0", 0xBFD37B);

    KIT_BLOCK(0xBFD37B, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD37B, 0x82))); // $BF:D37B  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD37B, 0x1595)));  // $BF:D37D  LDA $1595,X
    if (kit_branch(cpu, 0xBFD37B, !cpu->flag_z)) goto block_D384;        // $BF:D380  BNE $D384

    KIT_BLOCK(0xBFD382, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:D382  CLC
    KIT_RTS(0xBFD383);                                                   // $BF:D383  RTS

block_D384:
    KIT_BLOCK(0xBFD384, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:D384  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:D387  STZ $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:D38A  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:D38D  STA $1029,X
    kit_lda16(cpu, 0x0112);                                              // $BF:D390  LDA #$0112
    KIT_JSL(lbl::Anim_Start, 0xBFD393);                                  // $BF:D393  JSL $BE:80AF

    KIT_BLOCK(0xBFD397, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0011);                                              // $BF:D397  LDA #$0011
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFD39A);                              // $BF:D39A  JSR $FB0D

    KIT_BLOCK(0xBFD39D, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:D39D  CLC
    KIT_RTS(0xBFD39E);                                                   // $BF:D39E  RTS
}
