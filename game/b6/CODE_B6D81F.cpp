// Item display command 4, reverse: when addressed the turning speed is negated. RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D836) fixes their length.
// free bytes: $B6:D81F-$D820 LDX $82 direct page (shortest)
// free bytes: $B6:D831 INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:D81F  A6 82        LDX $82
//   $B6:D821  B0 05        BCS $D828
//   $B6:D823  DD 09 12     CMP $1209,X
//   $B6:D826  D0 0D        BNE $D835
//   $B6:D828  BC D5 11     LDY $11D5,X
//   $B6:D82B  BD 89 0E     LDA $0E89,X
//   $B6:D82E  49 FF FF     EOR #$FFFF
//   $B6:D831  1A           INC A
//   $B6:D832  9D 89 0E     STA $0E89,X
//   $B6:D835  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D81F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D81F_M0X0", 0xB6D81F);

    KIT_BLOCK(0xB6D81F, kit_cycles(kW16, kW16, {0xA6, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D81F, 0x82))); // $B6:D81F  LDX $82
    if (kit_branch(cpu, 0xB6D81F, cpu->flag_c)) goto block_D828;         // $B6:D821  BCS $D828

    KIT_BLOCK(0xB6D823, kit_cycles(kW16, kW16, {0xDD, 0xD0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D823, 0x1209)));  // $B6:D823  CMP $1209,X
    if (kit_branch(cpu, 0xB6D823, !cpu->flag_z)) goto block_D835;        // $B6:D826  BNE $D835

block_D828:
    KIT_BLOCK(0xB6D828, kit_cycles(kW16, kW16, {0xBC, 0xBD, 0x49, 0x1A, 0x9D}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D828, 0x11D5))); // $B6:D828  LDY $11D5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D828, 0x0E89))); // $B6:D82B  LDA $0E89,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:D82E  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:D831  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:D832  STA $0E89,X

block_D835:
    KIT_BLOCK(0xB6D835, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D835);                                                   // $B6:D835  RTS
}
