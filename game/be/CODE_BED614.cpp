// Script callback, start walking: $1029,X = 0, bits 0-1 of $109D,X set,
// $0F25,X = $145D,X (negated while bit 14 of $0C69,X is set), then animation
// $0139 (long call of Anim_Start) and the long return.
//
// Bytes reconstructed from the routine's steps.
//
// extent: $BE:D614-$D651, up to the next label CODE_BED652 (inside the stated $BE:D589-$D6E8 of the group)
// gap: $BE:D637-$D651 27 bytes inside the group's stated $BE:D589-$D6E8, before the next label, that the steps' shortest forms leave over: the routine's own bytes, not known, nor where they lie among its instructions
// free bytes: $BE:D623-$D627 BIT $0C69,X / BVC for "bit 14 set" with A still needed (mnemonic)
//
// precision: reconstructed
//
//   $BE:D614  9E 29 10     STZ $1029,X
//   $BE:D617  BD 9D 10     LDA $109D,X
//   $BE:D61A  09 03 00     ORA #$0003
//   $BE:D61D  9D 9D 10     STA $109D,X
//   $BE:D620  BD 5D 14     LDA $145D,X
//   $BE:D623  3C 69 0C     BIT $0C69,X
//   $BE:D626  50 04        BVC $D62C
//   $BE:D628  49 FF FF     EOR #$FFFF
//   $BE:D62B  1A           INC A
//   $BE:D62C  9D 25 0F     STA $0F25,X
//   $BE:D62F  A9 39 01     LDA #$0139
//   $BE:D632  22 AF 80 BE  JSL $BE:80AF
//   $BE:D636  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED614_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED614_M0X0", 0xBED614);

    KIT_BLOCK(0xBED614, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x09, 0x9D, 0xBD, 0x3C, 0x50}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BE:D614  STZ $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED614, 0x109D))); // $BE:D617  LDA $109D,X
    kit_ora16<kNoFlags>(cpu, 0x0003);                                    // $BE:D61A  ORA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), cpu->a);                       // $BE:D61D  STA $109D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED614, 0x145D))); // $BE:D620  LDA $145D,X
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED614, 0x0C69))); // $BE:D623  BIT $0C69,X
    if (kit_branch(cpu, 0xBED614, !cpu->flag_v)) goto block_D62C;        // $BE:D626  BVC $D62C

    KIT_BLOCK(0xBED628, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:D628  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:D62B  INC A

block_D62C:
    KIT_BLOCK(0xBED62C, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BE:D62C  STA $0F25,X
    kit_lda16(cpu, 0x0139);                                              // $BE:D62F  LDA #$0139
    KIT_JSL(lbl::Anim_Start, 0xBED632);                                  // $BE:D632  JSL $BE:80AF

    KIT_BLOCK(0xBED636, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED636);                                                   // $BE:D636  RTL
}
