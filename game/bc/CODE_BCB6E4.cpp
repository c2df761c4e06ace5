// Hitbox corner overlay of the sprite in slot X: CurrentSpriteSlot = X,
// Sprite_ComputeHitbox, then the screen words dp $4C = left - camera x, $50 =
// right - camera x - 7, $4E = $0100 - upper - camera y, $52 = $0100 - lower -
// camera y - 7; eight overlapping word stores from $4C, $4E, $50, $4E, $4C,
// $52, $50, $52 build the (x, y) pairs at dp $54-$5B; four entries by
// CODE_BCB76F with the attribute bytes $30, $70, $B0 and $F0 at
// OamWritePointer, which ends 16 further on. RTS.
//
// At a full buffer no entry is written that would start at or past $0400: the
// overlay stops there and OamWritePointer and Y give the end of the entries
// written. Before each entry's call (mend oam_full_BCB6E4 at $BC:B754,
// $BC:B75A, $BC:B760 and $BC:B766, on to the STY at $BC:B76C), when Y, the
// next entry's address, stands at or past $0400, the overlay goes on at the
// pointer's store. The console's code has no such test (the listed bytes are
// its steps); the mend is the translation's (a deliberate departure),
// identical to the game whenever the buffer has room.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B6E4-$B76E the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B6E4  86 82        STX $82
//   $BC:B6E6  22 D5 A4 BB  JSL $BB:A4D5
//   $BC:B6EA  A5 A6        LDA $A6
//   $BC:B6EC  38           SEC
//   $BC:B6ED  ED 8B 08     SBC $088B
//   $BC:B6F0  85 4C        STA $4C
//   $BC:B6F2  A5 AA        LDA $AA
//   $BC:B6F4  38           SEC
//   $BC:B6F5  ED 8B 08     SBC $088B
//   $BC:B6F8  38           SEC
//   $BC:B6F9  E9 07 00     SBC #$0007
//   $BC:B6FC  85 50        STA $50
//   $BC:B6FE  A9 00 01     LDA #$0100
//   $BC:B701  38           SEC
//   $BC:B702  E5 A8        SBC $A8
//   $BC:B704  38           SEC
//   $BC:B705  ED 95 08     SBC $0895
//   $BC:B708  85 4E        STA $4E
//   $BC:B70A  A9 00 01     LDA #$0100
//   $BC:B70D  38           SEC
//   $BC:B70E  E5 AC        SBC $AC
//   $BC:B710  38           SEC
//   $BC:B711  ED 95 08     SBC $0895
//   $BC:B714  38           SEC
//   $BC:B715  E9 07 00     SBC #$0007
//   $BC:B718  85 52        STA $52
//   $BC:B71A  A2 54 00     LDX #$0054
//   $BC:B71D  A0 4C 00     LDY #$004C
//   $BC:B720  B9 00 00     LDA $0000,Y
//   $BC:B723  95 00        STA $00,X
//   $BC:B725  E8           INX
//   $BC:B726  B9 02 00     LDA $0002,Y
//   $BC:B729  95 00        STA $00,X
//   $BC:B72B  E8           INX
//   $BC:B72C  B9 04 00     LDA $0004,Y
//   $BC:B72F  95 00        STA $00,X
//   $BC:B731  E8           INX
//   $BC:B732  B9 02 00     LDA $0002,Y
//   $BC:B735  95 00        STA $00,X
//   $BC:B737  E8           INX
//   $BC:B738  B9 00 00     LDA $0000,Y
//   $BC:B73B  95 00        STA $00,X
//   $BC:B73D  E8           INX
//   $BC:B73E  B9 06 00     LDA $0006,Y
//   $BC:B741  95 00        STA $00,X
//   $BC:B743  E8           INX
//   $BC:B744  B9 04 00     LDA $0004,Y
//   $BC:B747  95 00        STA $00,X
//   $BC:B749  E8           INX
//   $BC:B74A  B9 06 00     LDA $0006,Y
//   $BC:B74D  95 00        STA $00,X
//   $BC:B74F  A4 8E        LDY $8E
//   $BC:B751  A2 54 00     LDX #$0054
//   $BC:B754  A9 00 30     LDA #$3000  // mend oam_full_BCB6E4 $B76C
//   $BC:B757  20 6F B7     JSR $B76F
//   $BC:B75A  A9 00 70     LDA #$7000  // mend oam_full_BCB6E4 $B76C
//   $BC:B75D  20 6F B7     JSR $B76F
//   $BC:B760  A9 00 B0     LDA #$B000  // mend oam_full_BCB6E4 $B76C
//   $BC:B763  20 6F B7     JSR $B76F
//   $BC:B766  A9 00 F0     LDA #$F000  // mend oam_full_BCB6E4 $B76C
//   $BC:B769  20 6F B7     JSR $B76F
//   $BC:B76C  84 8E        STY $8E
//   $BC:B76E  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// The OAM entry address in Y stands at or past the buffer's end ($0400).
GAME_MEND(oam_full_BCB6E4) { return cpu->y >= 0x0400; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB6E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB6E4_M0X0", 0xBCB6E4);

    KIT_BLOCK(0xBCB6E4, kit_cycles(kW16, kW16, {0x86, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB6E4, 0x82), cpu->x);                // $BC:B6E4  STX $82
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBCB6E6);                        // $BC:B6E6  JSL $BB:A4D5

    KIT_BLOCK(0xBCB6EA, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xED, 0x85, 0xA5, 0x38, 0xED, 0x38, 0xE9, 0x85, 0xA9, 0x38, 0xE5, 0x38, 0xED, 0x85, 0xA9, 0x38, 0xE5, 0x38, 0xED, 0x38, 0xE9, 0x85, 0xA2, 0xA0, 0xB9, 0x95, 0xE8, 0xB9, 0x95, 0xE8, 0xB9, 0x95, 0xE8, 0xB9, 0x95, 0xE8, 0xB9, 0x95, 0xE8, 0xB9, 0x95, 0xE8, 0xB9, 0x95, 0xE8, 0xB9, 0x95, 0xA4, 0xA2}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB6EA, 0xA6))); // $BC:B6EA  LDA $A6
    kit_sec(cpu);                                                        // $BC:B6EC  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $BC:B6ED  SBC $088B
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB6EA, 0x4C), cpu->a);                // $BC:B6F0  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB6EA, 0xAA))); // $BC:B6F2  LDA $AA
    kit_sec(cpu);                                                        // $BC:B6F4  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $BC:B6F5  SBC $088B
    kit_sec(cpu);                                                        // $BC:B6F8  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0007);                                    // $BC:B6F9  SBC #$0007
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB6EA, 0x50), cpu->a);                // $BC:B6FC  STA $50
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $BC:B6FE  LDA #$0100
    kit_sec(cpu);                                                        // $BC:B701  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB6EA, 0xA8))); // $BC:B702  SBC $A8
    kit_sec(cpu);                                                        // $BC:B704  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BC:B705  SBC $0895
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB6EA, 0x4E), cpu->a);                // $BC:B708  STA $4E
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $BC:B70A  LDA #$0100
    kit_sec(cpu);                                                        // $BC:B70D  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB6EA, 0xAC))); // $BC:B70E  SBC $AC
    kit_sec(cpu);                                                        // $BC:B710  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BC:B711  SBC $0895
    kit_sec(cpu);                                                        // $BC:B714  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0007);                             // $BC:B715  SBC #$0007
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB6EA, 0x52), cpu->a);                // $BC:B718  STA $52
    kit_ldx16<kNoFlags>(cpu, 0x0054);                                    // $BC:B71A  LDX #$0054
    kit_ldy16<kNoFlags>(cpu, 0x004C);                                    // $BC:B71D  LDY #$004C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB6EA, 0x0000))); // $BC:B720  LDA $0000,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBCB6EA, 0x00), cpu->a);              // $BC:B723  STA $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B725  INX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB6EA, 0x0002))); // $BC:B726  LDA $0002,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBCB6EA, 0x00), cpu->a);              // $BC:B729  STA $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B72B  INX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB6EA, 0x0004))); // $BC:B72C  LDA $0004,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBCB6EA, 0x00), cpu->a);              // $BC:B72F  STA $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B731  INX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB6EA, 0x0002))); // $BC:B732  LDA $0002,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBCB6EA, 0x00), cpu->a);              // $BC:B735  STA $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B737  INX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB6EA, 0x0000))); // $BC:B738  LDA $0000,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBCB6EA, 0x00), cpu->a);              // $BC:B73B  STA $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B73D  INX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB6EA, 0x0006))); // $BC:B73E  LDA $0006,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBCB6EA, 0x00), cpu->a);              // $BC:B741  STA $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B743  INX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB6EA, 0x0004))); // $BC:B744  LDA $0004,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBCB6EA, 0x00), cpu->a);              // $BC:B747  STA $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B749  INX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB6EA, 0x0006))); // $BC:B74A  LDA $0006,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBCB6EA, 0x00), cpu->a);              // $BC:B74D  STA $00,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB6EA, 0x8E))); // $BC:B74F  LDY $8E
    kit_ldx16(cpu, 0x0054);                                              // $BC:B751  LDX #$0054
    if (mend::oam_full_BCB6E4(cpu)) goto block_B76C;                     // mend oam_full_BCB6E4
    kit_charge(cpu, 0xBCB6EA, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x3000);                                              // $BC:B754  LDA #$3000
    KIT_JSR(lbl::CODE_BCB76F, 0xBCB757);                                 // $BC:B757  JSR $B76F

    if (mend::oam_full_BCB6E4(cpu)) goto block_B76C;                     // mend oam_full_BCB6E4
    KIT_BLOCK(0xBCB75A, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7000);                                              // $BC:B75A  LDA #$7000
    KIT_JSR(lbl::CODE_BCB76F, 0xBCB75D);                                 // $BC:B75D  JSR $B76F

    if (mend::oam_full_BCB6E4(cpu)) goto block_B76C;                     // mend oam_full_BCB6E4
    KIT_BLOCK(0xBCB760, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0xB000);                                              // $BC:B760  LDA #$B000
    KIT_JSR(lbl::CODE_BCB76F, 0xBCB763);                                 // $BC:B763  JSR $B76F

    if (mend::oam_full_BCB6E4(cpu)) goto block_B76C;                     // mend oam_full_BCB6E4
    KIT_BLOCK(0xBCB766, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0xF000);                                              // $BC:B766  LDA #$F000
    KIT_JSR(lbl::CODE_BCB76F, 0xBCB769);                                 // $BC:B769  JSR $B76F

block_B76C:
    KIT_BLOCK(0xBCB76C, kit_cycles(kW16, kW16, {0x84, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB76C, 0x8E), cpu->y);                // $BC:B76C  STY $8E
    KIT_RTS(0xBCB76E);                                                   // $BC:B76E  RTS
}
