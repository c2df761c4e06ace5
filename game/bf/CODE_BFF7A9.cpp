// Per-frame hop over the base height: when the sprite is not rising (its y
// speed minus 1 has bit 15 set: a speed of 0 or $8001-$FFFF) and not above
// its base (bit 15 of base - y clear), it lands: it is put on the base, its
// remembered horizontal speed $145D is negated and becomes the target x
// speed and the x speed, and the y speed starts at the hop speed $1375.
// Every frame ends with the light gravity (CODE_BFB142) and the move by the
// speeds (Sprite_ApplyVelocity); no terrain collision.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F7A9-$F7D7, up to the next label CODE_BFF7D8
// free bytes: none
// stated at: $BF:F7D7 RTS
//
// precision: reconstructed
//
//   $BF:F7A9  B9 F1 0E     LDA $0EF1,Y
//   $BF:F7AC  3A           DEC A
//   $BF:F7AD  10 22        BPL $F7D1
//   $BF:F7AF  B9 F9 14     LDA $14F9,Y
//   $BF:F7B2  D9 C1 0B     CMP $0BC1,Y
//   $BF:F7B5  30 1A        BMI $F7D1
//   $BF:F7B7  99 C1 0B     STA $0BC1,Y
//   $BF:F7BA  B9 5D 14     LDA $145D,Y
//   $BF:F7BD  49 FF FF     EOR #$FFFF
//   $BF:F7C0  1A           INC A
//   $BF:F7C1  99 5D 14     STA $145D,Y
//   $BF:F7C4  99 25 0F     STA $0F25,Y
//   $BF:F7C7  99 89 0E     STA $0E89,Y
//   $BF:F7CA  B9 75 13     LDA $1375,Y
//   $BF:F7CD  99 F1 0E     STA $0EF1,Y
//   $BF:F7D0  BB           TYX
//   $BF:F7D1  20 42 B1     JSR $B142
//   $BF:F7D4  20 75 B0     JSR $B075
//   $BF:F7D7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF7A9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF7A9_M0X0", 0xBFF7A9);

    KIT_BLOCK(0xBFF7A9, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF7A9, 0x0EF1))); // $BF:F7A9  LDA $0EF1,Y
    kit_dec_a16(cpu);                                                    // $BF:F7AC  DEC A
    if (kit_branch(cpu, 0xBFF7A9, !cpu->flag_n)) goto block_F7D1;        // $BF:F7AD  BPL $F7D1

    KIT_BLOCK(0xBFF7AF, kit_cycles(kW16, kW16, {0xB9, 0xD9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF7AF, 0x14F9))); // $BF:F7AF  LDA $14F9,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF7AF, 0x0BC1)));  // $BF:F7B2  CMP $0BC1,Y
    if (kit_branch(cpu, 0xBFF7AF, cpu->flag_n)) goto block_F7D1;         // $BF:F7B5  BMI $F7D1

    KIT_BLOCK(0xBFF7B7, kit_cycles(kW16, kW16, {0x99, 0xB9, 0x49, 0x1A, 0x99, 0x99, 0x99, 0xB9, 0x99, 0xBB}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:F7B7  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF7B7, 0x145D))); // $BF:F7BA  LDA $145D,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F7BD  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:F7C0  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F7C1  STA $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F7C4  STA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:F7C7  STA $0E89,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF7B7, 0x1375))); // $BF:F7CA  LDA $1375,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:F7CD  STA $0EF1,Y
    kit_tyx16(cpu);                                                      // $BF:F7D0  TYX

block_F7D1:
    KIT_BLOCK(0xBFF7D1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB142, 0xBFF7D1);                                 // $BF:F7D1  JSR $B142

    KIT_BLOCK(0xBFF7D4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFF7D4);                        // $BF:F7D4  JSR $B075

    KIT_BLOCK(0xBFF7D7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF7D7);                                                   // $BF:F7D7  RTS
}
