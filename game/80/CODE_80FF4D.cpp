// Glyph cell writer, a second copy of the steps of CODE_80FEE6 (no code
// calls it; it is reached through the dispatch table): glyph g (low byte of
// Y) as four tilemap entries at TextVramAddress P: P and P + 1 get $50 + 4g
// and $51 + 4g, P + $20 and P + $21 get $52 + 4g and $53 + 4g (low bytes
// only, 8-bit arithmetic); byte $4C keeps g; TextVramAddress + 2. X and Y
// unchanged.
//
// Bytes reconstructed from the routine's steps; the return address fixes the
// instruction lengths.
//
// precision: instruction
//
//   $80:FF4D  A5 6C        LDA $6C
//   $80:FF4F  8D 16 21     STA $2116
//   $80:FF52  E2 20        SEP #$20
//   $80:FF54  98           TYA
//   $80:FF55  85 4C        STA $4C
//   $80:FF57  0A           ASL A
//   $80:FF58  0A           ASL A
//   $80:FF59  18           CLC
//   $80:FF5A  69 50        ADC #$50
//   $80:FF5C  8D 18 21     STA $2118
//   $80:FF5F  1A           INC A
//   $80:FF60  8D 18 21     STA $2118
//   $80:FF63  C2 20        REP #$20
//   $80:FF65  A5 6C        LDA $6C
//   $80:FF67  18           CLC
//   $80:FF68  69 20 00     ADC #$0020
//   $80:FF6B  8D 16 21     STA $2116
//   $80:FF6E  E2 20        SEP #$20
//   $80:FF70  A5 4C        LDA $4C
//   $80:FF72  0A           ASL A
//   $80:FF73  0A           ASL A
//   $80:FF74  18           CLC
//   $80:FF75  69 52        ADC #$52
//   $80:FF77  8D 18 21     STA $2118
//   $80:FF7A  1A           INC A
//   $80:FF7B  8D 18 21     STA $2118
//   $80:FF7E  C2 20        REP #$20
//   $80:FF80  E6 6C        INC $6C
//   $80:FF82  E6 6C        INC $6C
//   $80:FF84  60           RTS
#include "glyph_cell.h"

int CODE_80FF4D_M0X0(RecompCpu* cpu) { return glyph_cell::draw(cpu, "CODE_80FF4D_M0X0", 0x80FF4D); }
