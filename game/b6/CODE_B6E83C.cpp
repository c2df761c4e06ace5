// Step-script boss, step script: the controller's step countdown $1341 goes
// down; at 0 or below the step record at $B6:EB45 + the controller's $116D
// (16-bit sum, pointer in dp $4C-$4E with bank $B6, controller in dp $50) is
// applied: pairs of a field address F and a value V, V stored at $00:(F +
// controller) until a zero word, then the word after it becomes $116D. Every
// frame the controller's $130D becomes the boss's sub-state. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form); each pass
// of the pair loop starts a pass block at the label, so a frame abort ends
// a record without an ending word. The bytes below are reconstructed from
// the steps for the interpreter's runs; they reach CODE_B6E87E exactly.
//
// precision: effect
//
//   $B6:E83C  BE ED 0D     LDX $0DED,Y
//   $B6:E83F  DE 41 13     DEC $1341,X
//   $B6:E842  F0 02        BEQ $E846
//   $B6:E844  10 31        BPL $E877
//   $B6:E846  86 50        STX $50
//   $B6:E848  BD 6D 11     LDA $116D,X
//   $B6:E84B  18           CLC
//   $B6:E84C  69 45 EB     ADC #$EB45
//   $B6:E84F  85 4C        STA $4C
//   $B6:E851  A9 B6 00     LDA #$00B6
//   $B6:E854  85 4E        STA $4E
//   $B6:E856  A7 4C        LDA [$4C]
//   $B6:E858  F0 12        BEQ $E86C
//   $B6:E85A  E6 4C        INC $4C
//   $B6:E85C  E6 4C        INC $4C
//   $B6:E85E  18           CLC
//   $B6:E85F  65 50        ADC $50
//   $B6:E861  AA           TAX
//   $B6:E862  A7 4C        LDA [$4C]
//   $B6:E864  95 00        STA $00,X
//   $B6:E866  E6 4C        INC $4C
//   $B6:E868  E6 4C        INC $4C
//   $B6:E86A  80 EA        BRA $E856
//   $B6:E86C  E6 4C        INC $4C
//   $B6:E86E  E6 4C        INC $4C
//   $B6:E870  A7 4C        LDA [$4C]
//   $B6:E872  A6 50        LDX $50
//   $B6:E874  9D 6D 11     STA $116D,X
//   $B6:E877  BD 0D 13     LDA $130D,X
//   $B6:E87A  99 2D 15     STA $152D,Y
//   $B6:E87D  6B           RTL
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E83C_ns {

using namespace boss_iii;

inline constexpr uint16_t kSlotSave = kPtr + 4; // dp $50: the controller slot

// The pair loop's test (LDA [$4C]; BEQ) starts each pass; the rest of a pass
// (INC $4C x 2; CLC; ADC $50; TAX; LDA [$4C]; STA $00,X; INC $4C x 2; BRA).
inline constexpr int kTest = kit_cycles(kW16, kW16, {0xA7, 0xF0});
inline constexpr int kPair = kit_cycles(kW16, kW16, {0xE6, 0xE6, 0x18, 0x65, 0xAA, 0xA7, 0x95, 0xE6, 0xE6, 0x80});

KIT_EFFECT_BODY(step_script) {
    const uint32_t e = kf_.entry_addr;
    ldx_y(cpu, e, kCtrl);
    dec_x(cpu, e, kW1341);
    bool apply = branch(cpu, e, cpu->flag_z);
    if (!apply) apply = !branch(cpu, e, !cpu->flag_n);
    if (apply) {
        stx_dp(cpu, e, kSlotSave);
        lda_x(cpu, e, kW116D);
        clc(cpu, e);
        adc_imm(cpu, e, 0xEB45);
        sta_dp(cpu, e, kPtr);
        lda_imm(cpu, e, 0x00B6);
        sta_dp(cpu, e, kPtr + 2);
        for (;;) {
            KIT_BLOCK(kf_.entry_addr, kTest);
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_c(cpu, e, kPtr))); // LDA [$4C]
            if (cpu->flag_z) {                                                // BEQ: the ending word
                kit_charge_branch(cpu, e);
                break;
            }
            kit_charge(cpu, e, kPair);
            kit_inc16(cpu, kit_dp_c(cpu, e, kPtr));
            kit_inc16(cpu, kit_dp_c(cpu, e, kPtr));
            kit_clc(cpu);
            kit_adc16(cpu, rd_dp(cpu, e, kSlotSave));
            kit_tax16(cpu);
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_c(cpu, e, kPtr)));
            kit_wr16(cpu, kit_dp_x_c(cpu, e, 0x00), cpu->a); // STA $00,X: $00:(F + controller)
            kit_inc16(cpu, kit_dp_c(cpu, e, kPtr));
            kit_inc16(cpu, kit_dp_c(cpu, e, kPtr));
            kit_charge_branch(cpu, e); // BRA: always taken
        }
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xE6, 0xE6, 0xA7, 0xA6, 0x9D}));
        kit_inc16(cpu, kit_dp_c(cpu, e, kPtr));
        kit_inc16(cpu, kit_dp_c(cpu, e, kPtr));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_c(cpu, e, kPtr)));
        kit_ldx16(cpu, rd_dp(cpu, e, kSlotSave));
        kit_wr16(cpu, kit_abs_x(cpu, kW116D), cpu->a);
    }
    lda_x(cpu, e, kW130D);
    sta_y(cpu, e, kSubState);
    B3_RTL();
}

} // namespace CODE_B6E83C_ns

int CODE_B6E83C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E83C_M0X0", 0xB6E83C, CODE_B6E83C_ns::step_script);
}
