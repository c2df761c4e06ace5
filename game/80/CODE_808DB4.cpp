// VBlank handler: the standard VBlank work, then the table addresses of
// HDMA channels 5 and 6 from $1DF5 and $1DF7; the brightness, BG1 at the
// camera, BG2 at half camera x, BG3 at one and a half camera x, BG2
// vertically at $FFFF and BG3 vertically at the camera y.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// precision: instruction
//
//   $80:8DB4  AD 03 1B     LDA $1B03
//   $80:8DB7  8D 0B 42     STA $420B
//   $80:8DBA  22 B0 8C 81  JSL $81:8CB0
//   $80:8DBE  22 3F 88 81  JSL $81:883F
//   $80:8DC2  22 6F 8A 81  JSL $81:8A6F
//   $80:8DC6  20 CD A2     JSR $A2CD
//
//   $80:8DC9  AD F5 1D     LDA $1DF5
//   $80:8DCC  8D 52 43     STA $4352
//   $80:8DCF  AD F7 1D     LDA $1DF7
//   $80:8DD2  8D 62 43     STA $4362
//   $80:8DD5  E2 20        SEP #$20
//   $80:8DD7  AD 1A 05     LDA $051A
//   $80:8DDA  8D 00 21     STA $2100
//   $80:8DDD  C2 20        REP #$20
//   $80:8DDF  E2 20        SEP #$20
//   $80:8DE1  AD 8B 08     LDA $088B
//   $80:8DE4  8D 0D 21     STA $210D
//   $80:8DE7  AD 8C 08     LDA $088C
//   $80:8DEA  8D 0D 21     STA $210D
//   $80:8DED  AD 95 08     LDA $0895
//   $80:8DF0  8D 0E 21     STA $210E
//   $80:8DF3  AD 96 08     LDA $0896
//   $80:8DF6  8D 0E 21     STA $210E
//   $80:8DF9  C2 20        REP #$20
//   $80:8DFB  AD 8B 08     LDA $088B
//   $80:8DFE  4A           LSR A
//   $80:8DFF  E2 20        SEP #$20
//   $80:8E01  8D 0F 21     STA $210F
//   $80:8E04  EB           XBA
//   $80:8E05  8D 0F 21     STA $210F
//   $80:8E08  C2 20        REP #$20
//   $80:8E0A  AD 8B 08     LDA $088B
//   $80:8E0D  4A           LSR A
//   $80:8E0E  18           CLC
//   $80:8E0F  6D 8B 08     ADC $088B
//   $80:8E12  E2 20        SEP #$20
//   $80:8E14  8D 11 21     STA $2111
//   $80:8E17  EB           XBA
//   $80:8E18  8D 11 21     STA $2111
//   $80:8E1B  C2 20        REP #$20
//   $80:8E1D  A9 FF FF     LDA #$FFFF
//   $80:8E20  E2 20        SEP #$20
//   $80:8E22  8D 10 21     STA $2110
//   $80:8E25  EB           XBA
//   $80:8E26  8D 10 21     STA $2110
//   $80:8E29  AD 95 08     LDA $0895
//   $80:8E2C  8D 12 21     STA $2112
//   $80:8E2F  AD 96 08     LDA $0896
//   $80:8E32  8D 12 21     STA $2112
//   $80:8E35  C2 20        REP #$20
//   $80:8E37  60           RTS
#include "recomp_labels.h"
#include "wram/tilemap_stream.h"
#include "vblank_work.h"

int CODE_808DB4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808DB4_M0X0", 0x808DB4);
    int r = vblank_work::standard_uploads(cpu, 0x808DB4);
    if (r != vblank_work::kContinue) return r;

    KIT_BLOCK(0x808DC9, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0xAD, 0x8D}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) +
                            kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x18, 0x6D, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5))); // LDA $1DF5
    kit_wr16(cpu, kit_abs(cpu, 0x4352), cpu->a);         // STA $4352
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7))); // LDA $1DF7
    kit_wr16(cpu, kit_abs(cpu, 0x4362), cpu->a);         // STA $4362
    vblank_work::brightness_and_camera(cpu, 0x210D, 0x210E); // SEP #$20 ... REP #$20 ($2100, $210D, $210E)
    vblank_work::half_to(cpu, wram::CameraX, 0x210F); // LDA $088B; LSR A; SEP #$20; STA $210F; XBA; STA $210F; REP #$20
    vblank_work::one_and_half_x_to_bg3(cpu); // LDA $088B; LSR A; CLC; ADC $088B; SEP #$20; STA $2111; XBA; STA $2111; REP #$20
    kit_lda16(cpu, 0xFFFF);                  // LDA #$FFFF
    kit_sep(cpu, 0x20);                      // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);               // STA $2110
    kit_xba(cpu);                                             // XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);               // STA $2110
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, wram::CameraY))); // LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);               // STA $2112
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));        // LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);               // STA $2112
    kit_rep(cpu, 0x20);                                       // REP #$20
    KIT_RTS(0x808E37);                                        // RTS
}
