// First step of both level-load chains: every sprite slot's word at $0AB1
// gets its own slot offset (CODE_80A1F4), the WRAM ranges of the clear list
// at $BC:B7A0 are cleared (CODE_BCB781), the collected letters keep bits 0-4
// (all cleared on a checkpoint entrance, LevelFlags bit 0) and GameStateFlags
// loses bits 2-5 and 13 (AND $DFC3). DP $4C holds the letters mask between
// its computation and its use.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80838C exactly.
// free bytes: $80:8373-$8377 AND #$0001 for "bit 0 of LevelFlags is set", BEQ over STZ $4C (mnemonic)
//
// precision: reconstructed
//
//   $80:8364  20 F4 A1     JSR $A1F4
//   $80:8367  22 81 B7 BC  JSL $BC:B781
//   $80:836B  A9 1F 00     LDA #$001F
//   $80:836E  85 4C        STA $4C
//   $80:8370  AD 15 1E     LDA $1E15
//   $80:8373  29 01 00     AND #$0001
//   $80:8376  F0 02        BEQ $837A
//   $80:8378  64 4C        STZ $4C
//   $80:837A  AD 7F 05     LDA $057F
//   $80:837D  25 4C        AND $4C
//   $80:837F  8D 7F 05     STA $057F
//   $80:8382  AD 79 05     LDA $0579
//   $80:8385  29 C3 DF     AND #$DFC3
//   $80:8388  8D 79 05     STA $0579
//   $80:838B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808364_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808364_M0X0", 0x808364);

    KIT_BLOCK(0x808364, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A1F4, 0x808364);                                 // $80:8364  JSR $A1F4

    KIT_BLOCK(0x808367, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB781, 0x808367);                                 // $80:8367  JSL $BC:B781

    KIT_BLOCK(0x80836B, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x001F);                                    // $80:836B  LDA #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x80836B, 0x4C), cpu->a);                // $80:836E  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:8370  LDA $1E15
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:8373  AND #$0001
    if (kit_branch(cpu, 0x80836B, cpu->flag_z)) goto block_837A;         // $80:8376  BEQ $837A

    KIT_BLOCK(0x808378, kit_cycles(kW16, kW16, {0x64}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x808378, 0x4C), 0);                     // $80:8378  STZ $4C

block_837A:
    KIT_BLOCK(0x80837A, kit_cycles(kW16, kW16, {0xAD, 0x25, 0x8D, 0xAD, 0x29, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F)));       // $80:837A  LDA $057F
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80837A, 0x4C))); // $80:837D  AND $4C
    kit_wr16(cpu, kit_abs(cpu, 0x057F), cpu->a);                         // $80:837F  STA $057F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:8382  LDA $0579
    kit_and16(cpu, 0xDFC3);                                              // $80:8385  AND #$DFC3
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $80:8388  STA $0579
    KIT_RTS(0x80838B);                                                   // $80:838B  RTS
}
