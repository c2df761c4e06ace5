// Short-header stub of the horizontally flipped drawer: header bytes 0-4 into
// DP $50-$54 (three words from [$5A]), Y = 5, then the drawer CODE_BBAC9D,
// whose RTS returns to this stub's caller.
//
// The bytes are reconstructed from the routine's steps, those of the
// unflipped drawer's entry moved to this one; they fill its range up to the
// next label.
// free bytes: $BB:AC63-$AC7A the forms of the steps, as the unflipped drawer's entry CODE_BBAAC4 has them: the shortest that spell them (shortest)
// free bytes: $BB:AC7B JMP $AC9D: the form that fills the range to the next label (stated)
// extent: $BB:AC63-$AC7D, the routine's stated addresses, up to the next label CODE_BBAC7E
//
// precision: reconstructed
//
//   $BB:AC63  A0 00 00     LDY #$0000
//   $BB:AC66  B7 5A        LDA [$5A],Y
//   $BB:AC68  85 50        STA $50
//   $BB:AC6A  A0 02 00     LDY #$0002
//   $BB:AC6D  B7 5A        LDA [$5A],Y
//   $BB:AC6F  85 52        STA $52
//   $BB:AC71  A0 04 00     LDY #$0004
//   $BB:AC74  B7 5A        LDA [$5A],Y
//   $BB:AC76  85 54        STA $54
//   $BB:AC78  A0 05 00     LDY #$0005
//   $BB:AC7B  4C 9D AC     JMP $AC9D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBAC63_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBAC63_M0X0", 0xBBAC63);

    KIT_BLOCK(0xBBAC63, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0x4C}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $BB:AC63  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAC63, 0x5A))); // $BB:AC66  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAC63, 0x50), cpu->a);                // $BB:AC68  STA $50
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $BB:AC6A  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAC63, 0x5A))); // $BB:AC6D  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAC63, 0x52), cpu->a);                // $BB:AC6F  STA $52
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BB:AC71  LDY #$0004
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xBBAC63, 0x5A))); // $BB:AC74  LDA [$5A],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBAC63, 0x54), cpu->a);                // $BB:AC76  STA $54
    kit_ldy16(cpu, 0x0005);                                              // $BB:AC78  LDY #$0005
    KIT_JMP(lbl::CODE_BBAC9D, 0xBBAC7B);                                 // $BB:AC7B  JMP $AC9D
}
