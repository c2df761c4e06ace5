// Sprite draw-order exchange pass, first step of both OAM passes (JSL): one
// pass forward and one backward over the 26 slot offsets of the draw-order
// list $0AB1 (entry i at $0AB1 + 2i), each step comparing the key ($0A7D +
// slot, unsigned) of the entry it takes with the key of the entry the step
// before took (dp $6C). Forward, j = 0..24: s = L[j+1]; a greater key than
// dp $6C exchanges L[j] and L[j+1]. Backward, j = 24..0: s = L[j]; a smaller
// key exchanges them. Equal keys never move. The list entries are read and
// written direct-page indexed (bank 0), the keys through the data bank.
// Returns X = $0AAF, Y = the slot examined last, A = its key (the entry
// moved, when the last step exchanged).
//
// Bytes reconstructed from the routine's steps; the next label
// (Level_HandleExit at $B8:8383) fixes the extent, 63 bytes.
//
// free bytes: $B8:834F $B8:835C $B8:835E $B8:8360 $B8:836B $B8:8376 $B8:8378 $B8:837A list
// entries direct page indexed from X = $0AAF, the 4-byte steps of the walk (stated)
// free bytes: $B8:8358-$B8:835B BCC, BEQ for "greater" (shortest)
// gap: $B8:8382 after the RTL at $B8:8381, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $B8:8344  AC B1 0A     LDY $0AB1
//   $B8:8347  B9 7D 0A     LDA $0A7D,Y
//   $B8:834A  85 6C        STA $6C
//   $B8:834C  A2 AF 0A     LDX #$0AAF
//   $B8:834F  B4 04        LDY $04,X
//   $B8:8351  B9 7D 0A     LDA $0A7D,Y
//   $B8:8354  C5 6C        CMP $6C
//   $B8:8356  85 6C        STA $6C
//   $B8:8358  90 08        BCC $8362
//   $B8:835A  F0 06        BEQ $8362
//   $B8:835C  B5 02        LDA $02,X
//   $B8:835E  95 04        STA $04,X
//   $B8:8360  94 02        STY $02,X
//   $B8:8362  E8           INX
//   $B8:8363  E8           INX
//   $B8:8364  E0 E1 0A     CPX #$0AE1
//   $B8:8367  D0 E6        BNE $834F
//   $B8:8369  CA           DEX
//   $B8:836A  CA           DEX
//   $B8:836B  B4 02        LDY $02,X
//   $B8:836D  B9 7D 0A     LDA $0A7D,Y
//   $B8:8370  C5 6C        CMP $6C
//   $B8:8372  85 6C        STA $6C
//   $B8:8374  B0 06        BCS $837C
//   $B8:8376  B5 04        LDA $04,X
//   $B8:8378  95 02        STA $02,X
//   $B8:837A  94 04        STY $04,X
//   $B8:837C  E0 AF 0A     CPX #$0AAF
//   $B8:837F  D0 E8        BNE $8369
//   $B8:8381  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88344_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88344_M0X0", 0xB88344);

    KIT_BLOCK(0xB88344, kit_cycles(kW16, kW16, {0xAC, 0xB9, 0x85, 0xA2}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0AB1)));       // $B8:8344  LDY $0AB1
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB88344, 0x0A7D))); // $B8:8347  LDA $0A7D,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88344, 0x6C), cpu->a);                // $B8:834A  STA $6C
    kit_ldx16<kNoFlags>(cpu, 0x0AAF);                                    // $B8:834C  LDX #$0AAF

block_834F:
    KIT_BLOCK(0xB8834F, kit_cycles(kW16, kW16, {0xB4, 0xB9, 0xC5, 0x85, 0x90}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0xB8834F, 0x04))); // $B8:834F  LDY $04,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8834F, 0x0A7D))); // $B8:8351  LDA $0A7D,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8834F, 0x6C))); // $B8:8354  CMP $6C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8834F, 0x6C), cpu->a);                // $B8:8356  STA $6C
    if (kit_branch(cpu, 0xB8834F, !cpu->flag_c)) goto block_8362;        // $B8:8358  BCC $8362

    KIT_BLOCK(0xB8835A, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB8835A, cpu->flag_z)) goto block_8362;         // $B8:835A  BEQ $8362

    KIT_BLOCK(0xB8835C, kit_cycles(kW16, kW16, {0xB5, 0x95, 0x94}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0xB8835C, 0x02))); // $B8:835C  LDA $02,X
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB8835C, 0x04), cpu->a);              // $B8:835E  STA $04,X
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB8835C, 0x02), cpu->y);              // $B8:8360  STY $02,X

block_8362:
    KIT_BLOCK(0xB88362, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $B8:8362  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:8363  INX
    kit_cpx16<kFlagZ>(cpu, 0x0AE1);                                      // $B8:8364  CPX #$0AE1
    if (kit_branch(cpu, 0xB88362, !cpu->flag_z)) goto block_834F;        // $B8:8367  BNE $834F

block_8369:
    KIT_BLOCK(0xB88369, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0xB4, 0xB9, 0xC5, 0x85, 0xB0}));
    kit_dex16<kNoFlags>(cpu);                                            // $B8:8369  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $B8:836A  DEX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0xB88369, 0x02))); // $B8:836B  LDY $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB88369, 0x0A7D))); // $B8:836D  LDA $0A7D,Y
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88369, 0x6C))); // $B8:8370  CMP $6C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88369, 0x6C), cpu->a);                // $B8:8372  STA $6C
    if (kit_branch(cpu, 0xB88369, cpu->flag_c)) goto block_837C;         // $B8:8374  BCS $837C

    KIT_BLOCK(0xB88376, kit_cycles(kW16, kW16, {0xB5, 0x95, 0x94}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0xB88376, 0x04))); // $B8:8376  LDA $04,X
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB88376, 0x02), cpu->a);              // $B8:8378  STA $02,X
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB88376, 0x04), cpu->y);              // $B8:837A  STY $04,X

block_837C:
    KIT_BLOCK(0xB8837C, kit_cycles(kW16, kW16, {0xE0, 0xD0}));
    kit_cpx16(cpu, 0x0AAF);                                              // $B8:837C  CPX #$0AAF
    if (kit_branch(cpu, 0xB8837C, !cpu->flag_z)) goto block_8369;        // $B8:837F  BNE $8369

    KIT_BLOCK(0xB88381, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB88381);                                                   // $B8:8381  RTL
}
