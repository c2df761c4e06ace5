// The entrance's extra sprite: on entrance $38 a sprite from the script at
// $B5:8DF9, on entrance $3B one from $B5:8E21 (CODE_B5804C, its result not
// used), on any other entrance nothing. 16-bit compares: a high byte other
// than 0 matches neither.
//
// Bytes reconstructed from the routine's steps, each of their three returns
// an RTS of its own; they meet CODE_808915.
// free bytes: $80:8913-$8914 an RTS for the second spawn and one for no spawn, not one RTS
// for both: the next label's address needs the byte (stated)
//
// precision: reconstructed
//
//   $80:88F8  A5 3E        LDA $3E
//   $80:88FA  C9 38 00     CMP #$0038
//   $80:88FD  D0 08        BNE $8907
//   $80:88FF  A0 F9 8D     LDY #$8DF9
//   $80:8902  22 4C 80 B5  JSL $B5:804C
//   $80:8906  60           RTS
//   $80:8907  C9 3B 00     CMP #$003B
//   $80:890A  D0 08        BNE $8914
//   $80:890C  A0 21 8E     LDY #$8E21
//   $80:890F  22 4C 80 B5  JSL $B5:804C
//   $80:8913  60           RTS
//   $80:8914  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8088F8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8088F8_M0X0", 0x8088F8);

    KIT_BLOCK(0x8088F8, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8088F8, 0x3E))); // $80:88F8  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0038);                             // $80:88FA  CMP #$0038
    if (kit_branch(cpu, 0x8088F8, !cpu->flag_z)) goto block_8907;        // $80:88FD  BNE $8907

    KIT_BLOCK(0x8088FF, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8DF9);                                              // $80:88FF  LDY #$8DF9
    KIT_JSL(lbl::CODE_B5804C, 0x808902);                                 // $80:8902  JSL $B5:804C

    KIT_BLOCK(0x808906, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808906);                                                   // $80:8906  RTS

block_8907:
    KIT_BLOCK(0x808907, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x003B);                                              // $80:8907  CMP #$003B
    if (kit_branch(cpu, 0x808907, !cpu->flag_z)) goto block_8914;        // $80:890A  BNE $8914

    KIT_BLOCK(0x80890C, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8E21);                                              // $80:890C  LDY #$8E21
    KIT_JSL(lbl::CODE_B5804C, 0x80890F);                                 // $80:890F  JSL $B5:804C

    KIT_BLOCK(0x808913, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808913);                                                   // $80:8913  RTS

block_8914:
    KIT_BLOCK(0x808914, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808914);                                                   // $80:8914  RTS
}
