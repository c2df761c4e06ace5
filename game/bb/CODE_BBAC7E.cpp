// Long-header stub of the horizontally flipped drawer: header bytes 0-7 into
// DP $50-$57 (four words from [$5A]), Y = 8, then straight on into the
// drawer CODE_BBAC9D, whose RTS returns to this stub's caller.
//
// The bytes are reconstructed from the routine's steps, those of the
// unflipped drawer's entry moved to this one; they fill its range up to the
// next label.
// free bytes: $BB:AC7E-$AC9C the forms of the steps, as the unflipped drawer's entry CODE_BBAADF has them: the shortest that spell them (shortest)
// extent: $BB:AC7E-$AC9C, the routine's stated addresses, up to the next label CODE_BBAC9D
//
// precision: reconstructed
//
//   $BB:AC7E  A0 00 00     LDY #$0000
//   $BB:AC81  B7 5A        LDA [$5A],Y
//   $BB:AC83  85 50        STA $50
//   $BB:AC85  A0 02 00     LDY #$0002
//   $BB:AC88  B7 5A        LDA [$5A],Y
//   $BB:AC8A  85 52        STA $52
//   $BB:AC8C  A0 04 00     LDY #$0004
//   $BB:AC8F  B7 5A        LDA [$5A],Y
//   $BB:AC91  85 54        STA $54
//   $BB:AC93  A0 06 00     LDY #$0006
//   $BB:AC96  B7 5A        LDA [$5A],Y
//   $BB:AC98  85 56        STA $56
//   $BB:AC9A  A0 08 00     LDY #$0008
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBAC7E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBAC7E_M0X0", 0xBBAC7E);

    KIT_BLOCK(0xBBAC7E, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $BB:AC7E  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAC7E, 0x5A))); // $BB:AC81  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAC7E, 0x50), cpu->a);                // $BB:AC83  STA $50
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $BB:AC85  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAC7E, 0x5A))); // $BB:AC88  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAC7E, 0x52), cpu->a);                // $BB:AC8A  STA $52
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BB:AC8C  LDY #$0004
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAC7E, 0x5A))); // $BB:AC8F  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAC7E, 0x54), cpu->a);                // $BB:AC91  STA $54
    kit_ldy16<kNoFlags>(cpu, 0x0006);                                    // $BB:AC93  LDY #$0006
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAC7E, 0x5A))); // $BB:AC96  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAC7E, 0x56), cpu->a);                // $BB:AC98  STA $56
    kit_ldy16(cpu, 0x0008);                                              // $BB:AC9A  LDY #$0008
    KIT_JMP(lbl::CODE_BBAC9D, 0xBBAC9A);                                 // falls into $BB:AC9D
}
