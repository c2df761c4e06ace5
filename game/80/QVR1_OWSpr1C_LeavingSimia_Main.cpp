// World-map type $1C, the leaving hero: CurrentSpriteSlot = X; its animation
// script (CODE_BCEF9A); the X speed eased toward its target by rate index 0
// (CODE_BFB21B, A = 0); then the horizontal 8.8 move CODE_BFAF97. In slot
// offset 0 with a non-negative x the figure moves once, and when that move
// turns x negative it starts the fade-out ($051B = $0082) and moves a second
// time. Last, the animation timer $10D1,X gains (-speed) << 6 and the carry of
// that addition goes into the script position $116D,X.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form; its calls
// push the kit's rule return addresses). The bytes below are reconstructed
// from the steps for the interpreter's runs; they fill the space up to the
// next label exactly.
//
// precision: effect
//
//   $80:CF6D  86 82        STX $82
//   $80:CF6F  22 9A EF BC  JSL $BC:EF9A
//   $80:CF73  A9 00 00     LDA #$0000
//   $80:CF76  22 1B B2 BF  JSL $BF:B21B
//   $80:CF7A  A6 82        LDX $82
//   $80:CF7C  D0 14        BNE $CF92
//   $80:CF7E  BD 19 0B     LDA $0B19,X
//   $80:CF81  30 0F        BMI $CF92
//   $80:CF83  22 97 AF BF  JSL $BF:AF97
//   $80:CF87  BD 19 0B     LDA $0B19,X
//   $80:CF8A  10 0A        BPL $CF96
//   $80:CF8C  A9 82 00     LDA #$0082
//   $80:CF8F  8D 1B 05     STA $051B
//   $80:CF92  22 97 AF BF  JSL $BF:AF97
//   $80:CF96  A6 82        LDX $82
//   $80:CF98  BD 89 0E     LDA $0E89,X
//   $80:CF9B  49 FF FF     EOR #$FFFF
//   $80:CF9E  1A           INC A
//   $80:CF9F  0A           ASL A
//   $80:CFA0  0A           ASL A
//   $80:CFA1  0A           ASL A
//   $80:CFA2  0A           ASL A
//   $80:CFA3  0A           ASL A
//   $80:CFA4  0A           ASL A
//   $80:CFA5  18           CLC
//   $80:CFA6  7D D1 10     ADC $10D1,X
//   $80:CFA9  9D D1 10     STA $10D1,X
//   $80:CFAC  A9 00 00     LDA #$0000
//   $80:CFAF  7D 6D 11     ADC $116D,X
//   $80:CFB2  9D 6D 11     STA $116D,X
//   $80:CFB5  60           RTS
#include "recomp_labels.h"
#include "wram/fades.h"
#include "wram/shared.h"

namespace QVR1_OWSpr1C_LeavingSimia_Main_ns {

using namespace wram;

KIT_EFFECT_BODY(leaving_hero) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x86, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->x);      // STX $82
    KIT_EFFECT_JSL(lbl::CODE_BCEF9A);                                 // JSL $BC:EF9A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);                                           // LDA #$0000: rate index 0
    KIT_EFFECT_JSL(lbl::CODE_BFB21B);                                 // JSL $BF:B21B
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDX $82
    bool second_move = true;
    if (cpu->flag_z) {                                                // slot offset 0
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x30}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0B19)));  // LDA $0B19,X
        if (!cpu->flag_n) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
            KIT_EFFECT_JSL(lbl::CODE_BFAF97);                         // JSL $BF:AF97
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x10}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0B19))); // LDA $0B19,X
            if (!cpu->flag_n) {
                kit_charge_branch(cpu, at);                           // BPL: still on screen
                second_move = false;
            } else {
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
                kit_lda16(cpu, 0x0082);                               // LDA #$0082
                kit_wr16(cpu, kit_abs(cpu, BrightnessFadeControl), cpu->a); // STA $051B: fade out
            }
        } else {
            kit_charge_branch(cpu, at);                               // BMI
        }
    } else {
        kit_charge_branch(cpu, at);                                   // BNE
    }
    if (second_move) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
        KIT_EFFECT_JSL(lbl::CODE_BFAF97);                             // JSL $BF:AF97
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x49, 0x1A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0E89)));     // LDA $0E89,X
    kit_eor16(cpu, 0xFFFF);                                           // EOR #$FFFF
    kit_inc_a16(cpu);                                                 // INC A
    for (int i = 0; i < 6; ++i) kit_asl_a16(cpu);                     // ASL A x 6
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xA9, 0x7D, 0x9D, 0x60}));
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x10D1)));     // ADC $10D1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), cpu->a);                    // STA $10D1,X
    kit_lda16(cpu, 0x0000);                                           // LDA #$0000
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x116D)));     // ADC $116D,X: the carry
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                    // STA $116D,X
    KIT_RTS(at);
}

} // namespace QVR1_OWSpr1C_LeavingSimia_Main_ns

int QVR1_OWSpr1C_LeavingSimia_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_OWSpr1C_LeavingSimia_Main_M0X0", 0x80CF6D,
                          QVR1_OWSpr1C_LeavingSimia_Main_ns::leaving_hero);
}
