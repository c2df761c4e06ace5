// Rise-and-fall state of the second hero's hat (Y = the slot): when y minus
// the start height $13E9 minus 1 has bit 15 set (at or below the start
// height) a long jump into Sprite_Despawn frees the slot, without a move
// or an animation step; otherwise it branches into the airborne step
// CODE_BFEF96.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:EF87-$EF95, up to the next label CODE_BFEF96
// free bytes: none
//
// stated at: $BF:EF92 block
//
// precision: reconstructed
//
//   $BF:EF87  BB           TYX
//   $BF:EF88  BD C1 0B     LDA $0BC1,X
//   $BF:EF8B  38           SEC
//   $BF:EF8C  FD E9 13     SBC $13E9,X
//   $BF:EF8F  3A           DEC A
//   $BF:EF90  10 04        BPL $EF96
//   $BF:EF92  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEF87_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEF87_M0X0", 0xBFEF87);

    KIT_BLOCK(0xBFEF87, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x38, 0xFD, 0x3A, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:EF87  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEF87, 0x0BC1))); // $BF:EF88  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:EF8B  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEF87, 0x13E9))); // $BF:EF8C  SBC $13E9,X
    kit_dec_a16(cpu);                                                    // $BF:EF8F  DEC A
    if (kit_branch(cpu, 0xBFEF87, !cpu->flag_n)) KIT_JMP(lbl::CODE_BFEF96, 0xBFEF90); // $BF:EF90  BPL $EF96

    KIT_BLOCK(0xBFEF92, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xBFEF92);                              // $BF:EF92  JML $BD:F476
}
