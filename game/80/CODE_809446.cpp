// VBlank handler with a fixed colour: the standard uploads and the fixed
// colour set-up; BG2 follows the camera, BG1 scrolls at twice camera x
// (the extra low bit from bit 15 of the word below it) and with camera y,
// BG3 at half camera x and an eighth of camera y limited to $1F.
//
// precision: instruction
//
//   $80:9446  AD 03 1B     LDA $1B03
//   $80:9449  8D 0B 42     STA $420B
//   $80:944C  22 B0 8C 81  JSL $81:8CB0
//   $80:9450  22 3F 88 81  JSL $81:883F
//   $80:9454  22 6F 8A 81  JSL $81:8A6F
//   $80:9458  20 CD A2     JSR $A2CD
//   $80:945B  20 75 B3     JSR $B375
//   $80:945E  E2 20        SEP #$20
//   $80:9460  AD 1A 05     LDA $051A
//   $80:9463  8D 00 21     STA $2100
//   $80:9466  C2 20        REP #$20
//   $80:9468  E2 20        SEP #$20
//   $80:946A  AD 8B 08     LDA $088B
//   $80:946D  8D 0F 21     STA $210F
//   $80:9470  AD 8C 08     LDA $088C
//   $80:9473  8D 0F 21     STA $210F
//   $80:9476  AD 95 08     LDA $0895
//   $80:9479  8D 10 21     STA $2110
//   $80:947C  AD 96 08     LDA $0896
//   $80:947F  8D 10 21     STA $2110
//   $80:9482  C2 20        REP #$20
//   $80:9484  AD 89 08     LDA $0889
//   $80:9487  0A           ASL A
//   $80:9488  AD 8B 08     LDA $088B
//   $80:948B  2A           ROL A
//   $80:948C  E2 20        SEP #$20
//   $80:948E  8D 0D 21     STA $210D
//   $80:9491  EB           XBA
//   $80:9492  8D 0D 21     STA $210D
//   $80:9495  C2 20        REP #$20
//   $80:9497  AD 8B 08     LDA $088B
//   $80:949A  4A           LSR A
//   $80:949B  E2 20        SEP #$20
//   $80:949D  8D 11 21     STA $2111
//   $80:94A0  EB           XBA
//   $80:94A1  8D 11 21     STA $2111
//   $80:94A4  C2 20        REP #$20
//   $80:94A6  AD 95 08     LDA $0895
//   $80:94A9  4A           LSR A
//   $80:94AA  4A           LSR A
//   $80:94AB  4A           LSR A
//   $80:94AC  C9 1F 00     CMP #$001F
//   $80:94AF  30 03        BMI $94B4
//   $80:94B1  A9 1F 00     LDA #$001F
//   $80:94B4  E2 20        SEP #$20
//   $80:94B6  8D 12 21     STA $2112
//   $80:94B9  EB           XBA
//   $80:94BA  8D 12 21     STA $2112
//   $80:94BD  AD 95 08     LDA $0895
//   $80:94C0  8D 0E 21     STA $210E
//   $80:94C3  AD 96 08     LDA $0896
//   $80:94C6  8D 0E 21     STA $210E
//   $80:94C9  C2 20        REP #$20
//   $80:94CB  60           RTS
#include "recomp_labels.h"
#include "vblank_work.h"

int CODE_809446_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809446_M0X0", 0x809446);
    int r = vblank_work::standard_uploads(cpu, 0x809446);
    if (r != vblank_work::kContinue) return r;

    r = vblank_work::fixed_colour_setup(cpu);
    if (r != vblank_work::kContinue) return r;

    return vblank_work::three_rate_scroll(cpu, kf_, 0x80945E);
}
