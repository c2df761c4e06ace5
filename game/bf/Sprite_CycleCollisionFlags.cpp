// Ages the current sprite's collision-flag word $12A5 once per frame: the
// old low byte moves into the high byte (the previous frame's contacts),
// the contacts other sprites reported in bits 4-7 become this frame's bits
// 0-3, and bits 4-7 start empty. Works on the slot in CurrentSpriteSlot
// whatever X holds. Leaves A = the new word, X = the slot offset, Y = the
// old word, dp $76 = old low byte x $100, the carry = bit 3 of the old word.
//
// Bytes reconstructed from the routine's steps; its 26 bytes, the RTS at
// $A8B3 and the block's 50 cycles fix the choice of instructions.
//
// free bytes: $BF:A89A $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A8A4 $BF:A8AE $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:A89A block
// stated at: $BF:A8B3 RTS
//
// precision: reconstructed
//
//   $BF:A89A  A6 82        LDX $82  // cycles 50
//   $BF:A89C  BD A5 12     LDA $12A5,X
//   $BF:A89F  A8           TAY
//   $BF:A8A0  29 FF 00     AND #$00FF
//   $BF:A8A3  EB           XBA
//   $BF:A8A4  85 76        STA $76
//   $BF:A8A6  98           TYA
//   $BF:A8A7  4A           LSR A
//   $BF:A8A8  4A           LSR A
//   $BF:A8A9  4A           LSR A
//   $BF:A8AA  4A           LSR A
//   $BF:A8AB  29 0F 00     AND #$000F
//   $BF:A8AE  05 76        ORA $76
//   $BF:A8B0  9D A5 12     STA $12A5,X
//   $BF:A8B3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Sprite_CycleCollisionFlags_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sprite_CycleCollisionFlags_M0X0", 0xBFA89A);

    KIT_BLOCK(0xBFA89A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0x29, 0xEB, 0x85, 0x98, 0x4A, 0x4A, 0x4A, 0x4A, 0x29, 0x05, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA89A, 0x82))); // $BF:A89A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA89A, 0x12A5))); // $BF:A89C  LDA $12A5,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:A89F  TAY
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:A8A0  AND #$00FF
    kit_xba<kNoFlags>(cpu);                                              // $BF:A8A3  XBA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFA89A, 0x76), cpu->a);                // $BF:A8A4  STA $76
    kit_tya16<kNoFlags>(cpu);                                            // $BF:A8A6  TYA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:A8A7  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:A8A8  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:A8A9  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:A8AA  LSR A
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $BF:A8AB  AND #$000F
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA89A, 0x76)));        // $BF:A8AE  ORA $76
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:A8B0  STA $12A5,X
    KIT_RTS(0xBFA8B3);                                                   // $BF:A8B3  RTS
}
