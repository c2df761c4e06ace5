// Entry of the unflipped frame drawer for an 8-byte header (frames with tile
// graphics of their own): the words at the frame definition [$5A] + 0, 2, 4
// and 6 into $50-$57, Y = 8, then on into CODE_BBAAFE (the next byte), whose
// return goes to this routine's caller.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:AADF-$AAFD the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:AADF  A0 00 00     LDY #$0000
//   $BB:AAE2  B7 5A        LDA [$5A],Y
//   $BB:AAE4  85 50        STA $50
//   $BB:AAE6  A0 02 00     LDY #$0002
//   $BB:AAE9  B7 5A        LDA [$5A],Y
//   $BB:AAEB  85 52        STA $52
//   $BB:AAED  A0 04 00     LDY #$0004
//   $BB:AAF0  B7 5A        LDA [$5A],Y
//   $BB:AAF2  85 54        STA $54
//   $BB:AAF4  A0 06 00     LDY #$0006
//   $BB:AAF7  B7 5A        LDA [$5A],Y
//   $BB:AAF9  85 56        STA $56
//   $BB:AAFB  A0 08 00     LDY #$0008
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBAADF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBAADF_M0X0", 0xBBAADF);

    KIT_BLOCK(0xBBAADF, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $BB:AADF  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAADF, 0x5A))); // $BB:AAE2  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAADF, 0x50), cpu->a);                // $BB:AAE4  STA $50
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $BB:AAE6  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAADF, 0x5A))); // $BB:AAE9  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAADF, 0x52), cpu->a);                // $BB:AAEB  STA $52
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BB:AAED  LDY #$0004
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAADF, 0x5A))); // $BB:AAF0  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAADF, 0x54), cpu->a);                // $BB:AAF2  STA $54
    kit_ldy16<kNoFlags>(cpu, 0x0006);                                    // $BB:AAF4  LDY #$0006
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAADF, 0x5A))); // $BB:AAF7  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAADF, 0x56), cpu->a);                // $BB:AAF9  STA $56
    kit_ldy16(cpu, 0x0008);                                              // $BB:AAFB  LDY #$0008
    KIT_JMP(lbl::CODE_BBAAFE, 0xBBAAFB);                                 // falls into $BB:AAFE
}
