// Tracking camera target limits: the x target's pixel word $1A5E raised to the
// lower bound $1B23 (also when it is negative), a negative y target pixel word
// $1A50 set to 0, then the camera-section limits CODE_B8A853, which leave the
// data bank at $B8. Only pixel words are stored; the top bytes keep their
// signs.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80C263 exactly.
// free bytes: $80:C24E BIT $1A5E for "if bit 15 of $1A5E is set", A kept for the store (mnemonic)
//
// precision: reconstructed
//
//   $80:C246  AD 23 1B     LDA $1B23
//   $80:C249  CD 5E 1A     CMP $1A5E
//   $80:C24C  B0 05        BCS $C253
//   $80:C24E  2C 5E 1A     BIT $1A5E
//   $80:C251  10 03        BPL $C256
//   $80:C253  8D 5E 1A     STA $1A5E
//   $80:C256  AD 50 1A     LDA $1A50
//   $80:C259  10 03        BPL $C25E
//   $80:C25B  9C 50 1A     STZ $1A50
//   $80:C25E  22 53 A8 B8  JSL $B8:A853
//   $80:C262  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C246_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C246_M0X0", 0x80C246);

    KIT_BLOCK(0x80C246, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));       // $80:C246  LDA $1B23
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5E)));         // $80:C249  CMP $1A5E
    if (kit_branch(cpu, 0x80C246, cpu->flag_c)) goto block_C253;         // $80:C24C  BCS $C253

    KIT_BLOCK(0x80C24E, kit_cycles(kW16, kW16, {0x2C, 0x10}));
    kit_bit16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5E))); // $80:C24E  BIT $1A5E
    if (kit_branch(cpu, 0x80C24E, !cpu->flag_n)) goto block_C256;        // $80:C251  BPL $C256

block_C253:
    KIT_BLOCK(0x80C253, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A5E), cpu->a);                         // $80:C253  STA $1A5E

block_C256:
    KIT_BLOCK(0x80C256, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A50)));                 // $80:C256  LDA $1A50
    if (kit_branch(cpu, 0x80C256, !cpu->flag_n)) goto block_C25E;        // $80:C259  BPL $C25E

    KIT_BLOCK(0x80C25B, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A50), 0);                              // $80:C25B  STZ $1A50

block_C25E:
    KIT_BLOCK(0x80C25E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8A853, 0x80C25E);                                 // $80:C25E  JSL $B8:A853

    KIT_BLOCK(0x80C262, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80C262);                                                   // $80:C262  RTS
}
