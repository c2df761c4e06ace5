// World-map type $14, the jumping hero: each frame its animation script
// (CODE_BCEF9A), the vertical step (CODE_80D0ED), the horizontal step
// (CODE_80D02F), then gravity: Y speed $0EF1,X minus $0180. While falling
// (speed negative) and below slot offset 4's y $0BC5 (unsigned) it lands:
// slot 4's Y speed $0EF5 = $F800, sound effect $26, its own type word
// cleared, then slot offset 2's script selector $1107 advances by 4 when
// slot 2 holds type $04 (tested after the clear), else the screen fades out
// ($051B = $0082).
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form; its calls
// push the kit's rule return addresses). The bytes below are reconstructed
// from the steps for the interpreter's runs; they fill the space up to
// CODE_80D02F exactly.
//
// precision: effect
//
//   $80:CFE7  22 9A EF BC  JSL $BC:EF9A
//   $80:CFEB  20 ED D0     JSR $D0ED
//   $80:CFEE  20 2F D0     JSR $D02F
//   $80:CFF1  BD F1 0E     LDA $0EF1,X
//   $80:CFF4  38           SEC
//   $80:CFF5  E9 80 01     SBC #$0180
//   $80:CFF8  9D F1 0E     STA $0EF1,X
//   $80:CFFB  10 2A        BPL $D027
//   $80:CFFD  BD C1 0B     LDA $0BC1,X
//   $80:D000  CD C5 0B     CMP $0BC5
//   $80:D003  B0 22        BCS $D027
//   $80:D005  A9 00 F8     LDA #$F800
//   $80:D008  8D F5 0E     STA $0EF5
//   $80:D00B  A9 26 00     LDA #$0026
//   $80:D00E  22 09 FB BF  JSL $BF:FB09
//   $80:D012  9E 45 0D     STZ $0D45,X
//   $80:D015  AD 47 0D     LDA $0D47
//   $80:D018  C9 04 00     CMP #$0004
//   $80:D01B  D0 0B        BNE $D028
//   $80:D01D  AD 07 11     LDA $1107
//   $80:D020  18           CLC
//   $80:D021  69 04 00     ADC #$0004
//   $80:D024  8D 07 11     STA $1107
//   $80:D027  60           RTS
//   $80:D028  A9 82 00     LDA #$0082
//   $80:D02B  8D 1B 05     STA $051B
//   $80:D02E  60           RTS
#include "recomp_labels.h"
#include "wram/fades.h"

namespace QVR1_OWSpr14_JumpingSimia_Main_ns {

KIT_EFFECT_BODY(jumping_hero) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BCEF9A);                                 // JSL $BC:EF9A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80D0ED);                                 // JSR $D0ED
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80D02F);                                 // JSR $D02F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0EF1)));     // LDA $0EF1,X
    kit_sec(cpu);
    kit_sbc16(cpu, 0x0180);                                           // SBC #$0180: gravity
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                    // STA $0EF1,X
    if (!cpu->flag_n) {                                               // BPL: still rising
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xCD, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0BC1)));     // LDA $0BC1,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC5)));              // CMP $0BC5
    if (cpu->flag_c) {                                                // BCS: not below slot 4
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x22}));
    kit_lda16(cpu, 0xF800);                                           // LDA #$F800
    kit_wr16(cpu, kit_abs(cpu, 0x0EF5), cpu->a);                      // STA $0EF5: push slot 4 down
    kit_lda16(cpu, 0x0026);                                           // LDA #$0026
    KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Far);                          // JSL $BF:FB09
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0xAD, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);                         // STZ $0D45,X: the slot is free
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0D47)));              // LDA $0D47
    kit_cmp16(cpu, 0x0004);                                           // CMP #$0004
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x8D, 0x60}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1107)));          // LDA $1107
        kit_clc(cpu);
        kit_adc16(cpu, 0x0004);                                       // ADC #$0004
        kit_wr16(cpu, kit_abs(cpu, 0x1107), cpu->a);                  // STA $1107
        KIT_RTS(at);
    }
    kit_charge_branch(cpu, at);                                       // BNE to the fade
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0082);                                           // LDA #$0082
    kit_wr16(cpu, kit_abs(cpu, wram::BrightnessFadeControl), cpu->a); // STA $051B: fade out
    KIT_RTS(at);
}

} // namespace QVR1_OWSpr14_JumpingSimia_Main_ns

int QVR1_OWSpr14_JumpingSimia_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_OWSpr14_JumpingSimia_Main_M0X0", 0x80CFE7,
                          QVR1_OWSpr14_JumpingSimia_Main_ns::jumping_hero);
}
