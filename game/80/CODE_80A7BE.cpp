// Vertical-rope columns of the frame: the slots listed in RopeDrawList are
// drawn from the last word to the first (CODE_80A7ED, zero words skipped),
// with the column offsets dp $50 = 3 and $52 = 40; the list is emptied
// unless SpritePassFlags has bit 1 or bit 3 set.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:A7C8 $50 direct page, not absolute $0050 (shortest)
// free bytes: $80:A7CD $52 direct page, not absolute $0052 (shortest)
// stated at: $80:A7BE LDX
// stated at: $80:A7C5 block
// stated at: $80:A7CF block
// stated at: $80:A7D4 PHX
// stated at: $80:A7D6 JSR CODE_80A7ED
// stated at: $80:A7D9 block
// stated at: $80:A7DA block
// stated at: $80:A7DE block
// stated at: $80:A7E6 block
// stated at: $80:A7EC RTS
//
// precision: reconstructed
//
//   $80:A7BE  AE 29 1B     LDX $1B29
//   $80:A7C1  CA           DEX
//   $80:A7C2  CA           DEX
//   $80:A7C3  30 27        BMI $A7EC
//   $80:A7C5  A9 03 00     LDA #$0003
//   $80:A7C8  85 50        STA $50
//   $80:A7CA  A9 28 00     LDA #$0028
//   $80:A7CD  85 52        STA $52
//   $80:A7CF  BD 2B 1B     LDA $1B2B,X
//   $80:A7D2  F0 06        BEQ $A7DA
//   $80:A7D4  DA           PHX
//   $80:A7D5  AA           TAX
//   $80:A7D6  20 ED A7     JSR $A7ED
//   $80:A7D9  FA           PLX
//   $80:A7DA  CA           DEX
//   $80:A7DB  CA           DEX
//   $80:A7DC  10 F1        BPL $A7CF
//   $80:A7DE  AD 29 19     LDA $1929
//   $80:A7E1  29 0A 00     AND #$000A
//   $80:A7E4  D0 06        BNE $A7EC
//   $80:A7E6  9C 2B 1B     STZ $1B2B
//   $80:A7E9  9C 29 1B     STZ $1B29
//   $80:A7EC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A7BE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A7BE_M0X0", 0x80A7BE);

    KIT_BLOCK(0x80A7BE, kit_cycles(kW16, kW16, {0xAE, 0xCA, 0xCA, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B29)));       // $80:A7BE  LDX $1B29
    kit_dex16<kNoFlags>(cpu);                                            // $80:A7C1  DEX
    kit_dex16(cpu);                                                      // $80:A7C2  DEX
    if (kit_branch(cpu, 0x80A7BE, cpu->flag_n)) goto block_A7EC;         // $80:A7C3  BMI $A7EC

    KIT_BLOCK(0x80A7C5, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $80:A7C5  LDA #$0003
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A7C5, 0x50), cpu->a);                // $80:A7C8  STA $50
    kit_lda16<kNoFlags>(cpu, 0x0028);                                    // $80:A7CA  LDA #$0028
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A7C5, 0x52), cpu->a);                // $80:A7CD  STA $52

block_A7CF:
    KIT_BLOCK(0x80A7CF, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A7CF, 0x1B2B))); // $80:A7CF  LDA $1B2B,X
    if (kit_branch(cpu, 0x80A7CF, cpu->flag_z)) goto block_A7DA;         // $80:A7D2  BEQ $A7DA

    KIT_BLOCK(0x80A7D4, kit_cycles(kW16, kW16, {0xDA, 0xAA, 0x20}));
    kit_phx16(cpu);                                                      // $80:A7D4  PHX
    kit_tax16(cpu);                                                      // $80:A7D5  TAX
    KIT_JSR(lbl::CODE_80A7ED, 0x80A7D6);                                 // $80:A7D6  JSR $A7ED

    KIT_BLOCK(0x80A7D9, kit_cycles(kW16, kW16, {0xFA}));
    kit_plx16<kNoFlags>(cpu);                                            // $80:A7D9  PLX

block_A7DA:
    KIT_BLOCK(0x80A7DA, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0x10}));
    kit_dex16<kNoFlags>(cpu);                                            // $80:A7DA  DEX
    kit_dex16<kFlagN>(cpu);                                              // $80:A7DB  DEX
    if (kit_branch(cpu, 0x80A7DA, !cpu->flag_n)) goto block_A7CF;        // $80:A7DC  BPL $A7CF

    KIT_BLOCK(0x80A7DE, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1929)));       // $80:A7DE  LDA $1929
    kit_and16(cpu, 0x000A);                                              // $80:A7E1  AND #$000A
    if (kit_branch(cpu, 0x80A7DE, !cpu->flag_z)) goto block_A7EC;        // $80:A7E4  BNE $A7EC

    KIT_BLOCK(0x80A7E6, kit_cycles(kW16, kW16, {0x9C, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B2B), 0);                              // $80:A7E6  STZ $1B2B
    kit_wr16(cpu, kit_abs(cpu, 0x1B29), 0);                              // $80:A7E9  STZ $1B29

block_A7EC:
    KIT_BLOCK(0x80A7EC, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A7EC);                                                   // $80:A7EC  RTS
}
