// VBlank handler: the standard VBlank work, then the colour-buffer upload
// and scroll-table refresh (CODE_808C08); the brightness, BG1 at the camera,
// BG2 at half camera x and an eighth of camera y, BG3 vertically at $1DF7
// and BG3SC from $1DF9.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// precision: instruction
//
//   $80:8D43  AD 03 1B     LDA $1B03
//   $80:8D46  8D 0B 42     STA $420B
//   $80:8D49  22 B0 8C 81  JSL $81:8CB0
//   $80:8D4D  22 3F 88 81  JSL $81:883F
//   $80:8D51  22 6F 8A 81  JSL $81:8A6F
//   $80:8D55  20 CD A2     JSR $A2CD
//
//   $80:8D58  20 08 8C     JSR $8C08
//   $80:8D5B  E2 20        SEP #$20
//   $80:8D5D  AD 1A 05     LDA $051A
//   $80:8D60  8D 00 21     STA $2100
//   $80:8D63  C2 20        REP #$20
//   $80:8D65  E2 20        SEP #$20
//   $80:8D67  AD 8B 08     LDA $088B
//   $80:8D6A  8D 0D 21     STA $210D
//   $80:8D6D  AD 8C 08     LDA $088C
//   $80:8D70  8D 0D 21     STA $210D
//   $80:8D73  AD 95 08     LDA $0895
//   $80:8D76  8D 0E 21     STA $210E
//   $80:8D79  AD 96 08     LDA $0896
//   $80:8D7C  8D 0E 21     STA $210E
//   $80:8D7F  C2 20        REP #$20
//   $80:8D81  AD 8B 08     LDA $088B
//   $80:8D84  4A           LSR A
//   $80:8D85  E2 20        SEP #$20
//   $80:8D87  8D 0F 21     STA $210F
//   $80:8D8A  EB           XBA
//   $80:8D8B  8D 0F 21     STA $210F
//   $80:8D8E  C2 20        REP #$20
//   $80:8D90  AD 95 08     LDA $0895
//   $80:8D93  4A           LSR A
//   $80:8D94  4A           LSR A
//   $80:8D95  4A           LSR A
//   $80:8D96  E2 20        SEP #$20
//   $80:8D98  8D 10 21     STA $2110
//   $80:8D9B  EB           XBA
//   $80:8D9C  8D 10 21     STA $2110
//   $80:8D9F  AD F7 1D     LDA $1DF7
//   $80:8DA2  8D 12 21     STA $2112
//   $80:8DA5  AD F8 1D     LDA $1DF8
//   $80:8DA8  8D 12 21     STA $2112
//   $80:8DAB  AD F9 1D     LDA $1DF9
//   $80:8DAE  8D 09 21     STA $2109
//   $80:8DB1  C2 20        REP #$20
//   $80:8DB3  60           RTS
#include "recomp_labels.h"
#include "wram/tilemap_stream.h"
#include "vblank_work.h"

int CODE_808D43_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808D43_M0X0", 0x808D43);
    int r = vblank_work::standard_uploads(cpu, 0x808D43);
    if (r != vblank_work::kContinue) return r;

    KIT_BLOCK(0x808D58, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_808C08, 0x808D58); // JSR $8C08

    KIT_BLOCK(0x808D5B, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) +
                            kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x60}));
    vblank_work::brightness_and_camera(cpu, 0x210D, 0x210E); // SEP #$20 ... REP #$20 ($2100, $210D, $210E)
    vblank_work::half_to(cpu, wram::CameraX, 0x210F); // LDA $088B; LSR A; SEP #$20; STA $210F; XBA; STA $210F; REP #$20
    vblank_work::bg2_vofs_and_bg3(cpu, 3); // LDA $0895; LSR A x3; SEP #$20; STA $2110; XBA; STA $2110; $1DF7-$1DF9
    kit_rep(cpu, 0x20);                         // REP #$20
    KIT_RTS(0x808DB3);                          // RTS
}
