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
//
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
#include "vblank_work.h"

int CODE_808CDC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808CDC_M0X0", 0x808CDC);
    int r = vblank_work::standard_uploads(cpu, 0x808CDC);
    if (r != vblank_work::kContinue) return r;

    KIT_BLOCK(0x808CF1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Fade_VBlankUploadBG3AndPalette, 0x808CF1); // JSR $89A0

    return vblank_work::bg1_half_eighth_scroll(cpu, kf_, 0x808CF4, 0x210F, 0x2110);
}
