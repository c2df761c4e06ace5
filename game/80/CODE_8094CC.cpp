// VBlank handler with parallax layers: the standard VBlank work; BG2 at half
// camera x and an eighth of camera y limited to $1F, BG3 at a quarter of
// camera x and at 0 vertically, each within one byte.
//
// precision: instruction
//
//   $80:94CC  AD 03 1B     LDA $1B03
//   $80:94CF  8D 0B 42     STA $420B
//   $80:94D2  22 B0 8C 81  JSL $81:8CB0
//   $80:94D6  22 3F 88 81  JSL $81:883F
//   $80:94DA  22 6F 8A 81  JSL $81:8A6F
//   $80:94DE  20 CD A2     JSR $A2CD
//   $80:94E1  E2 20        SEP #$20
//   $80:94E3  AD 1A 05     LDA $051A
//   $80:94E6  8D 00 21     STA $2100
//   $80:94E9  C2 20        REP #$20
//   $80:94EB  E2 20        SEP #$20
//   $80:94ED  AD 8B 08     LDA $088B
//   $80:94F0  8D 0D 21     STA $210D
//   $80:94F3  AD 8C 08     LDA $088C
//   $80:94F6  8D 0D 21     STA $210D
//   $80:94F9  AD 95 08     LDA $0895
//   $80:94FC  8D 0E 21     STA $210E
//   $80:94FF  AD 96 08     LDA $0896
//   $80:9502  8D 0E 21     STA $210E
//   $80:9505  C2 20        REP #$20
//   $80:9507  AD 8B 08     LDA $088B
//   $80:950A  4A           LSR A
//   $80:950B  E2 20        SEP #$20
//   $80:950D  8D 0F 21     STA $210F
//   $80:9510  9C 0F 21     STZ $210F
//   $80:9513  C2 20        REP #$20
//   $80:9515  AD 8B 08     LDA $088B
//   $80:9518  4A           LSR A
//   $80:9519  4A           LSR A
//   $80:951A  E2 20        SEP #$20
//   $80:951C  8D 11 21     STA $2111
//   $80:951F  9C 11 21     STZ $2111
//   $80:9522  C2 20        REP #$20
//   $80:9524  AD 95 08     LDA $0895
//   $80:9527  4A           LSR A
//   $80:9528  4A           LSR A
//   $80:9529  4A           LSR A
//   $80:952A  C9 1F 00     CMP #$001F
//   $80:952D  30 03        BMI $9532
//   $80:952F  A9 1F 00     LDA #$001F
//   $80:9532  E2 20        SEP #$20
//   $80:9534  8D 10 21     STA $2110
//   $80:9537  9C 10 21     STZ $2110
//   $80:953A  9C 12 21     STZ $2112
//   $80:953D  9C 12 21     STZ $2112
//   $80:9540  C2 20        REP #$20
//   $80:9542  60           RTS
#include "recomp_labels.h"
#include "wram/level_frame.h"
#include "wram/tilemap_stream.h"
#include "vblank_work.h"

int CODE_8094CC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8094CC_M0X0", 0x8094CC);

    KIT_BLOCK(0x8094CC, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::DmaEnableShadow))); // LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                        // STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x8094D2);             // JSL $81:8CB0

    KIT_BLOCK(0x8094D6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x8094D6); // JSL $81:883F

    KIT_BLOCK(0x8094DA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x8094DA); // JSL $81:8A6F

    KIT_BLOCK(0x8094DE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x8094DE); // JSR $A2CD

    KIT_BLOCK(0x8094E1, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xE2}) +
                            kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xC9, 0x30}));
    vblank_work::brightness_and_camera(cpu, 0x210D, 0x210E); // SEP #$20 ... REP #$20 ($2100, $210D, $210E)
    vblank_work::bg2_half_bg3_quarter_x(cpu); // LDA $088B ... REP #$20 ($210F, $2111)
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));     // LDA $0895
    kit_lsr_a16(cpu);                                               // LSR A
    kit_lsr_a16(cpu);                                               // LSR A
    kit_lsr_a16(cpu);                                               // LSR A
    kit_cmp16(cpu, 0x001F);                                         // CMP #$001F
    if (cpu->flag_n) {                                              // BMI $9532
        kit_charge_branch(cpu, 0x8094E1);
        goto block_9532;
    }

    KIT_BLOCK(0x80952F, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F); // LDA #$001F

block_9532:
    KIT_BLOCK(0x809532, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0x9C, 0x9C, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                         // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a); // STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);      // STZ $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2112), 0);      // STZ $2112
    kit_wr8(cpu, kit_abs(cpu, 0x2112), 0);      // STZ $2112
    kit_rep(cpu, 0x20);                         // REP #$20
    KIT_RTS(0x809542);                          // RTS
}
