// VBlank handler: the standard VBlank work with the water raster set-up and
// the scene palette DMA; BG2 scrolls at half the camera, its vertical
// value limited to one byte.
//
// precision: instruction
//
//   $80:9196  AD 03 1B     LDA $1B03
//   $80:9199  8D 0B 42     STA $420B
//   $80:919C  22 B0 8C 81  JSL $81:8CB0
//   $80:91A0  22 3F 88 81  JSL $81:883F
//   $80:91A4  22 6F 8A 81  JSL $81:8A6F
//   $80:91A8  20 CD A2     JSR $A2CD
//   $80:91AB  20 8B B3     JSR $B38B
//   $80:91AE  20 49 B7     JSR $B749
//   $80:91B1  E2 20        SEP #$20
//   $80:91B3  AD 1A 05     LDA $051A
//   $80:91B6  8D 00 21     STA $2100
//   $80:91B9  C2 20        REP #$20
//   $80:91BB  E2 20        SEP #$20
//   $80:91BD  AD 8B 08     LDA $088B
//   $80:91C0  8D 0D 21     STA $210D
//   $80:91C3  AD 8C 08     LDA $088C
//   $80:91C6  8D 0D 21     STA $210D
//   $80:91C9  AD 95 08     LDA $0895
//   $80:91CC  8D 0E 21     STA $210E
//   $80:91CF  AD 96 08     LDA $0896
//   $80:91D2  8D 0E 21     STA $210E
//   $80:91D5  C2 20        REP #$20
//   $80:91D7  AD 8B 08     LDA $088B
//   $80:91DA  4A           LSR A
//   $80:91DB  E2 20        SEP #$20
//   $80:91DD  8D 0F 21     STA $210F
//   $80:91E0  EB           XBA
//   $80:91E1  8D 0F 21     STA $210F
//   $80:91E4  C2 20        REP #$20
//   $80:91E6  AD 95 08     LDA $0895
//   $80:91E9  4A           LSR A
//   $80:91EA  E2 20        SEP #$20
//   $80:91EC  8D 10 21     STA $2110
//   $80:91EF  9C 10 21     STZ $2110
//   $80:91F2  C2 20        REP #$20
//   $80:91F4  60           RTS
#include "recomp_labels.h"
#include "vblank_work.h"

int CODE_809196_M0X0(RecompCpu* cpu) {
    return vblank_work::raster_half_bg2_handler<lbl::CODE_80B38B>(cpu, "CODE_809196_M0X0", 0x809196);
}
