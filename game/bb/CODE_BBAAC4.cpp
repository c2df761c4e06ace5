// Entry of the unflipped frame drawer for a 5-byte header: the words at the
// frame definition [$5A] + 0, 2 and 4 into $50, $52 and $54 (byte 5, the
// first byte of the piece records, comes along in $55), Y = 5, then a jump to
// CODE_BBAAFE, whose return goes to this routine's caller.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:AAC4-$AADE the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:AAC4  A0 00 00     LDY #$0000
//   $BB:AAC7  B7 5A        LDA [$5A],Y
//   $BB:AAC9  85 50        STA $50
//   $BB:AACB  A0 02 00     LDY #$0002
//   $BB:AACE  B7 5A        LDA [$5A],Y
//   $BB:AAD0  85 52        STA $52
//   $BB:AAD2  A0 04 00     LDY #$0004
//   $BB:AAD5  B7 5A        LDA [$5A],Y
//   $BB:AAD7  85 54        STA $54
//   $BB:AAD9  A0 05 00     LDY #$0005
//   $BB:AADC  4C FE AA     JMP $AAFE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBAAC4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBAAC4_M0X0", 0xBBAAC4);

    KIT_BLOCK(0xBBAAC4, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0x4C}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $BB:AAC4  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAAC4, 0x5A))); // $BB:AAC7  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAAC4, 0x50), cpu->a);                // $BB:AAC9  STA $50
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $BB:AACB  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAAC4, 0x5A))); // $BB:AACE  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAAC4, 0x52), cpu->a);                // $BB:AAD0  STA $52
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BB:AAD2  LDY #$0004
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAAC4, 0x5A))); // $BB:AAD5  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAAC4, 0x54), cpu->a);                // $BB:AAD7  STA $54
    kit_ldy16(cpu, 0x0005);                                              // $BB:AAD9  LDY #$0005
    KIT_JMP(lbl::CODE_BBAAFE, 0xBBAADC);                                 // $BB:AADC  JMP $AAFE
}
