// World-map type $12, the second hero (slot offset 2, its words addressed
// absolutely): the follow delay $11A1 that the map hero sets counts down;
// in the frame it reaches 0 the second hero's leg is set up: target x $0F27
// = the node's x (MapNode_XTable at $BC:F54B by the low byte of
// EntranceNumber), minus 24 when below the map hero's target x $0F25, plus
// 16, then shifted by $0100 toward the node's map screen (MapNode_ScreenTable
// at $BC:F44B by the whole word, compared with MapScreenNumber); target y
// $0F8F = $0F8D; the speeds $0EF3 and $0E8B = 32 x the distances (y first);
// bit 14 of $0C6B = bit 15 of the x speed. Every path goes on into
// CODE_80D418, which animates and moves the slot.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs (the
// screen shift adds or subtracts $00FF with the compare's carry; the branch
// layout is this listing's own); the last store at $80:D415 fixes their
// length.
//
// precision: effect
//
//   $80:D3A0  AD A1 11     LDA $11A1
//   $80:D3A3  F0 73        BEQ $D418
//   $80:D3A5  CE A1 11     DEC $11A1
//   $80:D3A8  D0 6E        BNE $D418
//   $80:D3AA  A5 3E        LDA $3E
//   $80:D3AC  29 FF 00     AND #$00FF
//   $80:D3AF  AA           TAX
//   $80:D3B0  BF 4B F5 BC  LDA $BC:F54B,X
//   $80:D3B4  29 FF 00     AND #$00FF
//   $80:D3B7  CD 25 0F     CMP $0F25
//   $80:D3BA  B0 04        BCS $D3C0
//   $80:D3BC  38           SEC
//   $80:D3BD  E9 18 00     SBC #$0018
//   $80:D3C0  18           CLC
//   $80:D3C1  69 10 00     ADC #$0010
//   $80:D3C4  8D 27 0F     STA $0F27
//   $80:D3C7  AD 8D 0F     LDA $0F8D
//   $80:D3CA  8D 8F 0F     STA $0F8F
//   $80:D3CD  A6 3E        LDX $3E
//   $80:D3CF  BF 4B F4 BC  LDA $BC:F44B,X
//   $80:D3D3  29 FF 00     AND #$00FF
//   $80:D3D6  C5 02        CMP $02
//   $80:D3D8  F0 13        BEQ $D3ED
//   $80:D3DA  90 08        BCC $D3E4
//   $80:D3DC  AD 27 0F     LDA $0F27
//   $80:D3DF  69 FF 00     ADC #$00FF
//   $80:D3E2  80 06        BRA $D3EA
//   $80:D3E4  AD 27 0F     LDA $0F27
//   $80:D3E7  E9 FF 00     SBC #$00FF
//   $80:D3EA  8D 27 0F     STA $0F27
//   $80:D3ED  AD 8F 0F     LDA $0F8F
//   $80:D3F0  38           SEC
//   $80:D3F1  ED C3 0B     SBC $0BC3
//   $80:D3F4  0A           ASL A
//   $80:D3F5  0A           ASL A
//   $80:D3F6  0A           ASL A
//   $80:D3F7  0A           ASL A
//   $80:D3F8  0A           ASL A
//   $80:D3F9  8D F3 0E     STA $0EF3
//   $80:D3FC  AD 27 0F     LDA $0F27
//   $80:D3FF  38           SEC
//   $80:D400  ED 1B 0B     SBC $0B1B
//   $80:D403  0A           ASL A
//   $80:D404  0A           ASL A
//   $80:D405  0A           ASL A
//   $80:D406  0A           ASL A
//   $80:D407  0A           ASL A
//   $80:D408  8D 8B 0E     STA $0E8B
//   $80:D40B  4A           LSR A
//   $80:D40C  4D 6B 0C     EOR $0C6B
//   $80:D40F  29 00 40     AND #$4000
//   $80:D412  4D 6B 0C     EOR $0C6B
//   $80:D415  8D 6B 0C     STA $0C6B
#include "recomp_labels.h"
#include "wram/shared.h"

namespace QVR1_OWSpr12_MapPip_Main_ns {

using namespace wram;

KIT_EFFECT_BODY(second_hero) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x11A1)));              // LDA $11A1: follow delay
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_80D418, at);                                // BEQ $D418: idle
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xCE, 0xD0}));
    kit_dec16(cpu, kit_abs(cpu, 0x11A1));                             // DEC $11A1
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_80D418, at);                                // BNE $D418: waiting
    }
    // The leg: target x beside the node, on the side away from the map hero.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xAA, 0xBF, 0x29, 0xCD, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber))); // LDA $3E
    kit_and16(cpu, 0x00FF);
    kit_tax16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF54B)));         // LDA $BC:F54B,X: node x
    kit_and16(cpu, 0x00FF);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F25)));              // CMP $0F25
    if (!cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0xE9}));
        kit_sec(cpu);
        kit_sbc16(cpu, 0x0018);                                       // SBC #$0018
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x69, 0x8D, 0xAD, 0x8D, 0xA6, 0xBF, 0x29, 0xC5, 0xF0}));
    kit_clc(cpu);
    kit_adc16(cpu, 0x0010);                                           // ADC #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x0F27), cpu->a);                      // STA $0F27
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F8D)));              // LDA $0F8D
    kit_wr16(cpu, kit_abs(cpu, 0x0F8F), cpu->a);                      // STA $0F8F
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber))); // LDX $3E
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF44B)));         // LDA $BC:F44B,X: node screen
    kit_and16(cpu, 0x00FF);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, 0x02)));           // CMP $02: MapScreenNumber
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90, 0xAD}));
        const bool higher = cpu->flag_c;
        if (!higher) kit_charge_branch(cpu, at);                      // BCC
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F27)));          // LDA $0F27
        if (higher) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x69, 0x80}) + 1);
            kit_adc16(cpu, 0x00FF);                                   // ADC #$00FF, carry set: +$0100
        } else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xE9}));
            kit_sbc16(cpu, 0x00FF);                                   // SBC #$00FF, carry clear: -$0100
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8D}));
        kit_wr16(cpu, kit_abs(cpu, 0x0F27), cpu->a);                  // STA $0F27
    } else {
        kit_charge_branch(cpu, at);
    }
    // Speeds: 32 x the distances, y first; facing from the x speed's sign.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x8D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F8F)));              // LDA $0F8F
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC3)));              // SBC $0BC3
    for (int i = 0; i < 5; ++i) kit_asl_a16(cpu);
    kit_wr16(cpu, kit_abs(cpu, 0x0EF3), cpu->a);                      // STA $0EF3
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x8D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F27)));              // LDA $0F27
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B1B)));              // SBC $0B1B
    for (int i = 0; i < 5; ++i) kit_asl_a16(cpu);
    kit_wr16(cpu, kit_abs(cpu, 0x0E8B), cpu->a);                      // STA $0E8B
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0x4D, 0x29, 0x4D, 0x8D}));
    kit_lsr_a16(cpu);                                                 // LSR A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C6B)));              // EOR $0C6B
    kit_and16(cpu, 0x4000);                                           // AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C6B)));              // EOR $0C6B
    kit_wr16(cpu, kit_abs(cpu, 0x0C6B), cpu->a);                      // STA $0C6B
    KIT_JMP(lbl::CODE_80D418, at);                                    // runs on into CODE_80D418
}

} // namespace QVR1_OWSpr12_MapPip_Main_ns

int QVR1_OWSpr12_MapPip_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_OWSpr12_MapPip_Main_M0X0", 0x80D3A0, QVR1_OWSpr12_MapPip_Main_ns::second_hero);
}
