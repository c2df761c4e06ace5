// Quiet console state before the power-on sequence: DB = PB, pad 1 steers,
// NMI and HDMA off with the joypad auto-read on, forced blank, entrance 0, no
// song playing, the byte-wide random seed; then the power-on sequence. Also
// the restart point of the display-off routine CODE_B89618.
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// precision: instruction
//
//   $80:8047  4B           PHK
//   $80:8048  AB           PLB
//   $80:8049  64 44        STZ $44
//   $80:804B  E2 20        SEP #$20
//   $80:804D  A9 01        LDA #$01
//   $80:804F  8D 00 42     STA $4200
//   $80:8052  9C 0C 42     STZ $420C
//   $80:8055  A9 80        LDA #$80
//   $80:8057  8D 00 21     STA $2100
//   $80:805A  C2 20        REP #$20
//   $80:805C  64 3E        STZ $3E
//   $80:805E  22 E7 90 B9  JSL $B9:90E7
//   $80:8062  A9 55 AA     LDA #$AA55
//   $80:8065  85 38        STA $38
//   $80:8067  A9 65 37     LDA #$3765
//   $80:806A  85 3A        STA $3A
//   $80:806C  4C 2C BA     JMP $BA2C
#include "start_up_steps.h"

int CODE_808047_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808047_M0X0", 0x808047);
    int r = start_up::quiet_state<0x80>(cpu);
    if (r != start_up::kStartUpContinue) return r;
    KIT_JMP(lbl::CODE_80BA2C, 0x80806C); // JMP $BA2C
}
