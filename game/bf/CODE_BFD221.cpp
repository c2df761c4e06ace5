// Rolling motion step of the keg (the state that carries a hero): the Y
// speed is pushed; when ($12A5,X AND $0101) is $0100 (it left the ground in
// the frame before) the Y speed is cleared; then $FFB0 is added, a fall
// below $F800 floored at $F800; the X speed approaches its target at rate
// index 2 (CODE_BFB191); the flags are aged, terrain collision B, the slope
// push and the animation tick run; the saved speed goes to DP $76. Without
// a landing (CODE_BFD357): carry clear. On a landing the bounce of
// CODE_BFD1EA: half the negated saved speed when it is $0100 or more, the
// impact sound, carry set; a slower landing ends in CODE_BFD210. X = the
// slot on return.
//
// Described by its steps without block addresses: it yields
// only at its entry, and its calls push the kit's rule return address.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D221  A6 82        LDX $82
//   $BF:D223  BD F1 0E     LDA $0EF1,X
//   $BF:D226  48           PHA
//   $BF:D227  BD A5 12     LDA $12A5,X
//   $BF:D22A  29 01 01     AND #$0101
//   $BF:D22D  C9 00 01     CMP #$0100
//   $BF:D230  D0 03        BNE $D235
//   $BF:D232  9E F1 0E     STZ $0EF1,X
//   $BF:D235  A6 82        LDX $82
//   $BF:D237  A9 B0 FF     LDA #$FFB0
//   $BF:D23A  18           CLC
//   $BF:D23B  7D F1 0E     ADC $0EF1,X
//   $BF:D23E  10 08        BPL $D248
//   $BF:D240  C9 00 F8     CMP #$F800
//   $BF:D243  B0 03        BCS $D248
//   $BF:D245  A9 00 F8     LDA #$F800
//   $BF:D248  9D F1 0E     STA $0EF1,X
//   $BF:D24B  A9 02 00     LDA #$0002
//   $BF:D24E  A4 82        LDY $82
//   $BF:D250  22 91 B1 BF  JSL $BF:B191
//   $BF:D254  20 9A A8     JSR $A89A
//   $BF:D257  20 7F FB     JSR $FB7F
//   $BF:D25A  20 75 A5     JSR $A575
//   $BF:D25D  22 E1 80 BE  JSL $BE:80E1
//   $BF:D261  68           PLA
//   $BF:D262  85 76        STA $76
//   $BF:D264  20 57 D3     JSR $D357
//   $BF:D267  90 14        BCC $D27D
//   $BF:D269  A5 76        LDA $76
//   $BF:D26B  49 FF FF     EOR #$FFFF
//   $BF:D26E  1A           INC A
//   $BF:D26F  C9 00 01     CMP #$0100
//   $BF:D272  30 9C        BMI $D210
//   $BF:D274  4A           LSR A
//   $BF:D275  9D F1 0E     STA $0EF1,X
//   $BF:D278  20 12 D2     JSR $D212
//   $BF:D27B  38           SEC
//   $BF:D27C  60           RTS
//   $BF:D27D  18           CLC
//   $BF:D27E  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BFD221_ns {

KIT_EFFECT_BODY(rolling_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0xBD, 0x29, 0xC9, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0EF1)));             // LDA $0EF1,X
    kit_pha16(cpu);                                                            // PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x12A5)));             // LDA $12A5,X
    kit_and16(cpu, 0x0101);                                                    // AND #$0101
    kit_cmp16(cpu, 0x0100);                                                    // CMP #$0100
    if (cpu->flag_z) {                                                         // BNE not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E}));
        kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                             // STZ $0EF1,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, 0xFFB0);                                                    // LDA #$FFB0
    kit_clc(cpu);                                                              // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0EF1)));             // ADC $0EF1,X
    if (cpu->flag_n) {                                                         // BPL not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
        kit_cmp16(cpu, 0xF800);                                                // CMP #$F800
        if (!cpu->flag_c) {                                                    // BCS not taken
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
            kit_lda16(cpu, 0xF800);                                            // LDA #$F800
        } else {
            kit_charge_branch(cpu, at);
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0xA4, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                            // STA $0EF1,X
    kit_lda16(cpu, 0x0002);                                                    // LDA #$0002
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDY $82
    KIT_EFFECT_JSL(lbl::CODE_BFB191);                                          // JSL $BF:B191
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x20, 0x20, 0x22}));
    KIT_EFFECT_JSR(lbl::Sprite_CycleCollisionFlags);                           // JSR $A89A
    KIT_EFFECT_JSR(lbl::Sprite_TerrainCollisionB);                             // JSR $FB7F
    KIT_EFFECT_JSR(lbl::CODE_BFA575);                                          // JSR $A575
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                         // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x68, 0x85, 0x20, 0x90}));
    kit_pla16(cpu);                                                             // PLA
    kit_wr16(cpu, kit_dp_c(cpu, at, wram::ScratchPosition), cpu->a);           // STA $76
    KIT_EFFECT_JSR(lbl::CODE_BFD357);                                          // JSR $D357
    if (!cpu->flag_c) {                                                        // BCC $D27D
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
        kit_clc(cpu);          // CLC
        KIT_RTS(0xBFD27E);     // RTS
    }
    // The landing bounce.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A, 0xC9, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::ScratchPosition)));   // LDA $76
    kit_eor16(cpu, 0xFFFF);                                                    // EOR #$FFFF
    kit_inc_a16(cpu);                                                          // INC A
    kit_cmp16(cpu, 0x0100);                                                    // CMP #$0100
    if (cpu->flag_n) {                                                         // BMI $D210
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BFD210, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0x9D, 0x20}));
    kit_lsr_a16(cpu);                                                          // LSR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                            // STA $0EF1,X
    KIT_EFFECT_JSR(lbl::CODE_BFD212);                                          // JSR $D212
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu); // SEC
    KIT_RTS(at);  // RTS
}

} // namespace CODE_BFD221_ns

int CODE_BFD221_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD221_M0X0", 0xBFD221, CODE_BFD221_ns::rolling_step);
}
