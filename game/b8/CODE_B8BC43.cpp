// Item collection step for rows 8 to 15 (X = the remaining row bits, Y =
// the column's offset, both kept on the stack): a sprite from the init
// script $B5:8787 in a free extra slot (CODE_B58037, 16-bit index
// registers); when one was free, with 8-bit index registers and DB = $B8
// again, its horizontal placement CODE_B8BC68 and its vertical placement
// CODE_B8BC94 with A = the word of ItemRowYOffsetsHigh at $B8:BEDE + X (ROM
// data). X and Y come back as they were, 8 bits wide. RTS.
//
// The M0X0 variant pushes X and Y as words and pulls them as bytes, as the
// console does; the kit's return rules take the mismatched return.
//
// Bytes reconstructed from the routine's steps; the three calls sit at the
// addresses the description gives ($B8:BC4A, $B8:BC58, $B8:BC5E), which fix
// the bytes between them. They end 2 bytes before the next label, which stay
// unlisted. The widths annotation on the BCS gives the 8-bit
// index width that the closing SEP #$10 sets on both paths (the SEP's own
// cycles do not depend on the width it starts from).
// extent: $B8:BC43-$BC67, the routine's stated addresses, up to the next label CODE_B8BC68
// gap: $B8:BC66-$BC67 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B8:BC43-$BC46 PHX, PHY before REP #$10 (shortest)
// stated at: $B8:BC4A JSL CODE_B58037
// stated at: $B8:BC58 JSR CODE_B8BC68
// stated at: $B8:BC5E JSR CODE_B8BC94
// stated at: $B8:BC61 block
//
// precision: reconstructed
//
//   $B8:BC43  DA           PHX
//   $B8:BC44  5A           PHY
//   $B8:BC45  C2 10        REP #$10
//   $B8:BC47  A0 87 87     LDY #$8787
//   $B8:BC4A  22 37 80 B5  JSL $B5:8037
//   $B8:BC4E  B0 11        BCS $BC61  // widths m16 x8
//   $B8:BC50  E2 10        SEP #$10
//   $B8:BC52  4B           PHK
//   $B8:BC53  AB           PLB
//   $B8:BC54  7A           PLY
//   $B8:BC55  FA           PLX
//   $B8:BC56  DA           PHX
//   $B8:BC57  5A           PHY
//   $B8:BC58  20 68 BC     JSR $BC68
//   $B8:BC5B  BD DE BE     LDA $BEDE,X
//   $B8:BC5E  20 94 BC     JSR $BC94
//   $B8:BC61  E2 10        SEP #$10
//   $B8:BC63  7A           PLY
//   $B8:BC64  FA           PLX
//   $B8:BC65  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8BC43_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8BC43_M0X0", 0xB8BC43);

    KIT_BLOCK(0xB8BC43, kit_cycles(kW16, kW16, {0xDA, 0x5A, 0xC2, 0xA0, 0x22}));
    kit_phx16(cpu);                                                     // $B8:BC43  PHX
    kit_phy16(cpu);                                                     // $B8:BC44  PHY
    kit_rep(cpu, 0x10);                                                 // $B8:BC45  REP #$10
    kit_ldy16(cpu, 0x8787);                                             // $B8:BC47  LDY #$8787
    KIT_JSL(lbl::CODE_B58037, 0xB8BC4A);                                // $B8:BC4A  JSL $B5:8037

    KIT_BLOCK(0xB8BC4E, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB8BC4E, cpu->flag_c)) goto block_BC61;        // $B8:BC4E  BCS $BC61

    KIT_BLOCK(0xB8BC50, kit_cycles(kW16, kW8, {0xE2, 0x4B, 0xAB, 0x7A, 0xFA, 0xDA, 0x5A, 0x20}));
    kit_sep(cpu, 0x10);                                                 // $B8:BC50  SEP #$10
    kit_phk(cpu);                                                       // $B8:BC52  PHK
    kit_plb<kNoFlags>(cpu);                                             // $B8:BC53  PLB
    kit_ply8<kNoFlags>(cpu);                                            // $B8:BC54  PLY
    kit_plx8(cpu);                                                      // $B8:BC55  PLX
    kit_phx8(cpu);                                                      // $B8:BC56  PHX
    kit_phy8(cpu);                                                      // $B8:BC57  PHY
    KIT_JSR(lbl::CODE_B8BC68, 0xB8BC58);                                // $B8:BC58  JSR $BC68

    KIT_BLOCK(0xB8BC5B, kit_cycles(kW16, kW8, {0xBD, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8BC5B, 0xBEDE))); // $B8:BC5B  LDA $BEDE,X
    KIT_JSR(lbl::CODE_B8BC94, 0xB8BC5E);                                // $B8:BC5E  JSR $BC94

block_BC61:
    KIT_BLOCK(0xB8BC61, kit_cycles(kW16, kW8, {0xE2, 0x7A, 0xFA, 0x60}));
    kit_sep(cpu, 0x10);                                                 // $B8:BC61  SEP #$10
    kit_ply8<kNoFlags>(cpu);                                            // $B8:BC63  PLY
    kit_plx8(cpu);                                                      // $B8:BC64  PLX
    KIT_RTS(0xB8BC65);                                                  // $B8:BC65  RTS
}

int CODE_B8BC43_M0X1(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8BC43_M0X1", 0xB8BC43);

    KIT_BLOCK(0xB8BC43, kit_cycles(kW16, kW8, {0xDA, 0x5A, 0xC2}) + kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_phx8(cpu);                                                      // $B8:BC43  PHX
    kit_phy8(cpu);                                                      // $B8:BC44  PHY
    kit_rep(cpu, 0x10);                                                 // $B8:BC45  REP #$10
    kit_ldy16(cpu, 0x8787);                                             // $B8:BC47  LDY #$8787
    KIT_JSL(lbl::CODE_B58037, 0xB8BC4A);                                // $B8:BC4A  JSL $B5:8037

    KIT_BLOCK(0xB8BC4E, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB8BC4E, cpu->flag_c)) goto block_BC61;        // $B8:BC4E  BCS $BC61

    KIT_BLOCK(0xB8BC50, kit_cycles(kW16, kW8, {0xE2, 0x4B, 0xAB, 0x7A, 0xFA, 0xDA, 0x5A, 0x20}));
    kit_sep(cpu, 0x10);                                                 // $B8:BC50  SEP #$10
    kit_phk(cpu);                                                       // $B8:BC52  PHK
    kit_plb<kNoFlags>(cpu);                                             // $B8:BC53  PLB
    kit_ply8<kNoFlags>(cpu);                                            // $B8:BC54  PLY
    kit_plx8(cpu);                                                      // $B8:BC55  PLX
    kit_phx8(cpu);                                                      // $B8:BC56  PHX
    kit_phy8(cpu);                                                      // $B8:BC57  PHY
    KIT_JSR(lbl::CODE_B8BC68, 0xB8BC58);                                // $B8:BC58  JSR $BC68

    KIT_BLOCK(0xB8BC5B, kit_cycles(kW16, kW8, {0xBD, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8BC5B, 0xBEDE))); // $B8:BC5B  LDA $BEDE,X
    KIT_JSR(lbl::CODE_B8BC94, 0xB8BC5E);                                // $B8:BC5E  JSR $BC94

block_BC61:
    KIT_BLOCK(0xB8BC61, kit_cycles(kW16, kW8, {0xE2, 0x7A, 0xFA, 0x60}));
    kit_sep(cpu, 0x10);                                                 // $B8:BC61  SEP #$10
    kit_ply8<kNoFlags>(cpu);                                            // $B8:BC63  PLY
    kit_plx8(cpu);                                                      // $B8:BC64  PLX
    KIT_RTS(0xB8BC65);                                                  // $B8:BC65  RTS
}
