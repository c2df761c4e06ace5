// VBlank handler with parallax layers: the standard VBlank work; BG2 at half
// camera x and an eighth of (camera y - $0180), BG3 at a quarter of camera
// x and at 0 vertically, each within one byte.
//
// precision: instruction
//
//   $80:9543  AD 03 1B     LDA $1B03
//   $80:9546  8D 0B 42     STA $420B
//   $80:9549  22 B0 8C 81  JSL $81:8CB0
//   $80:954D  22 3F 88 81  JSL $81:883F
//   $80:9551  22 6F 8A 81  JSL $81:8A6F
//   $80:9555  20 CD A2     JSR $A2CD
//   $80:9558  E2 20        SEP #$20
//   $80:955A  AD 1A 05     LDA $051A
//   $80:955D  8D 00 21     STA $2100
//   $80:9560  C2 20        REP #$20
//   $80:9562  E2 20        SEP #$20
//   $80:9564  AD 8B 08     LDA $088B
//   $80:9567  8D 0D 21     STA $210D
//   $80:956A  AD 8C 08     LDA $088C
//   $80:956D  8D 0D 21     STA $210D
//   $80:9570  AD 95 08     LDA $0895
//   $80:9573  8D 0E 21     STA $210E
//   $80:9576  AD 96 08     LDA $0896
//   $80:9579  8D 0E 21     STA $210E
//   $80:957C  C2 20        REP #$20
//   $80:957E  AD 8B 08     LDA $088B
//   $80:9581  4A           LSR A
//   $80:9582  E2 20        SEP #$20
//   $80:9584  8D 0F 21     STA $210F
//   $80:9587  9C 0F 21     STZ $210F
//   $80:958A  C2 20        REP #$20
//   $80:958C  AD 8B 08     LDA $088B
//   $80:958F  4A           LSR A
//   $80:9590  4A           LSR A
//   $80:9591  E2 20        SEP #$20
//   $80:9593  8D 11 21     STA $2111
//   $80:9596  9C 11 21     STZ $2111
//   $80:9599  C2 20        REP #$20
//   $80:959B  AD 95 08     LDA $0895
//   $80:959E  38           SEC
//   $80:959F  E9 80 01     SBC #$0180
//   $80:95A2  4A           LSR A
//   $80:95A3  4A           LSR A
//   $80:95A4  4A           LSR A
//   $80:95A5  E2 20        SEP #$20
//   $80:95A7  8D 10 21     STA $2110
//   $80:95AA  9C 10 21     STZ $2110
//   $80:95AD  9C 12 21     STZ $2112
//   $80:95B0  9C 12 21     STZ $2112
//   $80:95B3  C2 20        REP #$20
//   $80:95B5  60           RTS
#include "recomp_labels.h"
#include "wram/level_frame.h"
#include "wram/tilemap_stream.h"
#include "vblank_work.h"

int CODE_809543_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809543_M0X0", 0x809543);

    KIT_BLOCK(0x809543, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::DmaEnableShadow))); // LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                        // STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x809549);             // JSL $81:8CB0

    KIT_BLOCK(0x80954D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x80954D); // JSL $81:883F

    KIT_BLOCK(0x809551, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x809551); // JSL $81:8A6F

    KIT_BLOCK(0x809555, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x809555); // JSR $A2CD

    KIT_BLOCK(0x809558, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xE2}) +
                            kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x4A, 0x4A, 0x4A, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x8D, 0x9C, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    vblank_work::brightness_and_camera(cpu, 0x210D, 0x210E); // SEP #$20 ... REP #$20 ($2100, $210D, $210E)
    vblank_work::bg2_half_bg3_quarter_x(cpu); // LDA $088B ... REP #$20 ($210F, $2111)
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));     // LDA $0895
    kit_sec(cpu);                                                   // SEC
    kit_sbc16(cpu, 0x0180);                                         // SBC #$0180
    kit_lsr_a16(cpu);                                               // LSR A
    kit_lsr_a16(cpu);                                               // LSR A
    kit_lsr_a16(cpu);                                               // LSR A
    kit_sep(cpu, 0x20);                                             // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                     // STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);                          // STZ $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2112), 0);                          // STZ $2112
    kit_wr8(cpu, kit_abs(cpu, 0x2112), 0);                          // STZ $2112
    kit_rep(cpu, 0x20);                                             // REP #$20
    KIT_RTS(0x8095B5);                                              // RTS
}
