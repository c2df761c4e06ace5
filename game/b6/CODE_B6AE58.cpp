// Line-guided platform: ages the rider history $1271,X of the platform in CurrentSpriteSlot: new =
// (old AND $1FFF) OR ((old >> 1) AND $6000), the old word kept in dp $4C; bits 0-12 stay. Near
// return with X = the slot.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AE72) fixes their length.
// free bytes: $B6:AE58-$AE59 LDX $82 direct page (shortest)
// free bytes: $B6:AE5D-$AE5E STA $4C direct page (shortest)
// free bytes: $B6:AE5F-$AE61 AND #$1FFF for the step's bit test (mnemonic)
// free bytes: $B6:AE65-$AE66 LDA $4C direct page (shortest)
// free bytes: $B6:AE68-$AE6A AND #$6000 for the step's bit test (mnemonic)
// extent: $B6:AE58-$AE71, the routine's stated addresses, up to the next label CODE_B6AE72
// stated at: $B6:AE71 RTS
//
// precision: reconstructed
//
//   $B6:AE58  A6 82        LDX $82
//   $B6:AE5A  BD 71 12     LDA $1271,X
//   $B6:AE5D  85 4C        STA $4C
//   $B6:AE5F  29 FF 1F     AND #$1FFF
//   $B6:AE62  9D 71 12     STA $1271,X
//   $B6:AE65  A5 4C        LDA $4C
//   $B6:AE67  4A           LSR A
//   $B6:AE68  29 00 60     AND #$6000
//   $B6:AE6B  1D 71 12     ORA $1271,X
//   $B6:AE6E  9D 71 12     STA $1271,X
//   $B6:AE71  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AE58_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AE58_M0X0", 0xB6AE58);

    KIT_BLOCK(0xB6AE58, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0x29, 0x9D, 0xA5, 0x4A, 0x29, 0x1D, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AE58, 0x82))); // $B6:AE58  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AE58, 0x1271))); // $B6:AE5A  LDA $1271,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6AE58, 0x4C), cpu->a);                // $B6:AE5D  STA $4C
    kit_and16<kNoFlags>(cpu, 0x1FFF);                                    // $B6:AE5F  AND #$1FFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $B6:AE62  STA $1271,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AE58, 0x4C))); // $B6:AE65  LDA $4C
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:AE67  LSR A
    kit_and16<kNoFlags>(cpu, 0x6000);                                    // $B6:AE68  AND #$6000
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AE58, 0x1271)));  // $B6:AE6B  ORA $1271,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $B6:AE6E  STA $1271,X
    KIT_RTS(0xB6AE71);                                                   // $B6:AE71  RTS
}
