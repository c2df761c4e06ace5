// Mode 7 map writer: a rectangle of bytes into the low bytes of VRAM words,
// rows 128 words apart (the steps are in CODE_80C0B4.h).
//
// precision: instruction
//
//   $80:C0B4  85 4E        STA $4E
//   $80:C0B6  86 50        STX $50
//   $80:C0B8  64 53        STZ $53
//   $80:C0BA  E2 20        SEP #$20
//   $80:C0BC  9C 15 21     STZ $2115
//   $80:C0BF  C2 20        REP #$20
//   $80:C0C1  A0 00 00     LDY #$0000
//   $80:C0C4  B7 4E        LDA [$4E],Y
//   $80:C0C6  85 52        STA $52
//   $80:C0C8  C8           INY
//   $80:C0C9  C8           INY
//   $80:C0CA  A5 4C        LDA $4C
//   $80:C0CC  8D 16 21     STA $2116
//   $80:C0CF  A5 52        LDA $52
//   $80:C0D1  29 FF 00     AND #$00FF
//   $80:C0D4  AA           TAX
//   $80:C0D5  E2 20        SEP #$20
//   $80:C0D7  B7 4E        LDA [$4E],Y
//   $80:C0D9  8D 18 21     STA $2118
//   $80:C0DC  C2 20        REP #$20
//   $80:C0DE  C8           INY
//   $80:C0DF  CA           DEX
//   $80:C0E0  D0 F3        BNE $C0D5
//   $80:C0E2  A5 4C        LDA $4C
//   $80:C0E4  18           CLC
//   $80:C0E5  69 80 00     ADC #$0080
//   $80:C0E8  85 4C        STA $4C
//   $80:C0EA  C6 53        DEC $53
//   $80:C0EC  D0 DC        BNE $C0CA
//   $80:C0EE  E2 20        SEP #$20
//   $80:C0F0  A9 80        LDA #$80
//   $80:C0F2  8D 15 21     STA $2115
//   $80:C0F5  C2 20        REP #$20
//   $80:C0F7  60           RTS
#include "CODE_80C0B4.h"

int CODE_80C0B4_M0X0(RecompCpu* cpu) { return CODE_80C0B4_ns::mode7_map_writer_body<0x80>(cpu, "CODE_80C0B4_M0X0"); }
