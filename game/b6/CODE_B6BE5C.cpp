// Light-gimmick controller, state 0 (switched-mode set-up): a duplicate frees
// itself (CODE_B6BF66, carry set) and returns; otherwise the switch timer
// $1E21 takes the first parameter (then 0), the switch and lighting bits are
// set together, the state becomes 1 and state 1 runs in the same frame.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BE62 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BE5C block
// stated at: $B6:BE5F block
// stated at: $B6:BE61 block
// stated at: $B6:BE62 block
//
// precision: reconstructed
//
//   $B6:BE5C  20 66 BF     JSR $BF66
//   $B6:BE5F  90 01        BCC $BE62
//   $B6:BE61  6B           RTL
//   $B6:BE62  A6 82        LDX $82
//   $B6:BE64  BD 5D 14     LDA $145D,X
//   $B6:BE67  8D 21 1E     STA $1E21
//   $B6:BE6A  9E 5D 14     STZ $145D,X
//   $B6:BE6D  AD 79 05     LDA $0579
//   $B6:BE70  09 00 03     ORA #$0300
//   $B6:BE73  8D 79 05     STA $0579
//   $B6:BE76  A9 01 00     LDA #$0001
//   $B6:BE79  99 29 10     STA $1029,Y
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BE5C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BE5C_M0X0", 0xB6BE5C);

    KIT_BLOCK(0xB6BE5C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6BF66, 0xB6BE5C);                                 // $B6:BE5C  JSR $BF66

    KIT_BLOCK(0xB6BE5F, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6BE5F, !cpu->flag_c)) goto block_BE62;        // $B6:BE5F  BCC $BE62

    KIT_BLOCK(0xB6BE61, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6BE61);                                                   // $B6:BE61  RTL

block_BE62:
    KIT_BLOCK(0xB6BE62, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x8D, 0x9E, 0xAD, 0x09, 0x8D, 0xA9, 0x99}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BE62, 0x82))); // $B6:BE62  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BE62, 0x145D))); // $B6:BE64  LDA $145D,X
    kit_wr16(cpu, kit_abs(cpu, 0x1E21), cpu->a);                         // $B6:BE67  STA $1E21
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $B6:BE6A  STZ $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:BE6D  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x0300);                                    // $B6:BE70  ORA #$0300
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $B6:BE73  STA $0579
    kit_lda16(cpu, 0x0001);                                              // $B6:BE76  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:BE79  STA $1029,Y
    KIT_JMP(lbl::CODE_B6BE7C, 0xB6BE79);                                 // falls into $B6:BE7C
}
