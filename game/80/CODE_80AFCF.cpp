// Per-frame palette effect of the levels: the screen brightness fade step,
// byte for byte the steps of CODE_80AF77 at $80:AFCF-$80:B00E, ending with
// REP #$20 at $80:B00F; it then runs on into FX_ScriptedPaletteFlashSequencer
// at $80:B011, which takes over its frame, so the sequencer's RTS returns to
// the caller (CODE_80AFBA).
//
// Bytes assembled like CODE_80AF77's; the extent ($80:AFCF-$80:B010) is the
// same length.
//
// free bytes: $80:AFF3 BRA, not JMP (shortest)
// extent: $80:AFCF-$B010, the routine's stated addresses, up to the next label FX_ScriptedPaletteFlashSequencer
// stated at: $80:B00F REP
//
// precision: reconstructed
//
//   $80:AFCF  E2 20        SEP #$20
//   $80:AFD1  AD 1B 05     LDA $051B
//   $80:AFD4  F0 39        BEQ $B00F
//   $80:AFD6  30 1D        BMI $AFF5
//   $80:AFD8  EE 1C 05     INC $051C
//   $80:AFDB  CD 1C 05     CMP $051C
//   $80:AFDE  D0 2F        BNE $B00F
//   $80:AFE0  9C 1C 05     STZ $051C
//   $80:AFE3  EE 1A 05     INC $051A
//   $80:AFE6  A9 0F        LDA #$0F
//   $80:AFE8  CD 1A 05     CMP $051A
//   $80:AFEB  B0 22        BCS $B00F
//   $80:AFED  8D 1A 05     STA $051A
//   $80:AFF0  9C 1B 05     STZ $051B
//   $80:AFF3  80 1A        BRA $B00F
//   $80:AFF5  29 7F        AND #$7F
//   $80:AFF7  EE 1C 05     INC $051C
//   $80:AFFA  CD 1C 05     CMP $051C
//   $80:AFFD  D0 10        BNE $B00F
//   $80:AFFF  9C 1C 05     STZ $051C
//   $80:B002  CE 1A 05     DEC $051A
//   $80:B005  F0 02        BEQ $B009
//   $80:B007  10 06        BPL $B00F
//   $80:B009  9C 1B 05     STZ $051B
//   $80:B00C  9C 1A 05     STZ $051A
//   $80:B00F  C2 20        REP #$20
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AFCF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AFCF_M0X0", 0x80AFCF);

    KIT_BLOCK(0x80AFCF, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xF0}));
    kit_sep(cpu, 0x20);                                           // $80:AFCF  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051B)));            // $80:AFD1  LDA $051B
    if (kit_branch(cpu, 0x80AFCF, cpu->flag_z)) goto block_B00F;  // $80:AFD4  BEQ $B00F

    KIT_BLOCK(0x80AFD6, kit_cycles(kW8, kW16, {0x30}));
    if (kit_branch(cpu, 0x80AFD6, cpu->flag_n)) goto block_AFF5;  // $80:AFD6  BMI $AFF5

    KIT_BLOCK(0x80AFD8, kit_cycles(kW8, kW16, {0xEE, 0xCD, 0xD0}));
    kit_inc8<kNoFlags>(cpu, kit_abs(cpu, 0x051C));                // $80:AFD8  INC $051C
    kit_cmp8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051C)));            // $80:AFDB  CMP $051C
    if (kit_branch(cpu, 0x80AFD8, !cpu->flag_z)) goto block_B00F; // $80:AFDE  BNE $B00F

    KIT_BLOCK(0x80AFE0, kit_cycles(kW8, kW16, {0x9C, 0xEE, 0xA9, 0xCD, 0xB0}));
    kit_wr8(cpu, kit_abs(cpu, 0x051C), 0);                        // $80:AFE0  STZ $051C
    kit_inc8<kNoFlags>(cpu, kit_abs(cpu, 0x051A));                // $80:AFE3  INC $051A
    kit_lda8<kNoFlags>(cpu, 0x0F);                                // $80:AFE6  LDA #$0F
    kit_cmp8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));            // $80:AFE8  CMP $051A
    if (kit_branch(cpu, 0x80AFE0, cpu->flag_c)) goto block_B00F;  // $80:AFEB  BCS $B00F

    KIT_BLOCK(0x80AFED, kit_cycles(kW8, kW16, {0x8D, 0x9C, 0x80}));
    kit_wr8(cpu, kit_abs(cpu, 0x051A), cpu->a);                   // $80:AFED  STA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x051B), 0);                        // $80:AFF0  STZ $051B
    goto block_B00F;                                              // $80:AFF3  BRA $B00F

block_AFF5:
    KIT_BLOCK(0x80AFF5, kit_cycles(kW8, kW16, {0x29, 0xEE, 0xCD, 0xD0}));
    kit_and8<kNoFlags>(cpu, 0x7F);                                // $80:AFF5  AND #$7F
    kit_inc8<kNoFlags>(cpu, kit_abs(cpu, 0x051C));                // $80:AFF7  INC $051C
    kit_cmp8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051C)));            // $80:AFFA  CMP $051C
    if (kit_branch(cpu, 0x80AFF5, !cpu->flag_z)) goto block_B00F; // $80:AFFD  BNE $B00F

    KIT_BLOCK(0x80AFFF, kit_cycles(kW8, kW16, {0x9C, 0xCE, 0xF0}));
    kit_wr8(cpu, kit_abs(cpu, 0x051C), 0);                        // $80:AFFF  STZ $051C
    kit_dec8(cpu, kit_abs(cpu, 0x051A));                          // $80:B002  DEC $051A
    if (kit_branch(cpu, 0x80AFFF, cpu->flag_z)) goto block_B009;  // $80:B005  BEQ $B009

    KIT_BLOCK(0x80B007, kit_cycles(kW8, kW16, {0x10}));
    if (kit_branch(cpu, 0x80B007, !cpu->flag_n)) goto block_B00F; // $80:B007  BPL $B00F

block_B009:
    KIT_BLOCK(0x80B009, kit_cycles(kW8, kW16, {0x9C, 0x9C}));
    kit_wr8(cpu, kit_abs(cpu, 0x051B), 0);                        // $80:B009  STZ $051B
    kit_wr8(cpu, kit_abs(cpu, 0x051A), 0);                        // $80:B00C  STZ $051A

block_B00F:
    KIT_BLOCK(0x80B00F, kit_cycles(kW8, kW16, {0xC2}));
    kit_rep(cpu, 0x20);                                           // $80:B00F  REP #$20
    KIT_JMP(lbl::FX_ScriptedPaletteFlashSequencer, 0x80B00F);     // falls into $80:B011
}
