// Small flier, the turn toward the active hero (JSR): bit 14 of the attribute word becomes bit 15
// of hero x - sprite x (LSR, then the masked merge); the other bits are kept. RTS with X = the
// sprite, Y = the hero, A = the word.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:94F9 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:94F2 block
// stated at: $B6:94F6 block
//
// precision: reconstructed
//
//   $B6:94F2  22 9C 9B 80  JSL $80:9B9C
//   $B6:94F6  B9 19 0B     LDA $0B19,Y
//   $B6:94F9  A6 82        LDX $82
//   $B6:94FB  38           SEC
//   $B6:94FC  FD 19 0B     SBC $0B19,X
//   $B6:94FF  4A           LSR A
//   $B6:9500  5D 69 0C     EOR $0C69,X
//   $B6:9503  29 00 40     AND #$4000
//   $B6:9506  5D 69 0C     EOR $0C69,X
//   $B6:9509  9D 69 0C     STA $0C69,X
//   $B6:950C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B694F2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B694F2_M0X0", 0xB694F2);

    KIT_BLOCK(0xB694F2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB694F2);                   // $B6:94F2  JSL $80:9B9C

    KIT_BLOCK(0xB694F6, kit_cycles(kW16, kW16, {0xB9, 0xA6, 0x38, 0xFD, 0x4A, 0x5D, 0x29, 0x5D, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB694F6, 0x0B19))); // $B6:94F6  LDA $0B19,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB694F6, 0x82))); // $B6:94F9  LDX $82
    kit_sec(cpu);                                                        // $B6:94FB  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB694F6, 0x0B19))); // $B6:94FC  SBC $0B19,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:94FF  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB694F6, 0x0C69))); // $B6:9500  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $B6:9503  AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB694F6, 0x0C69)));  // $B6:9506  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:9509  STA $0C69,X
    KIT_RTS(0xB6950C);                                                   // $B6:950C  RTS
}
