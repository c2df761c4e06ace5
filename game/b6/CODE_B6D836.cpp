// Item display command 5, collapse: when addressed, DisplaySavedRadius = DisplayTargetRadius, the
// target becomes 0 and the state word 10 (the collapse state). RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D852) fixes their length.
// free bytes: $B6:D836-$D837 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D836  A6 82        LDX $82
//   $B6:D838  B0 05        BCS $D83F
//   $B6:D83A  DD 09 12     CMP $1209,X
//   $B6:D83D  D0 12        BNE $D851
//   $B6:D83F  BC D5 11     LDY $11D5,X
//   $B6:D842  BD 8D 0F     LDA $0F8D,X
//   $B6:D845  9D 31 16     STA $1631,X
//   $B6:D848  9E 8D 0F     STZ $0F8D,X
//   $B6:D84B  A9 0A 00     LDA #$000A
//   $B6:D84E  9D 29 10     STA $1029,X
//   $B6:D851  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D836_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D836_M0X0", 0xB6D836);

    KIT_BLOCK(0xB6D836, kit_cycles(kW16, kW16, {0xA6, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D836, 0x82))); // $B6:D836  LDX $82
    if (kit_branch(cpu, 0xB6D836, cpu->flag_c)) goto block_D83F;         // $B6:D838  BCS $D83F

    KIT_BLOCK(0xB6D83A, kit_cycles(kW16, kW16, {0xDD, 0xD0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D83A, 0x1209)));  // $B6:D83A  CMP $1209,X
    if (kit_branch(cpu, 0xB6D83A, !cpu->flag_z)) goto block_D851;        // $B6:D83D  BNE $D851

block_D83F:
    KIT_BLOCK(0xB6D83F, kit_cycles(kW16, kW16, {0xBC, 0xBD, 0x9D, 0x9E, 0xA9, 0x9D}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D83F, 0x11D5))); // $B6:D83F  LDY $11D5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D83F, 0x0F8D))); // $B6:D842  LDA $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $B6:D845  STA $1631,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $B6:D848  STZ $0F8D,X
    kit_lda16(cpu, 0x000A);                                              // $B6:D84B  LDA #$000A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:D84E  STA $1029,X

block_D851:
    KIT_BLOCK(0xB6D851, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D851);                                                   // $B6:D851  RTS
}
