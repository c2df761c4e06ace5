// Release of an item cache (X = its slot): clears its hit-event word,
// starts a screen shake of amplitude $0400 (CODE_BE96FA), lets CODE_B88166
// choose the content from X = 2 x the parameter $1375 (every eighth default
// release, counted in $0683 across caches, becomes content 21; a collected
// letter counts as a default release), spawns the item whose template is
// the word at $BF:E1FC + X through CODE_B5804C, copies the cache's final
// parameter into the $1375 of the slot in SpawnedSpriteSlot and spawns the
// companion template $8985 through CODE_B5802F; RTS.
//
// A failed item spawn (carry set) copies no parameter (mend spawn_failed at
// $BF:E1ED, on to the companion's spawn), so slot offset 0 or a slot still
// free takes nothing; the console's bytes make the copy whatever the carry
// says (a deliberate departure of the translation). The companion is
// spawned in every case, and its result is not needed. A parameter above 21
// reads the word past the table as its template, as the console code does.
//
// Bytes reconstructed from the routine's steps; its calls and the stated table
// address fix the lengths. The steps take 46 of the 50 bytes before the
// content table at $BF:E1FC; the four bytes from $BF:E1F8 are not part of the
// routine.
// free bytes: $BF:E1DD LDA $BF:E1FC,X long, for the word at $BF:E1FC + X whatever DB holds (stated)
//
// precision: reconstructed
//
//   $BF:E1CA  9E 95 15     STZ $1595,X
//   $BF:E1CD  A9 00 04     LDA #$0400
//   $BF:E1D0  22 FA 96 BE  JSL $BE:96FA
//   $BF:E1D4  BD 75 13     LDA $1375,X
//   $BF:E1D7  0A           ASL A
//   $BF:E1D8  AA           TAX
//   $BF:E1D9  22 66 81 B8  JSL $B8:8166
//   $BF:E1DD  BF FC E1 BF  LDA $BF:E1FC,X
//   $BF:E1E1  A8           TAY
//   $BF:E1E2  22 4C 80 B5  JSL $B5:804C
//   $BF:E1E6  A6 82        LDX $82
//   $BF:E1E8  BD 75 13     LDA $1375,X
//   $BF:E1EB  A6 86        LDX $86
//   $BF:E1ED  9D 75 13     STA $1375,X  // mend spawn_failed $E1F0
//   $BF:E1F0  A0 85 89     LDY #$8985
//   $BF:E1F3  22 2F 80 B5  JSL $B5:802F
//   $BF:E1F7  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE1CA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE1CA_M0X0", 0xBFE1CA);

    KIT_BLOCK(0xBFE1CA, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:E1CA  STZ $1595,X
    kit_lda16(cpu, 0x0400);                                              // $BF:E1CD  LDA #$0400
    KIT_JSL(lbl::CODE_BE96FA, 0xBFE1D0);                                 // $BF:E1D0  JSL $BE:96FA

    KIT_BLOCK(0xBFE1D4, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0xAA, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE1D4, 0x1375))); // $BF:E1D4  LDA $1375,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:E1D7  ASL A
    kit_tax16(cpu);                                                      // $BF:E1D8  TAX
    KIT_JSL(lbl::CODE_B88166, 0xBFE1D9);                                 // $BF:E1D9  JSL $B8:8166

    KIT_BLOCK(0xBFE1DD, kit_cycles(kW16, kW16, {0xBF, 0xA8, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBFE1FC)));  // $BF:E1DD  LDA $BF:E1FC,X
    kit_tay16(cpu);                                                      // $BF:E1E1  TAY
    KIT_JSL(lbl::CODE_B5804C, 0xBFE1E2);                                 // $BF:E1E2  JSL $B5:804C

    KIT_BLOCK(0xBFE1E6, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE1E6, 0x82))); // $BF:E1E6  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE1E6, 0x1375))); // $BF:E1E8  LDA $1375,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE1E6, 0x86)));        // $BF:E1EB  LDX $86
    if (mend::spawn_failed(cpu)) goto block_E1F0;                        // mend spawn_failed
    kit_charge(cpu, 0xBFE1E6, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:E1ED  STA $1375,X

block_E1F0:
    KIT_BLOCK(0xBFE1F0, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8985);                                              // $BF:E1F0  LDY #$8985
    KIT_JSL(lbl::CODE_B5802F, 0xBFE1F3);                                 // $BF:E1F3  JSL $B5:802F

    KIT_BLOCK(0xBFE1F7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE1F7);                                                   // $BF:E1F7  RTS
}
