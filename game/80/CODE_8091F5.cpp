// VBlank handler with three scroll rates: the standard uploads; BG2 follows
// the camera, BG1 scrolls at twice camera x (the extra low bit from bit 15
// of the word below it) and with camera y, BG3 at half camera x and an
// eighth of camera y limited to $1F.
//
// precision: instruction
//
//   $80:91F5  AD 03 1B     LDA $1B03
//   $80:91F8  8D 0B 42     STA $420B
//   $80:91FB  22 B0 8C 81  JSL $81:8CB0
//   $80:91FF  22 3F 88 81  JSL $81:883F
//   $80:9203  22 6F 8A 81  JSL $81:8A6F
//   $80:9207  20 CD A2     JSR $A2CD
//   $80:920A  E2 20        SEP #$20
//   $80:920C  AD 1A 05     LDA $051A
//   $80:920F  8D 00 21     STA $2100
//   $80:9212  C2 20        REP #$20
//   $80:9214  E2 20        SEP #$20
//   $80:9216  AD 8B 08     LDA $088B
//   $80:9219  8D 0F 21     STA $210F
//   $80:921C  AD 8C 08     LDA $088C
//   $80:921F  8D 0F 21     STA $210F
//   $80:9222  AD 95 08     LDA $0895
//   $80:9225  8D 10 21     STA $2110
//   $80:9228  AD 96 08     LDA $0896
//   $80:922B  8D 10 21     STA $2110
//   $80:922E  C2 20        REP #$20
//   $80:9230  AD 89 08     LDA $0889
//   $80:9233  0A           ASL A
//   $80:9234  AD 8B 08     LDA $088B
//   $80:9237  2A           ROL A
//   $80:9238  E2 20        SEP #$20
//   $80:923A  8D 0D 21     STA $210D
//   $80:923D  EB           XBA
//   $80:923E  8D 0D 21     STA $210D
//   $80:9241  C2 20        REP #$20
//   $80:9243  AD 8B 08     LDA $088B
//   $80:9246  4A           LSR A
//   $80:9247  E2 20        SEP #$20
//   $80:9249  8D 11 21     STA $2111
//   $80:924C  EB           XBA
//   $80:924D  8D 11 21     STA $2111
//   $80:9250  C2 20        REP #$20
//   $80:9252  AD 95 08     LDA $0895
//   $80:9255  4A           LSR A
//   $80:9256  4A           LSR A
//   $80:9257  4A           LSR A
//   $80:9258  C9 1F 00     CMP #$001F
//   $80:925B  30 03        BMI $9260
//   $80:925D  A9 1F 00     LDA #$001F
//   $80:9260  E2 20        SEP #$20
//   $80:9262  8D 12 21     STA $2112
//   $80:9265  EB           XBA
//   $80:9266  8D 12 21     STA $2112
//   $80:9269  AD 95 08     LDA $0895
//   $80:926C  8D 0E 21     STA $210E
//   $80:926F  AD 96 08     LDA $0896
//   $80:9272  8D 0E 21     STA $210E
//   $80:9275  C2 20        REP #$20
//   $80:9277  60           RTS
#include "recomp_labels.h"
#include "vblank_work.h"

int CODE_8091F5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8091F5_M0X0", 0x8091F5);
    int r = vblank_work::standard_uploads(cpu, 0x8091F5);
    if (r != vblank_work::kContinue) return r;

    return vblank_work::three_rate_scroll(cpu, kf_, 0x80920A);
}
