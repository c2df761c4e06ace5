// Camera activation-window test without a right bound, carry clear inside:
// the left test of CODE_BDF78C (the host's widened margin as the SBC
// operand), then the band d = YReference + 128 - y (kept in dp $76) with
// camera y - d negative and camera y + 384 - d not negative. The bytes are
// reconstructed from the routine's steps.
//
// Kept by hand: a host value replaces the immediate of its SBC, which the listing cannot say.
//
// precision: reconstructed
//
//   $BD:F751  A6 82        LDX $82
//   $BD:F753  AD 8B 08     LDA $088B
//   $BD:F756  38           SEC
//   $BD:F757  E9 20 00     SBC #$0020
//   $BD:F75A  30 22        BMI $F77E
//   $BD:F75C  DD 19 0B     CMP $0B19,X
//   $BD:F75F  B0 29        BCS $F78A
//   $BD:F761  A5 4A        LDA $4A
//   $BD:F763  18           CLC
//   $BD:F764  69 80 00     ADC #$0080
//   $BD:F767  38           SEC
//   $BD:F768  FD C1 0B     SBC $0BC1,X
//   $BD:F76B  85 76        STA $76
//   $BD:F76D  AD 95 08     LDA $0895
//   $BD:F770  C5 76        CMP $76
//   $BD:F772  10 16        BPL $F78A
//   $BD:F774  18           CLC
//   $BD:F775  69 80 01     ADC #$0180
//   $BD:F778  C5 76        CMP $76
//   $BD:F77A  30 0E        BMI $F78A
//   $BD:F77C  18           CLC
//   $BD:F77D  60           RTS
//   $BD:F77E  C9 00 FC     CMP #$FC00
//   $BD:F781  90 D9        BCC $F75C
//   $BD:F783  DD 19 0B     CMP $0B19,X
//   $BD:F786  90 02        BCC $F78A
//   $BD:F788  80 D7        BRA $F761
//   $BD:F78A  38           SEC
//   $BD:F78B  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"

namespace ss = wram::sprite_slots;

int CODE_BDF751_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF751_M0X0", 0xBDF751);

    KIT_BLOCK(0xBDF751, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x38, 0xE9, 0x30}));
    kit_charge_dp(cpu, 0xBDF751);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));     // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, ss::CameraX)));                // LDA $088B
    kit_sec(cpu);                                                            // SEC
    kit_sbc16(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020));        // SBC #$0020
    if (cpu->flag_n) {                                                       // BMI $F77E
        kit_charge_branch(cpu, 0xBDF751);
        goto block_F77E;
    }

block_F75C:
    KIT_BLOCK(0xBDF75C, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_charge_page_cross(cpu, 0xBDF75C, ss::PosX, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosX)));                // CMP $0B19,X
    if (cpu->flag_c) {                                                       // BCS $F78A
        kit_charge_branch(cpu, 0xBDF75C);
        goto block_F78A;
    }

block_F761:
    KIT_BLOCK(0xBDF761, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xFD, 0x85, 0xAD, 0xC5, 0x10}));
    kit_charge_dp(cpu, 0xBDF761);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, ss::YReference)));              // LDA $4A
    kit_clc(cpu);                                                            // CLC
    kit_adc16(cpu, 0x0080);                                                  // ADC #$0080
    kit_sec(cpu);                                                            // SEC
    kit_charge_page_cross(cpu, 0xBDF761, ss::PosY, cpu->x);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosY)));                // SBC $0BC1,X
    kit_charge_dp(cpu, 0xBDF761);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a);              // STA $76
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, ss::CameraY)));                // LDA $0895
    kit_charge_dp(cpu, 0xBDF761);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));      // CMP $76
    if (!cpu->flag_n) {                                                      // BPL $F78A
        kit_charge_branch(cpu, 0xBDF761);
        goto block_F78A;
    }

    KIT_BLOCK(0xBDF774, kit_cycles(kW16, kW16, {0x18, 0x69, 0xC5, 0x30}));
    kit_clc(cpu);                                                            // CLC
    kit_adc16(cpu, 0x0180);                                                  // ADC #$0180
    kit_charge_dp(cpu, 0xBDF774);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));      // CMP $76
    if (cpu->flag_n) {                                                       // BMI $F78A
        kit_charge_branch(cpu, 0xBDF774);
        goto block_F78A;
    }

    KIT_BLOCK(0xBDF77C, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                            // CLC
    KIT_RTS(0xBDF77D);                                                       // RTS

block_F77E:
    KIT_BLOCK(0xBDF77E, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0xFC00);                                                  // CMP #$FC00
    if (!cpu->flag_c) {                                                      // BCC $F75C
        kit_charge_branch(cpu, 0xBDF77E);
        goto block_F75C;
    }

    KIT_BLOCK(0xBDF783, kit_cycles(kW16, kW16, {0xDD, 0x90}));
    kit_charge_page_cross(cpu, 0xBDF783, ss::PosX, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosX)));                // CMP $0B19,X
    if (!cpu->flag_c) {                                                      // BCC $F78A
        kit_charge_branch(cpu, 0xBDF783);
        goto block_F78A;
    }

    KIT_BLOCK(0xBDF788, kit_cycles(kW16, kW16, {0x80}));
    goto block_F761;                                                         // BRA $F761

block_F78A:
    KIT_BLOCK(0xBDF78A, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                            // SEC
    KIT_RTS(0xBDF78B);                                                       // RTS
}
