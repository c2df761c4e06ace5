// Ambient bubble spawner, DB = $B8: on frames with FrameCounter & 3 = 0 and
// a free element among 8 to 17 (CODE_B886FA from X = $10), a random word r
// (CODE_BFFA4D) gives BubbleX = (((3 x (r & $1FF)) >> 2) - 32 + camera x)
// << 2 (DP $4C holds r & $1FF) and the kind k = (r >> 8) & 7, or
// (FrameCounter & $0C) >> 2 when k is 6 or 7; BubbleY = (camera y + $F0) <<
// 2; the element is made live, idle (CODE_B886E3 with Y = 0, carry clear).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/level_flow.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

namespace CODE_B88692_ns {

using namespace wram;

KIT_EFFECT_BODY(bubble_spawner) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, FrameCounter)));      // LDA $28
    kit_and16(cpu, 0x0003);                                               // AND #$0003
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                      // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0010);                                               // LDX #$0010
    KIT_EFFECT_JSR(lbl::CODE_B886FA);                                     // JSR $86FA
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xD0}));
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                      // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BFFA4D);                                     // JSL $BF:FA4D
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA8, 0x29, 0x85, 0x0A, 0x65, 0x4A, 0x4A, 0x38, 0xE9, 0x18,
                                                0x6D, 0x0A, 0x0A, 0x9F, 0xA9, 0x18, 0x6D, 0x0A, 0x0A, 0x9F}));
    kit_tay16(cpu);                                                       // TAY
    kit_and16(cpu, 0x01FF);                                               // AND #$01FF
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), cpu->a);             // STA $4C
    kit_asl_a16(cpu);                                                     // ASL A
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPointer)));     // ADC $4C
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x0020);                                               // SBC #$0020
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, sprite_slots::CameraX)));   // ADC $088B
    kit_asl_a16(cpu);                                                     // ASL A
    kit_asl_a16(cpu);                                                     // ASL A
    kit_wr16(cpu, kit_long_x(cpu, BubbleX), cpu->a);                      // STA $7F:36FD,X
    kit_lda16(cpu, 0x00F0);                                               // LDA #$00F0
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, sprite_slots::CameraY)));   // ADC $0895
    kit_asl_a16(cpu);                                                     // ASL A
    kit_asl_a16(cpu);                                                     // ASL A
    kit_wr16(cpu, kit_long_x(cpu, BubbleY), cpu->a);                      // STA $7F:3745,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x98, 0xEB, 0x29, 0xC9, 0x90}));
    kit_tya16(cpu);                                                       // TYA
    kit_xba(cpu);                                                         // XBA
    kit_and16(cpu, 0x0007);                                               // AND #$0007
    kit_cmp16(cpu, 0x0006);                                               // CMP #$0006
    if (cpu->flag_c) {                                                    // BCC over the replacement
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x4A, 0x4A}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, FrameCounter)));  // LDA $28
        kit_and16(cpu, 0x000C);                                           // AND #$000C
        kit_lsr_a16(cpu);                                                 // LSR A
        kit_lsr_a16(cpu);                                                 // LSR A
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0x0000);                                               // LDY #$0000
    KIT_EFFECT_JSR(lbl::CODE_B886E3);                                     // JSR $86E3
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_B88692_ns

int CODE_B88692_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B88692_M0X0", 0xB88692, CODE_B88692_ns::bubble_spawner);
}
