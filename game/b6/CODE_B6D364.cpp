// Touch sound of the minigame barrel (JSR): X = CurrentSpriteSlot; A = ItemCode - 1; below 4
// (codes 1-4) the sound A + $4F ($4F-$52), else $2F, through Sound_QueueSFX_Alt_Far. RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D37F) fixes their length; a
// call and return on each road is a guess that fills it.
// free bytes: $B6:D364-$D365 LDX $82 direct page (shortest)
// free bytes: $B6:D369 DEC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:D364  A6 82        LDX $82
//   $B6:D366  BD C5 14     LDA $14C5,X
//   $B6:D369  3A           DEC A
//   $B6:D36A  C9 04 00     CMP #$0004
//   $B6:D36D  B0 08        BCS $D377
//   $B6:D36F  69 4F 00     ADC #$004F
//   $B6:D372  22 F6 FA BF  JSL $BF:FAF6
//   $B6:D376  60           RTS
//   $B6:D377  A9 2F 00     LDA #$002F
//   $B6:D37A  22 F6 FA BF  JSL $BF:FAF6
//   $B6:D37E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D364_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D364_M0X0", 0xB6D364);

    KIT_BLOCK(0xB6D364, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x3A, 0xC9, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D364, 0x82))); // $B6:D364  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D364, 0x14C5))); // $B6:D366  LDA $14C5,X
    kit_dec_a16<kNoFlags>(cpu);                                          // $B6:D369  DEC A
    kit_cmp16<kFlagC>(cpu, 0x0004);                                      // $B6:D36A  CMP #$0004
    if (kit_branch(cpu, 0xB6D364, cpu->flag_c)) goto block_D377;         // $B6:D36D  BCS $D377

    KIT_BLOCK(0xB6D36F, kit_cycles(kW16, kW16, {0x69, 0x22}));
    kit_adc16(cpu, 0x004F);                                              // $B6:D36F  ADC #$004F
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6D372);                      // $B6:D372  JSL $BF:FAF6

    KIT_BLOCK(0xB6D376, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D376);                                                   // $B6:D376  RTS

block_D377:
    KIT_BLOCK(0xB6D377, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x002F);                                              // $B6:D377  LDA #$002F
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6D37A);                      // $B6:D37A  JSL $BF:FAF6

    KIT_BLOCK(0xB6D37E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D37E);                                                   // $B6:D37E  RTS
}
