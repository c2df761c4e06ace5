// All of VRAM cleared: one DMA of 65,536 bytes of the fixed ROM byte at the
// address $80:A8B2 to VMDATAL/VMDATAH from word 0 (the steps are in
// CODE_80A8B4.h).
// The bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $80:A8B4  9C 16 21     STZ $2116
//   $80:A8B7  A9 B2 A8     LDA #$A8B2
//   $80:A8BA  8D 02 43     STA $4302
//   $80:A8BD  8D 08 43     STA $4308
//   $80:A8C0  9C 05 43     STZ $4305
//   $80:A8C3  A9 09 18     LDA #$1809
//   $80:A8C6  8D 00 43     STA $4300
//   $80:A8C9  E2 20        SEP #$20
//   $80:A8CB  A9 80        LDA #$80
//   $80:A8CD  8D 04 43     STA $4304
//   $80:A8D0  A9 01        LDA #$01
//   $80:A8D2  8D 0B 42     STA $420B
//   $80:A8D5  C2 20        REP #$20
//   $80:A8D7  60           RTS
#include "CODE_80A8B4.h"

int CODE_80A8B4_M0X0(RecompCpu* cpu) { return CODE_80A8B4_ns::vram_clear_body<0x80>(cpu, "CODE_80A8B4_M0X0"); }
