// VBlank handler: the standard VBlank work with the water-line colour gradient and
// the scene palette DMA; BG2 scrolls at half the camera, its vertical
// value limited to one byte.
//
// precision: instruction
//
//   $80:9137  AD 03 1B     LDA $1B03
//   $80:913A  8D 0B 42     STA $420B
//   $80:913D  22 B0 8C 81  JSL $81:8CB0
//   $80:9141  22 3F 88 81  JSL $81:883F
//   $80:9145  22 6F 8A 81  JSL $81:8A6F
//   $80:9149  20 CD A2     JSR $A2CD
//   $80:914C  20 06 B2     JSR $B206
//   $80:914F  20 49 B7     JSR $B749
//   $80:9152  E2 20        SEP #$20
//   $80:9154  AD 1A 05     LDA $051A
//   $80:9157  8D 00 21     STA $2100
//   $80:915A  C2 20        REP #$20
//   $80:915C  E2 20        SEP #$20
//   $80:915E  AD 8B 08     LDA $088B
//   $80:9161  8D 0D 21     STA $210D
//   $80:9164  AD 8C 08     LDA $088C
//   $80:9167  8D 0D 21     STA $210D
//   $80:916A  AD 95 08     LDA $0895
//   $80:916D  8D 0E 21     STA $210E
//   $80:9170  AD 96 08     LDA $0896
//   $80:9173  8D 0E 21     STA $210E
//   $80:9176  C2 20        REP #$20
//   $80:9178  AD 8B 08     LDA $088B
//   $80:917B  4A           LSR A
//   $80:917C  E2 20        SEP #$20
//   $80:917E  8D 0F 21     STA $210F
//   $80:9181  EB           XBA
//   $80:9182  8D 0F 21     STA $210F
//   $80:9185  C2 20        REP #$20
//   $80:9187  AD 95 08     LDA $0895
//   $80:918A  4A           LSR A
//   $80:918B  E2 20        SEP #$20
//   $80:918D  8D 10 21     STA $2110
//   $80:9190  9C 10 21     STZ $2110
//   $80:9193  C2 20        REP #$20
//   $80:9195  60           RTS
#include "recomp_labels.h"
#include "vblank_work.h"

int CODE_809137_M0X0(RecompCpu* cpu) {
    return vblank_work::raster_half_bg2_handler<lbl::HDMA_SetupWaterlineGradient>(cpu, "CODE_809137_M0X0", 0x809137);
}
