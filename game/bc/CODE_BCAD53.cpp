// Starts the selected song SelectedSongNumber ($1B3F) unless it is song 10:
// CODE_BCAD3E, then CODE_B99036 with the song number, the word at dp $06 (the
// sound memory past the song's samples) stored in the song table at $0110 + 2
// x song, and NMITIMEN ($4200) = $81 again. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:AD53-$AD75 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AD53  20 3E AD     JSR $AD3E
//   $BC:AD56  AD 3F 1B     LDA $1B3F
//   $BC:AD59  C9 0A 00     CMP #$000A
//   $BC:AD5C  F0 17        BEQ $AD75
//   $BC:AD5E  22 36 90 B9  JSL $B9:9036
//   $BC:AD62  AD 3F 1B     LDA $1B3F
//   $BC:AD65  0A           ASL A
//   $BC:AD66  AA           TAX
//   $BC:AD67  A5 06        LDA $06
//   $BC:AD69  9D 10 01     STA $0110,X
//   $BC:AD6C  E2 20        SEP #$20
//   $BC:AD6E  A9 81        LDA #$81
//   $BC:AD70  8D 00 42     STA $4200
//   $BC:AD73  C2 20        REP #$20
//   $BC:AD75  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAD53_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAD53_M0X0", 0xBCAD53);

    KIT_BLOCK(0xBCAD53, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCAD3E, 0xBCAD53);                           // $BC:AD53  JSR $AD3E

    KIT_BLOCK(0xBCAD56, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3F))); // $BC:AD56  LDA $1B3F
    kit_cmp16(cpu, 0x000A);                                        // $BC:AD59  CMP #$000A
    if (kit_branch(cpu, 0xBCAD56, cpu->flag_z)) goto block_AD75;   // $BC:AD5C  BEQ $AD75

    KIT_BLOCK(0xBCAD5E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B99036, 0xBCAD5E);                           // $BC:AD5E  JSL $B9:9036

    KIT_BLOCK(0xBCAD62, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0xA5, 0x9D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3F))); // $BC:AD62  LDA $1B3F
    kit_asl_a16<kFlagC>(cpu);                                      // $BC:AD65  ASL A
    kit_tax16<kNoFlags>(cpu);                                      // $BC:AD66  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCAD62, 0x06)));  // $BC:AD67  LDA $06
    kit_wr16(cpu, kit_abs_x(cpu, 0x0110), cpu->a);                 // $BC:AD69  STA $0110,X
    kit_sep(cpu, 0x20);                                            // $BC:AD6C  SEP #$20
    kit_lda8(cpu, 0x81);                                           // $BC:AD6E  LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                    // $BC:AD70  STA $4200
    kit_rep(cpu, 0x20);                                            // $BC:AD73  REP #$20

block_AD75:
    KIT_BLOCK(0xBCAD75, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAD75);                                             // $BC:AD75  RTS
}
