// The return-entrance word of the leave state: from a side area (bit 5 of
// LevelFlags) it negates $0565 (two's complement) and looks at nothing else;
// otherwise it stores entrance $34 as it is, and any other entrance's
// resume byte, $7E:F9FC indexed by the entrance's progress index from
// CODE_BCBAAD. Returns by RTS.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9EF8-$9F21, up to the next label CODE_BF9F22 (the stated $BF:9EAC-$9F50 in its stated order)
// free bytes: $BF:9F10 BEQ to the shared STA $0565, RTS for "entrance $34: stored as it is"; by the extent (stated)
// free bytes: $BF:9F17 LDA $7E:F9FC,X long, for the table in WRAM bank $7E whatever DB holds (stated)
//
// precision: reconstructed
//
//   $BF:9EF8  AD 15 1E     LDA $1E15
//   $BF:9EFB  29 20 00     AND #$0020
//   $BF:9EFE  F0 0B        BEQ $9F0B
//   $BF:9F00  AD 65 05     LDA $0565
//   $BF:9F03  49 FF FF     EOR #$FFFF
//   $BF:9F06  1A           INC A
//   $BF:9F07  8D 65 05     STA $0565
//   $BF:9F0A  60           RTS
//   $BF:9F0B  A5 3E        LDA $3E
//   $BF:9F0D  C9 34 00     CMP #$0034
//   $BF:9F10  F0 0C        BEQ $9F1E
//   $BF:9F12  22 AD BA BC  JSL $BC:BAAD
//   $BF:9F16  AA           TAX
//   $BF:9F17  BF FC F9 7E  LDA $7E:F9FC,X
//   $BF:9F1B  29 FF 00     AND #$00FF
//   $BF:9F1E  8D 65 05     STA $0565
//   $BF:9F21  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9EF8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9EF8_M0X0", 0xBF9EF8);

    KIT_BLOCK(0xBF9EF8, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BF:9EF8  LDA $1E15
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $BF:9EFB  AND #$0020
    if (kit_branch(cpu, 0xBF9EF8, cpu->flag_z)) goto block_9F0B;         // $BF:9EFE  BEQ $9F0B

    KIT_BLOCK(0xBF9F00, kit_cycles(kW16, kW16, {0xAD, 0x49, 0x1A, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0565)));       // $BF:9F00  LDA $0565
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:9F03  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:9F06  INC A
    kit_wr16(cpu, kit_abs(cpu, 0x0565), cpu->a);                         // $BF:9F07  STA $0565
    KIT_RTS(0xBF9F0A);                                                   // $BF:9F0A  RTS

block_9F0B:
    KIT_BLOCK(0xBF9F0B, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9F0B, 0x3E))); // $BF:9F0B  LDA $3E
    kit_cmp16(cpu, 0x0034);                                              // $BF:9F0D  CMP #$0034
    if (kit_branch(cpu, 0xBF9F0B, cpu->flag_z)) goto block_9F1E;         // $BF:9F10  BEQ $9F1E

    KIT_BLOCK(0xBF9F12, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBAAD, 0xBF9F12);                                 // $BF:9F12  JSL $BC:BAAD

    KIT_BLOCK(0xBF9F16, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29}));
    kit_tax16<kNoFlags>(cpu);                                            // $BF:9F16  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EF9FC)));  // $BF:9F17  LDA $7E:F9FC,X
    kit_and16(cpu, 0x00FF);                                              // $BF:9F1B  AND #$00FF

block_9F1E:
    KIT_BLOCK(0xBF9F1E, kit_cycles(kW16, kW16, {0x8D, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x0565), cpu->a);                         // $BF:9F1E  STA $0565
    KIT_RTS(0xBF9F21);                                                   // $BF:9F21  RTS
}
