// Sends the ridden sprite (slot in X) off from the current hero: the hero
// and the sprite exchange their palette bits (9-11 of $0C69; every other
// attribute bit of both stays), the sprite's X speed and X target speed
// become $0600 ($FA00 when its horizontal-flip bit 14 is set), it takes the
// hero's Y speed, x and y, and the per-slot words $0B8D become $E4 (hero)
// and $EC (sprite). The hero's attribute word is kept in dp $76 meanwhile.
// Leaves Y = the hero's slot, X unchanged, A = $00EC and the carry as it
// was.
//
// Bytes reconstructed from the routine's steps. The block address $A33F
// fixes the length of the first block: the hero's attribute word is read
// again for both exclusive ORs, and the bit-14 test is a 16-bit BIT (V),
// which leaves the carry alone. The last block's length is not fixed by
// the steps (the next label is at $A38F); the bytes from $A376 to it are
// left unlisted.
//
// free bytes: $BF:A321 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A326 $BF:A35B $76 direct page, not absolute $0076 (shortest)
//
// stated at: $BF:A33F block
// stated at: $BF:A343 block
//
// precision: reconstructed
//
//   $BF:A321  A4 82        LDY $82
//   $BF:A323  B9 69 0C     LDA $0C69,Y
//   $BF:A326  85 76        STA $76
//   $BF:A328  BD 69 0C     LDA $0C69,X
//   $BF:A32B  59 69 0C     EOR $0C69,Y
//   $BF:A32E  29 00 0E     AND #$0E00
//   $BF:A331  59 69 0C     EOR $0C69,Y
//   $BF:A334  99 69 0C     STA $0C69,Y
//   $BF:A337  A9 00 06     LDA #$0600
//   $BF:A33A  3C 69 0C     BIT $0C69,X
//   $BF:A33D  50 04        BVC $A343
//   $BF:A33F  49 FF FF     EOR #$FFFF
//   $BF:A342  1A           INC A
//   $BF:A343  9D 89 0E     STA $0E89,X
//   $BF:A346  9D 25 0F     STA $0F25,X
//   $BF:A349  B9 F1 0E     LDA $0EF1,Y
//   $BF:A34C  9D F1 0E     STA $0EF1,X
//   $BF:A34F  B9 19 0B     LDA $0B19,Y
//   $BF:A352  9D 19 0B     STA $0B19,X
//   $BF:A355  B9 C1 0B     LDA $0BC1,Y
//   $BF:A358  9D C1 0B     STA $0BC1,X
//   $BF:A35B  A5 76        LDA $76
//   $BF:A35D  5D 69 0C     EOR $0C69,X
//   $BF:A360  29 00 0E     AND #$0E00
//   $BF:A363  5D 69 0C     EOR $0C69,X
//   $BF:A366  9D 69 0C     STA $0C69,X
//   $BF:A369  A9 E4 00     LDA #$00E4
//   $BF:A36C  99 8D 0B     STA $0B8D,Y
//   $BF:A36F  A9 EC 00     LDA #$00EC
//   $BF:A372  9D 8D 0B     STA $0B8D,X
//   $BF:A375  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA321_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA321_M0X0", 0xBFA321);

    KIT_BLOCK(0xBFA321, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x85, 0xBD, 0x59, 0x29, 0x59, 0x99, 0xA9, 0x3C, 0x50}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA321, 0x82))); // $BF:A321  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA321, 0x0C69))); // $BF:A323  LDA $0C69,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFA321, 0x76), cpu->a);                // $BF:A326  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA321, 0x0C69))); // $BF:A328  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA321, 0x0C69))); // $BF:A32B  EOR $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $BF:A32E  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA321, 0x0C69))); // $BF:A331  EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $BF:A334  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BF:A337  LDA #$0600
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA321, 0x0C69))); // $BF:A33A  BIT $0C69,X
    if (kit_branch(cpu, 0xBFA321, !cpu->flag_v)) goto block_A343;        // $BF:A33D  BVC $A343

    KIT_BLOCK(0xBFA33F, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A33F  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A342  INC A

block_A343:
    KIT_BLOCK(0xBFA343, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xA5, 0x5D, 0x29, 0x5D, 0x9D, 0xA9, 0x99, 0xA9, 0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:A343  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:A346  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA343, 0x0EF1))); // $BF:A349  LDA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:A34C  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA343, 0x0B19))); // $BF:A34F  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:A352  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA343, 0x0BC1))); // $BF:A355  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:A358  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA343, 0x76))); // $BF:A35B  LDA $76
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA343, 0x0C69))); // $BF:A35D  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $BF:A360  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA343, 0x0C69))); // $BF:A363  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:A366  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, 0x00E4);                                    // $BF:A369  LDA #$00E4
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $BF:A36C  STA $0B8D,Y
    kit_lda16(cpu, 0x00EC);                                              // $BF:A36F  LDA #$00EC
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:A372  STA $0B8D,X
    KIT_RTS(0xBFA375);                                                   // $BF:A375  RTS
}
