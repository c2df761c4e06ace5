// VBlank handler: the standard VBlank work, the fade-time BG3 and palette
// upload (Fade_VBlankUploadBG3AndPalette); then the brightness, BG1 at the
// camera, BG2 at half camera x and an eighth of camera y, at most 31.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// precision: instruction
//
//   $80:8CDC  AD 03 1B     LDA $1B03
//   $80:8CDF  8D 0B 42     STA $420B
//   $80:8CE2  22 B0 8C 81  JSL $81:8CB0
//   $80:8CE6  22 3F 88 81  JSL $81:883F
//   $80:8CEA  22 6F 8A 81  JSL $81:8A6F
//   $80:8CEE  20 CD A2     JSR $A2CD
//
//   $80:8CF1  20 A0 89     JSR $89A0
//   $80:8CF4  E2 20        SEP #$20
//   $80:8CF6  AD 1A 05     LDA $051A
//   $80:8CF9  8D 00 21     STA $2100
//   $80:8CFC  C2 20        REP #$20
//   $80:8CFE  E2 20        SEP #$20
//   $80:8D00  AD 8B 08     LDA $088B
//   $80:8D03  8D 0D 21     STA $210D
//   $80:8D06  AD 8C 08     LDA $088C
//   $80:8D09  8D 0D 21     STA $210D
//   $80:8D0C  AD 95 08     LDA $0895
//   $80:8D0F  8D 0E 21     STA $210E
//   $80:8D12  AD 96 08     LDA $0896
//   $80:8D15  8D 0E 21     STA $210E
//   $80:8D18  C2 20        REP #$20
//   $80:8D1A  AD 8B 08     LDA $088B
//   $80:8D1D  4A           LSR A
//   $80:8D1E  E2 20        SEP #$20
//   $80:8D20  8D 0F 21     STA $210F
//   $80:8D23  EB           XBA
//   $80:8D24  8D 0F 21     STA $210F
//   $80:8D27  C2 20        REP #$20
//   $80:8D29  AD 95 08     LDA $0895
//   $80:8D2C  4A           LSR A
//   $80:8D2D  4A           LSR A
//   $80:8D2E  4A           LSR A
//   $80:8D2F  C9 1F 00     CMP #$001F
//   $80:8D32  30 03        BMI $8D37
//   $80:8D34  A9 1F 00     LDA #$001F
//   $80:8D37  E2 20        SEP #$20
//   $80:8D39  8D 10 21     STA $2110
//   $80:8D3C  EB           XBA
//   $80:8D3D  8D 10 21     STA $2110
//   $80:8D40  C2 20        REP #$20
//   $80:8D42  60           RTS
#include "recomp_labels.h"
#include "wram_names.h"
#include "vblank_work.h"

int CODE_808CDC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808CDC_M0X0", 0x808CDC);
    int r = vblank_work::standard_uploads(cpu, 0x808CDC);
    if (r != vblank_work::kContinue) return r;

    KIT_BLOCK(0x808CF1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Fade_VBlankUploadBG3AndPalette, 0x808CF1); // JSR $89A0

    KIT_BLOCK(0x808CF4, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) +
                            kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xC9, 0x30}));
    vblank_work::brightness_and_camera(cpu, 0x210D, 0x210E); // SEP #$20 ... REP #$20 ($2100, $210D, $210E)
    vblank_work::half_to(cpu, wram::CameraX, 0x210F); // LDA $088B; LSR A; SEP #$20; STA $210F; XBA; STA $210F; REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY))); // LDA $0895
    kit_lsr_a16(cpu);                                           // LSR A
    kit_lsr_a16(cpu);                                           // LSR A
    kit_lsr_a16(cpu);                                           // LSR A
    kit_cmp16(cpu, 0x001F);                                     // CMP #$001F
    if (cpu->flag_n) {                                          // BMI $8D37
        kit_charge_branch(cpu, 0x808CF4);
        goto block_8D37;
    }

    KIT_BLOCK(0x808D34, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F); // LDA #$001F

block_8D37:
    KIT_BLOCK(0x808D37, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                         // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a); // STA $2110
    kit_xba(cpu);                               // XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a); // STA $2110
    kit_rep(cpu, 0x20);                         // REP #$20
    KIT_RTS(0x808D42);                          // RTS
}
