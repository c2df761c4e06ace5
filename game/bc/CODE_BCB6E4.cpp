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
// written. The console's code has no such test (the listed bytes are its
// steps); the body adds it.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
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
//   $BC:B754  A9 00 30     LDA #$3000
//   $BC:B757  20 6F B7     JSR $B76F
//   $BC:B75A  A9 00 70     LDA #$7000
//   $BC:B75D  20 6F B7     JSR $B76F
//   $BC:B760  A9 00 B0     LDA #$B000
//   $BC:B763  20 6F B7     JSR $B76F
//   $BC:B766  A9 00 F0     LDA #$F000
//   $BC:B769  20 6F B7     JSR $B76F
//   $BC:B76C  84 8E        STY $8E
//   $BC:B76E  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB6E4_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x86)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x82), cpu->x);  // STX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Sprite_ComputeHitbox);  // JSL $BB:A4D5
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0xA6)));  // LDA $A6
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // SBC $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x4C), cpu->a);  // STA $4C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0xAA)));  // LDA $AA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // SBC $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0007);  // SBC #$0007
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x50), cpu->a);  // STA $50
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0100);  // LDA #$0100
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE5)); kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0xA8)));  // SBC $A8
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));  // SBC $0895
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x4E), cpu->a);  // STA $4E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0100);  // LDA #$0100
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE5)); kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0xAC)));  // SBC $AC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));  // SBC $0895
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0007);  // SBC #$0007
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x52), cpu->a);  // STA $52
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA2)); kit_ldx16(cpu, 0x0054);  // LDX #$0054
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA0)); kit_ldy16(cpu, 0x004C);  // LDY #$004C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0000)));  // LDA $0000,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x95)); kit_wr16(cpu, kit_dp_x_c(cpu, e, 0x00), cpu->a);  // STA $00,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0002)));  // LDA $0002,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x95)); kit_wr16(cpu, kit_dp_x_c(cpu, e, 0x00), cpu->a);  // STA $00,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0004)));  // LDA $0004,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x95)); kit_wr16(cpu, kit_dp_x_c(cpu, e, 0x00), cpu->a);  // STA $00,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0002)));  // LDA $0002,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x95)); kit_wr16(cpu, kit_dp_x_c(cpu, e, 0x00), cpu->a);  // STA $00,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0000)));  // LDA $0000,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x95)); kit_wr16(cpu, kit_dp_x_c(cpu, e, 0x00), cpu->a);  // STA $00,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0006)));  // LDA $0006,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x95)); kit_wr16(cpu, kit_dp_x_c(cpu, e, 0x00), cpu->a);  // STA $00,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0004)));  // LDA $0004,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x95)); kit_wr16(cpu, kit_dp_x_c(cpu, e, 0x00), cpu->a);  // STA $00,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0006)));  // LDA $0006,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x95)); kit_wr16(cpu, kit_dp_x_c(cpu, e, 0x00), cpu->a);  // STA $00,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA4)); kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x8E)));  // LDY $8E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA2)); kit_ldx16(cpu, 0x0054);  // LDX #$0054
    if (cpu->y >= 0x0400) goto L_store;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x3000);  // LDA #$3000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB76F);  // JSR $B76F
    if (cpu->y >= 0x0400) goto L_store;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x7000);  // LDA #$7000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB76F);  // JSR $B76F
    if (cpu->y >= 0x0400) goto L_store;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0xB000);  // LDA #$B000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB76F);  // JSR $B76F
    if (cpu->y >= 0x0400) goto L_store;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0xF000);  // LDA #$F000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB76F);  // JSR $B76F
L_store:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x84)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x8E), cpu->y);  // STY $8E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB6E4_ns

int CODE_BCB6E4_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB6E4_M0X0", 0xBCB6E4, CODE_BCB6E4_ns::body); }
