// Item collection step for rows 0 to 7 (X = the remaining row bits, Y =
// the column's offset, both kept on the stack): a sprite from the init
// script $B5:8787 in a free extra slot (CODE_B58037, 16-bit index
// registers); when one was free, with 8-bit index registers and DB = $B8
// again, its horizontal placement CODE_B8BC68 and its vertical placement
// CODE_B8BC94 with A = the word of ItemRowYOffsetsLow at $B8:BFDE + X (ROM
// data). X and Y come back as they were, 8 bits wide. RTS.
//
// The M0X0 variant pushes X and Y as words and pulls them as bytes, as the
// console does; the kit's return rules take the mismatched return.
//
// Bytes reconstructed from the routine's steps; the three calls sit at the
// addresses the description gives ($B8:BC25, $B8:BC33, $B8:BC39), which fix
// the bytes between them. They end 2 bytes before the next label, which stay
// unlisted. The widths annotation on the BCS gives the 8-bit
// index width that the closing SEP #$10 sets on both paths (the SEP's own
// cycles do not depend on the width it starts from).
// extent: $B8:BC1E-$BC42, the routine's stated addresses, up to the next label CODE_B8BC43
// gap: $B8:BC41-$BC42 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B8:BC1E-$BC21 PHX, PHY before REP #$10 (shortest)
// stated at: $B8:BC25 JSL CODE_B58037
// stated at: $B8:BC33 JSR CODE_B8BC68
// stated at: $B8:BC39 JSR CODE_B8BC94
// stated at: $B8:BC3C block
//
// precision: reconstructed
//
//   $B8:BC1E  DA           PHX
//   $B8:BC1F  5A           PHY
//   $B8:BC20  C2 10        REP #$10
//   $B8:BC22  A0 87 87     LDY #$8787
//   $B8:BC25  22 37 80 B5  JSL $B5:8037
//   $B8:BC29  B0 11        BCS $BC3C  // widths m16 x8
//   $B8:BC2B  E2 10        SEP #$10
//   $B8:BC2D  4B           PHK
//   $B8:BC2E  AB           PLB
//   $B8:BC2F  7A           PLY
//   $B8:BC30  FA           PLX
//   $B8:BC31  DA           PHX
//   $B8:BC32  5A           PHY
//   $B8:BC33  20 68 BC     JSR $BC68
//   $B8:BC36  BD DE BF     LDA $BFDE,X
//   $B8:BC39  20 94 BC     JSR $BC94
//   $B8:BC3C  E2 10        SEP #$10
//   $B8:BC3E  7A           PLY
//   $B8:BC3F  FA           PLX
//   $B8:BC40  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8BC1E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8BC1E_M0X0", 0xB8BC1E);

    KIT_BLOCK(0xB8BC1E, kit_cycles(kW16, kW16, {0xDA, 0x5A, 0xC2, 0xA0, 0x22}));
    kit_phx16(cpu);                                                     // $B8:BC1E  PHX
    kit_phy16(cpu);                                                     // $B8:BC1F  PHY
    kit_rep(cpu, 0x10);                                                 // $B8:BC20  REP #$10
    kit_ldy16(cpu, 0x8787);                                             // $B8:BC22  LDY #$8787
    KIT_JSL(lbl::CODE_B58037, 0xB8BC25);                                // $B8:BC25  JSL $B5:8037

    KIT_BLOCK(0xB8BC29, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB8BC29, cpu->flag_c)) goto block_BC3C;        // $B8:BC29  BCS $BC3C

    KIT_BLOCK(0xB8BC2B, kit_cycles(kW16, kW8, {0xE2, 0x4B, 0xAB, 0x7A, 0xFA, 0xDA, 0x5A, 0x20}));
    kit_sep(cpu, 0x10);                                                 // $B8:BC2B  SEP #$10
    kit_phk(cpu);                                                       // $B8:BC2D  PHK
    kit_plb<kNoFlags>(cpu);                                             // $B8:BC2E  PLB
    kit_ply8<kNoFlags>(cpu);                                            // $B8:BC2F  PLY
    kit_plx8(cpu);                                                      // $B8:BC30  PLX
    kit_phx8(cpu);                                                      // $B8:BC31  PHX
    kit_phy8(cpu);                                                      // $B8:BC32  PHY
    KIT_JSR(lbl::CODE_B8BC68, 0xB8BC33);                                // $B8:BC33  JSR $BC68

    KIT_BLOCK(0xB8BC36, kit_cycles(kW16, kW8, {0xBD, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8BC36, 0xBFDE))); // $B8:BC36  LDA $BFDE,X
    KIT_JSR(lbl::CODE_B8BC94, 0xB8BC39);                                // $B8:BC39  JSR $BC94

block_BC3C:
    KIT_BLOCK(0xB8BC3C, kit_cycles(kW16, kW8, {0xE2, 0x7A, 0xFA, 0x60}));
    kit_sep(cpu, 0x10);                                                 // $B8:BC3C  SEP #$10
    kit_ply8<kNoFlags>(cpu);                                            // $B8:BC3E  PLY
    kit_plx8(cpu);                                                      // $B8:BC3F  PLX
    KIT_RTS(0xB8BC40);                                                  // $B8:BC40  RTS
}

int CODE_B8BC1E_M0X1(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8BC1E_M0X1", 0xB8BC1E);

    KIT_BLOCK(0xB8BC1E, kit_cycles(kW16, kW8, {0xDA, 0x5A, 0xC2}) + kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_phx8(cpu);                                                      // $B8:BC1E  PHX
    kit_phy8(cpu);                                                      // $B8:BC1F  PHY
    kit_rep(cpu, 0x10);                                                 // $B8:BC20  REP #$10
    kit_ldy16(cpu, 0x8787);                                             // $B8:BC22  LDY #$8787
    KIT_JSL(lbl::CODE_B58037, 0xB8BC25);                                // $B8:BC25  JSL $B5:8037

    KIT_BLOCK(0xB8BC29, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB8BC29, cpu->flag_c)) goto block_BC3C;        // $B8:BC29  BCS $BC3C

    KIT_BLOCK(0xB8BC2B, kit_cycles(kW16, kW8, {0xE2, 0x4B, 0xAB, 0x7A, 0xFA, 0xDA, 0x5A, 0x20}));
    kit_sep(cpu, 0x10);                                                 // $B8:BC2B  SEP #$10
    kit_phk(cpu);                                                       // $B8:BC2D  PHK
    kit_plb<kNoFlags>(cpu);                                             // $B8:BC2E  PLB
    kit_ply8<kNoFlags>(cpu);                                            // $B8:BC2F  PLY
    kit_plx8(cpu);                                                      // $B8:BC30  PLX
    kit_phx8(cpu);                                                      // $B8:BC31  PHX
    kit_phy8(cpu);                                                      // $B8:BC32  PHY
    KIT_JSR(lbl::CODE_B8BC68, 0xB8BC33);                                // $B8:BC33  JSR $BC68

    KIT_BLOCK(0xB8BC36, kit_cycles(kW16, kW8, {0xBD, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8BC36, 0xBFDE))); // $B8:BC36  LDA $BFDE,X
    KIT_JSR(lbl::CODE_B8BC94, 0xB8BC39);                                // $B8:BC39  JSR $BC94

block_BC3C:
    KIT_BLOCK(0xB8BC3C, kit_cycles(kW16, kW8, {0xE2, 0x7A, 0xFA, 0x60}));
    kit_sep(cpu, 0x10);                                                 // $B8:BC3C  SEP #$10
    kit_ply8<kNoFlags>(cpu);                                            // $B8:BC3E  PLY
    kit_plx8(cpu);                                                      // $B8:BC3F  PLX
    KIT_RTS(0xB8BC40);                                                  // $B8:BC40  RTS
}
