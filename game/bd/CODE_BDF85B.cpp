// One-sided vertical window test of the current sprite, carry clear inside:
// d = YReference + 64 - y (kept in dp $76); with a negative Y speed the
// sprite is outside when camera y + 352 - d is negative, otherwise when
// camera y - d is not negative. The bytes are reconstructed from the
// routine's steps.
//
// precision: instruction
//
//   $BD:F85B  A6 82        LDX $82
//   $BD:F85D  A5 4A        LDA $4A
//   $BD:F85F  18           CLC
//   $BD:F860  69 40 00     ADC #$0040
//   $BD:F863  38           SEC
//   $BD:F864  FD C1 0B     SBC $0BC1,X
//   $BD:F867  85 76        STA $76
//   $BD:F869  BD F1 0E     LDA $0EF1,X
//   $BD:F86C  10 0F        BPL $F87D
//   $BD:F86E  AD 95 08     LDA $0895
//   $BD:F871  18           CLC
//   $BD:F872  69 60 01     ADC #$0160
//   $BD:F875  C5 76        CMP $76
//   $BD:F877  30 02        BMI $F87B
//   $BD:F879  18           CLC
//   $BD:F87A  60           RTS
//   $BD:F87B  38           SEC
//   $BD:F87C  60           RTS
//   $BD:F87D  AD 95 08     LDA $0895
//   $BD:F880  C5 76        CMP $76
//   $BD:F882  10 F7        BPL $F87B
//   $BD:F884  18           CLC
//   $BD:F885  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"

namespace ss = wram::sprite_slots;

int CODE_BDF85B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF85B_M0X0", 0xBDF85B);

    KIT_BLOCK(0xBDF85B, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x18, 0x69, 0x38, 0xFD, 0x85, 0xBD, 0x10}));
    kit_charge_dp(cpu, 0xBDF85B);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));     // LDX $82
    kit_charge_dp(cpu, 0xBDF85B);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, ss::YReference)));              // LDA $4A
    kit_clc(cpu);                                                            // CLC
    kit_adc16(cpu, 0x0040);                                                  // ADC #$0040
    kit_sec(cpu);                                                            // SEC
    kit_charge_page_cross(cpu, 0xBDF85B, ss::PosY, cpu->x);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosY)));                // SBC $0BC1,X
    kit_charge_dp(cpu, 0xBDF85B);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a);              // STA $76
    kit_charge_page_cross(cpu, 0xBDF85B, wram::SpriteYSpeed, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed)));      // LDA $0EF1,X
    if (!cpu->flag_n) {                                                      // BPL $F87D
        kit_charge_branch(cpu, 0xBDF85B);
        goto block_F87D;
    }

    KIT_BLOCK(0xBDF86E, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xC5, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, ss::CameraY)));                // LDA $0895
    kit_clc(cpu);                                                            // CLC
    kit_adc16(cpu, 0x0160);                                                  // ADC #$0160
    kit_charge_dp(cpu, 0xBDF86E);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));      // CMP $76
    if (cpu->flag_n) {                                                       // BMI $F87B
        kit_charge_branch(cpu, 0xBDF86E);
        goto block_F87B;
    }

    KIT_BLOCK(0xBDF879, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                            // CLC
    KIT_RTS(0xBDF87A);                                                       // RTS

block_F87B:
    KIT_BLOCK(0xBDF87B, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                            // SEC
    KIT_RTS(0xBDF87C);                                                       // RTS

block_F87D:
    KIT_BLOCK(0xBDF87D, kit_cycles(kW16, kW16, {0xAD, 0xC5, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, ss::CameraY)));                // LDA $0895
    kit_charge_dp(cpu, 0xBDF87D);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));      // CMP $76
    if (!cpu->flag_n) {                                                      // BPL $F87B
        kit_charge_branch(cpu, 0xBDF87D);
        goto block_F87B;
    }

    KIT_BLOCK(0xBDF884, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                            // CLC
    KIT_RTS(0xBDF885);                                                       // RTS
}
