// The rest of the reset work in bank $80: all of VRAM cleared, the constant
// direct-page words, no song loaded, the word-wide random seed, the sound CPU
// started and its driver uploaded, the save-RAM check; falls through into
// CODE_808047.
//
//   $80:8020  JSR $A8B4        20 B4 A8     $80:8031  STA $0521        8D 21 05
//   $80:8023  STZ $24          64 24        $80:8034  LDA #$1234       A9 34 12
//   $80:8025  STZ $20          64 20        $80:8037  STA $34          85 34
//   $80:8027  STZ $26          64 26        $80:8039  STA $36          85 36
//   $80:8029  LDA #$FF00       A9 00 FF     $80:803B  JSL $8A:B0E8     22 E8 B0 8A
//   $80:802C  STA $22          85 22        $80:803F  JSL $8A:B12E     22 2E B1 8A
//   $80:802E  LDA #$FFFF       A9 FF FF     $80:8043  JSL $B8:91FA     22 FA 91 B8
#include "start_up_steps.h"

int CODE_808020_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808020_M0X0", 0x808020);
    int r = start_up::reset_work<0x80>(cpu);
    if (r != kStartUpContinue) return r;
    KIT_JMP(lbl::CODE_808047, 0x808043); // falls through into $80:8047
}
