// VBlank handler: the standard VBlank work with the scene palette DMA; BG2
// scrolls at half the camera x and at an eighth of the camera y, the
// latter limited to $1F.
//
// precision: instruction
//
//   $80:905C  AD 03 1B     LDA $1B03
//   $80:905F  8D 0B 42     STA $420B
//   $80:9062  22 B0 8C 81  JSL $81:8CB0
//   $80:9066  22 3F 88 81  JSL $81:883F
//   $80:906A  22 6F 8A 81  JSL $81:8A6F
//   $80:906E  20 CD A2     JSR $A2CD
//   $80:9071  20 49 B7     JSR $B749
//
//   $80:9074  E2 20        SEP #$20
//   $80:9076  AD 1A 05     LDA $051A
//   $80:9079  8D 00 21     STA $2100
//   $80:907C  C2 20        REP #$20
//   $80:907E  E2 20        SEP #$20
//   $80:9080  AD 8B 08     LDA $088B
//   $80:9083  8D 0D 21     STA $210D
//   $80:9086  AD 8C 08     LDA $088C
//   $80:9089  8D 0D 21     STA $210D
//   $80:908C  AD 95 08     LDA $0895
//   $80:908F  8D 0E 21     STA $210E
//   $80:9092  AD 96 08     LDA $0896
//   $80:9095  8D 0E 21     STA $210E
//   $80:9098  C2 20        REP #$20
//   $80:909A  AD 8B 08     LDA $088B
//   $80:909D  4A           LSR A
//   $80:909E  E2 20        SEP #$20
//   $80:90A0  8D 0F 21     STA $210F
//   $80:90A3  EB           XBA
//   $80:90A4  8D 0F 21     STA $210F
//   $80:90A7  C2 20        REP #$20
//   $80:90A9  AD 95 08     LDA $0895
//   $80:90AC  4A           LSR A
//   $80:90AD  4A           LSR A
//   $80:90AE  4A           LSR A
//   $80:90AF  C9 1F 00     CMP #$001F
//   $80:90B2  30 03        BMI $90B7
//   $80:90B4  A9 1F 00     LDA #$001F
//   $80:90B7  E2 20        SEP #$20
//   $80:90B9  8D 10 21     STA $2110
//   $80:90BC  EB           XBA
//   $80:90BD  8D 10 21     STA $2110
//   $80:90C0  C2 20        REP #$20
//   $80:90C2  60           RTS
#include "recomp_labels.h"
#include "wram/level_frame.h"
#include "vblank_work.h"

int CODE_80905C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80905C_M0X0", 0x80905C);

    KIT_BLOCK(0x80905C, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::DmaEnableShadow))); // LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                        // STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x809062);             // JSL $81:8CB0

    KIT_BLOCK(0x809066, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x809066); // JSL $81:883F

    KIT_BLOCK(0x80906A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x80906A); // JSL $81:8A6F

    KIT_BLOCK(0x80906E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x80906E); // JSR $A2CD

    KIT_BLOCK(0x809071, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B749, 0x809071); // JSR $B749

    return vblank_work::bg1_half_eighth_scroll(cpu, kf_, 0x809074, 0x210F, 0x2110);
}
