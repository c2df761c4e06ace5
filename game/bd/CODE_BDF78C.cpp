// Camera activation-window test of the current sprite, carry clear inside:
// L = camera x - the left margin (32, widened by the host in the wide view),
// R = L + the window width (320, likewise); a bound L of $FC00 or more is a
// wrapped bound (x from 0 to L passes); then the band d = YReference + 32 -
// y (kept in dp $76) with camera y - d negative and camera y + 288 - d not
// negative. The host's two values are the immediate operands of the SBC and
// the ADC. The bytes are reconstructed from the routine's steps.
//
// Kept by hand: host values replace the immediates of its SBC and ADC, which the listing cannot say.
//
// precision: reconstructed
//
//   $BD:F78C  A6 82        LDX $82  // cycles 16
//   $BD:F78E  AD 8B 08     LDA $088B
//   $BD:F791  38           SEC
//   $BD:F792  E9 20 00     SBC #$0020
//   $BD:F795  30 2B        BMI $F7C2
//   $BD:F797  DD 19 0B     CMP $0B19,X  // cycles 7
//   $BD:F79A  B0 32        BCS $F7CE
//   $BD:F79C  18           CLC  // cycles 12
//   $BD:F79D  69 40 01     ADC #$0140
//   $BD:F7A0  DD 19 0B     CMP $0B19,X
//   $BD:F7A3  90 29        BCC $F7CE
//   $BD:F7A5  A5 4A        LDA $4A  // cycles 31
//   $BD:F7A7  18           CLC
//   $BD:F7A8  69 20 00     ADC #$0020
//   $BD:F7AB  38           SEC
//   $BD:F7AC  FD C1 0B     SBC $0BC1,X
//   $BD:F7AF  85 76        STA $76
//   $BD:F7B1  AD 95 08     LDA $0895
//   $BD:F7B4  C5 76        CMP $76
//   $BD:F7B6  10 16        BPL $F7CE
//   $BD:F7B8  18           CLC  // cycles 11
//   $BD:F7B9  69 20 01     ADC #$0120
//   $BD:F7BC  C5 76        CMP $76
//   $BD:F7BE  30 0E        BMI $F7CE
//   $BD:F7C0  18           CLC  // cycles 8
//   $BD:F7C1  60           RTS
//   $BD:F7C2  C9 00 FC     CMP #$FC00  // cycles 5
//   $BD:F7C5  90 D0        BCC $F797
//   $BD:F7C7  DD 19 0B     CMP $0B19,X  // cycles 7
//   $BD:F7CA  90 02        BCC $F7CE
//   $BD:F7CC  80 CE        BRA $F79C  // cycles 3
//   $BD:F7CE  38           SEC
//   $BD:F7CF  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"

namespace ss = wram::sprite_slots;

int CODE_BDF78C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF78C_M0X0", 0xBDF78C);

    KIT_BLOCK(0xBDF78C, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x38, 0xE9, 0x30}));
    kit_charge_dp(cpu, 0xBDF78C);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));     // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, ss::CameraX)));                // LDA $088B
    kit_sec(cpu);                                                            // SEC
    kit_sbc16(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // SBC #$%04X
    if (cpu->flag_n) {                                                       // BMI $F7C2
        kit_charge_branch(cpu, 0xBDF78C);
        goto block_F7C2;
    }

block_F797:
    KIT_BLOCK(0xBDF797, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_charge_page_cross(cpu, 0xBDF797, ss::PosX, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosX)));                // CMP $0B19,X
    if (cpu->flag_c) {                                                       // BCS $F7CE
        kit_charge_branch(cpu, 0xBDF797);
        goto block_F7CE;
    }

block_F79C:
    KIT_BLOCK(0xBDF79C, kit_cycles(kW16, kW16, {0x18, 0x69, 0xDD, 0x90}));
    kit_clc(cpu);                                                            // CLC
    kit_adc16(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // ADC #$%04X
    kit_charge_page_cross(cpu, 0xBDF79C, ss::PosX, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosX)));                // CMP $0B19,X
    if (!cpu->flag_c) {                                                      // BCC $F7CE
        kit_charge_branch(cpu, 0xBDF79C);
        goto block_F7CE;
    }

    KIT_BLOCK(0xBDF7A5, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xFD, 0x85, 0xAD, 0xC5, 0x10}));
    kit_charge_dp(cpu, 0xBDF7A5);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, ss::YReference)));              // LDA $4A
    kit_clc(cpu);                                                            // CLC
    kit_adc16(cpu, 0x0020);                                                  // ADC #$0020
    kit_sec(cpu);                                                            // SEC
    kit_charge_page_cross(cpu, 0xBDF7A5, ss::PosY, cpu->x);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosY)));                // SBC $0BC1,X
    kit_charge_dp(cpu, 0xBDF7A5);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a);              // STA $76
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, ss::CameraY)));                // LDA $0895
    kit_charge_dp(cpu, 0xBDF7A5);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));      // CMP $76
    if (!cpu->flag_n) {                                                      // BPL $F7CE
        kit_charge_branch(cpu, 0xBDF7A5);
        goto block_F7CE;
    }

    KIT_BLOCK(0xBDF7B8, kit_cycles(kW16, kW16, {0x18, 0x69, 0xC5, 0x30}));
    kit_clc(cpu);                                                            // CLC
    kit_adc16(cpu, 0x0120);                                                  // ADC #$0120
    kit_charge_dp(cpu, 0xBDF7B8);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));      // CMP $76
    if (cpu->flag_n) {                                                       // BMI $F7CE
        kit_charge_branch(cpu, 0xBDF7B8);
        goto block_F7CE;
    }

    KIT_BLOCK(0xBDF7C0, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                            // CLC
    KIT_RTS(0xBDF7C1);                                                      // RTS

block_F7C2:
    KIT_BLOCK(0xBDF7C2, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0xFC00);                                                  // CMP #$FC00
    if (!cpu->flag_c) {                                                      // BCC $F797
        kit_charge_branch(cpu, 0xBDF7C2);
        goto block_F797;
    }

    KIT_BLOCK(0xBDF7C7, kit_cycles(kW16, kW16, {0xDD, 0x90}));
    kit_charge_page_cross(cpu, 0xBDF7C7, ss::PosX, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosX)));                // CMP $0B19,X
    if (!cpu->flag_c) {                                                      // BCC $F7CE
        kit_charge_branch(cpu, 0xBDF7C7);
        goto block_F7CE;
    }

    KIT_BLOCK(0xBDF7CC, kit_cycles(kW16, kW16, {0x80}));
    goto block_F79C;                                                          // BRA $F79C

block_F7CE:
    KIT_BLOCK(0xBDF7CE, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                            // SEC
    KIT_RTS(0xBDF7CF);                                                      // RTS
}
