// The rest of the reset work in bank $80: all of VRAM cleared, the constant
// direct-page words, no song loaded, the word-wide random seed, the sound CPU
// started and its driver uploaded, the save-RAM check; falls through into
// CODE_808047.
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// precision: instruction
//
//   $80:8020  20 B4 A8     JSR $A8B4
//   $80:8023  64 24        STZ $24
//   $80:8025  64 20        STZ $20
//   $80:8027  64 26        STZ $26
//   $80:8029  A9 00 FF     LDA #$FF00
//   $80:802C  85 22        STA $22
//   $80:802E  A9 FF FF     LDA #$FFFF
//   $80:8031  8D 21 05     STA $0521
//   $80:8034  A9 34 12     LDA #$1234
//   $80:8037  85 34        STA $34
//   $80:8039  85 36        STA $36
//   $80:803B  22 E8 B0 8A  JSL $8A:B0E8
//   $80:803F  22 2E B1 8A  JSL $8A:B12E
//   $80:8043  22 FA 91 B8  JSL $B8:91FA
#include "start_up_steps.h"

int CODE_808020_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808020_M0X0", 0x808020);
    int r = start_up::reset_work<0x80>(cpu);
    if (r != start_up::kStartUpContinue) return r;
    KIT_JMP(lbl::CODE_808047, 0x808043); // falls through into $80:8047
}
