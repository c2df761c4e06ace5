// Vertical placement of a collected item's sprite (A = the y-offset table
// word, only its low byte used; Y = SpawnedSpriteSlot): the screen y v = the
// offset + dp $58 (the element's y) - dp $4C (camera y). When v is not
// negative: $0BC1 = v with its bytes exchanged, $13E9 = -($0BC1 >> 5).
// Otherwise the slot is freed ($0D45 = 0) and the item counted at once
// (CODE_BFD8DA with 1). Both paths set HudCounterTimer ($052F) to 60 and queue
// sound 33. The collection steps call it with 8-bit index registers, which
// runs these bytes in the interpreter. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range, and the three calls sit
// at the addresses the description gives ($B8:BCB9, $B8:BCCC, $B8:BCD3).
//
// precision: effect
//
//   $B8:BC94  18           CLC
//   $B8:BC95  29 FF 00     AND #$00FF
//   $B8:BC98  65 58        ADC $58
//   $B8:BC9A  38           SEC
//   $B8:BC9B  E5 4C        SBC $4C
//   $B8:BC9D  30 1F        BMI $BCBE
//   $B8:BC9F  EB           XBA
//   $B8:BCA0  BB           TYX
//   $B8:BCA1  9D C1 0B     STA $0BC1,X
//   $B8:BCA4  4A           LSR A
//   $B8:BCA5  4A           LSR A
//   $B8:BCA6  4A           LSR A
//   $B8:BCA7  4A           LSR A
//   $B8:BCA8  4A           LSR A
//   $B8:BCA9  49 FF FF     EOR #$FFFF
//   $B8:BCAC  1A           INC A
//   $B8:BCAD  9D E9 13     STA $13E9,X
//   $B8:BCB0  A9 3C 00     LDA #$003C
//   $B8:BCB3  8D 2F 05     STA $052F
//   $B8:BCB6  A9 21 00     LDA #$0021
//   $B8:BCB9  22 09 FB BF  JSL $BF:FB09
//   $B8:BCBD  60           RTS
//   $B8:BCBE  A9 3C 00     LDA #$003C
//   $B8:BCC1  8D 2F 05     STA $052F
//   $B8:BCC4  A6 86        LDX $86
//   $B8:BCC6  9E 45 0D     STZ $0D45,X
//   $B8:BCC9  A9 01 00     LDA #$0001
//   $B8:BCCC  22 DA D8 BF  JSL $BF:D8DA
//   $B8:BCD0  A9 21 00     LDA #$0021
//   $B8:BCD3  22 09 FB BF  JSL $BF:FB09
//   $B8:BCD7  60           RTS
#include "recomp_labels.h"

namespace CODE_B8BC94_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x00FF);  // AND #$00FF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x65)); kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x58)));  // ADC $58
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE5)); kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x4C)));  // SBC $4C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_count;  // BMI $BCBE
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xEB)); kit_xba(cpu);  // XBA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBB)); kit_tyx16(cpu);  // TYX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);  // STA $0BC1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x49)); kit_eor16(cpu, 0xFFFF);  // EOR #$FFFF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x1A)); kit_inc_a16(cpu);  // INC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);  // STA $13E9,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x003C);  // LDA #$003C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a);  // STA $052F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0021);  // LDA #$0021
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB8BCB9);  // JSL $BF:FB09
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_count:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x003C);  // LDA #$003C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a);  // STA $052F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x86)));  // LDX $86
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);  // STZ $0D45,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0001);  // LDA #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_JSL(lbl::CODE_BFD8DA, 0xB8BCCC);  // JSL $BF:D8DA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0021);  // LDA #$0021
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB8BCD3);  // JSL $BF:FB09
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_B8BC94_ns

int CODE_B8BC94_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B8BC94_M0X0", 0xB8BC94, CODE_B8BC94_ns::body); }
