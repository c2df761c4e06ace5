// Light-gimmick controller (type $64), state dispatcher: clears the display
// frame words and the position of the slot, then jumps through the state
// table at $B6:BE41 by 2 x state word (switched mode 0-2, blinking mode 3-5;
// no bound: any other word runs in the interpreter).
//
// Bytes reconstructed from the routine's steps; the block and the jump's
// address fix the instruction lengths.
//
// free bytes: $B6:BE28 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BE28 block
// stated at: $B6:BE3E JMP
//
// precision: reconstructed
//
//   $B6:BE28  A4 82        LDY $82
//   $B6:BE2A  A9 00 00     LDA #$0000
//   $B6:BE2D  99 11 0D     STA $0D11,Y
//   $B6:BE30  99 E5 0A     STA $0AE5,Y
//   $B6:BE33  99 19 0B     STA $0B19,Y
//   $B6:BE36  99 C1 0B     STA $0BC1,Y
//   $B6:BE39  B9 29 10     LDA $1029,Y
//   $B6:BE3C  0A           ASL A
//   $B6:BE3D  AA           TAX
//   $B6:BE3E  7C 41 BE     JMP ($BE41,X)  // targets CODE_B6BE5C CODE_B6BE7C CODE_B6BEBE CODE_B6BEFB CODE_B6BF16 CODE_B6BF3E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BE28_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BE28_M0X0", 0xB6BE28);

    KIT_BLOCK(0xB6BE28, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BE28, 0x82))); // $B6:BE28  LDY $82
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:BE2A  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $B6:BE2D  STA $0D11,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0AE5), cpu->a);                       // $B6:BE30  STA $0AE5,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:BE33  STA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:BE36  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BE28, 0x1029))); // $B6:BE39  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:BE3C  ASL A
    kit_tax16(cpu);                                                      // $B6:BE3D  TAX
    KIT_JMP_TABLE(0xB6BE3E, 0xBE41, lbl::CODE_B6BE5C, lbl::CODE_B6BE7C, lbl::CODE_B6BEBE, lbl::CODE_B6BEFB, lbl::CODE_B6BF16, lbl::CODE_B6BF3E); // $B6:BE3E  JMP ($BE41,X)
}
