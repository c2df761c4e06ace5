// World-map sprite pass: for the slot offsets X = 0, 2, ..., $32 in rising
// order it stores X in $08AB, and for a non-zero type word $0D45,X loads Y =
// the type, A = the word of OWSpr_MainTable ($80:CF4F + Y), stores A in
// RoutinePointer and calls the dispatch CODE_80CF4C, whose jump reaches the
// type's main routine; then X is reloaded from $08AB. A, Y, the flags and
// RoutinePointer stay as the type routine leaves them. A slot filled above
// the running one runs in the same pass, below it from the next pass.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the
// dispatch CODE_80CF4C exactly.
// free bytes: $80:CF41-$CF4A LDX $08AB, INX, INX, CPX #$0034, BNE for the next slot (shortest)
//
// precision: reconstructed
//
//   $80:CF2D  A2 00 00     LDX #$0000
//   $80:CF30  8E AB 08     STX $08AB
//   $80:CF33  BD 45 0D     LDA $0D45,X
//   $80:CF36  F0 09        BEQ $CF41
//   $80:CF38  A8           TAY
//   $80:CF39  B9 4F CF     LDA $CF4F,Y
//   $80:CF3C  85 7A        STA $7A
//   $80:CF3E  20 4C CF     JSR $CF4C
//   $80:CF41  AE AB 08     LDX $08AB
//   $80:CF44  E8           INX
//   $80:CF45  E8           INX
//   $80:CF46  E0 34 00     CPX #$0034
//   $80:CF49  D0 E5        BNE $CF30
//   $80:CF4B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80CF2D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80CF2D_M0X0", 0x80CF2D);

    KIT_BLOCK(0x80CF2D, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:CF2D  LDX #$0000

block_CF30:
    KIT_BLOCK(0x80CF30, kit_cycles(kW16, kW16, {0x8E, 0xBD, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x08AB), cpu->x);                         // $80:CF30  STX $08AB
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CF30, 0x0D45))); // $80:CF33  LDA $0D45,X
    if (kit_branch(cpu, 0x80CF30, cpu->flag_z)) goto block_CF41;         // $80:CF36  BEQ $CF41

    KIT_BLOCK(0x80CF38, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0x85, 0x20}));
    kit_tay16<kNoFlags>(cpu);                                            // $80:CF38  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80CF38, 0xCF4F)));  // $80:CF39  LDA $CF4F,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CF38, 0x7A), cpu->a);                // $80:CF3C  STA $7A
    KIT_JSR(lbl::CODE_80CF4C, 0x80CF3E);                                 // $80:CF3E  JSR $CF4C

block_CF41:
    KIT_BLOCK(0x80CF41, kit_cycles(kW16, kW16, {0xAE, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));       // $80:CF41  LDX $08AB
    kit_inx16<kNoFlags>(cpu);                                            // $80:CF44  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:CF45  INX
    kit_cpx16(cpu, 0x0034);                                              // $80:CF46  CPX #$0034
    if (kit_branch(cpu, 0x80CF41, !cpu->flag_z)) goto block_CF30;        // $80:CF49  BNE $CF30

    KIT_BLOCK(0x80CF4B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80CF4B);                                                   // $80:CF4B  RTS
}
