// Draws one 2 x 2 glyph of a number field: for glyph g (the low byte of Y)
// the low bytes of the tilemap words at the VRAM cursor (dp $6C) and the
// next one become 4g + $50 and 4g + $51, those of the two words below them
// 4g + $52 and 4g + $53 (8-bit sums); the cursor moves two columns right.
// Dp $4C keeps the glyph number.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// precision: instruction
//
//   $80:FE49  A5 6C        LDA $6C
//   $80:FE4B  8D 16 21     STA $2116
//   $80:FE4E  E2 20        SEP #$20
//   $80:FE50  98           TYA
//   $80:FE51  85 4C        STA $4C
//   $80:FE53  0A           ASL A
//   $80:FE54  0A           ASL A
//   $80:FE55  18           CLC
//   $80:FE56  69 50        ADC #$50
//   $80:FE58  8D 18 21     STA $2118
//   $80:FE5B  1A           INC A
//   $80:FE5C  8D 18 21     STA $2118
//   $80:FE5F  C2 20        REP #$20
//   $80:FE61  A5 6C        LDA $6C
//   $80:FE63  18           CLC
//   $80:FE64  69 20 00     ADC #$0020
//   $80:FE67  8D 16 21     STA $2116
//   $80:FE6A  E2 20        SEP #$20
//   $80:FE6C  A5 4C        LDA $4C
//   $80:FE6E  0A           ASL A
//   $80:FE6F  0A           ASL A
//   $80:FE70  18           CLC
//   $80:FE71  69 52        ADC #$52
//   $80:FE73  8D 18 21     STA $2118
//   $80:FE76  1A           INC A
//   $80:FE77  8D 18 21     STA $2118
//   $80:FE7A  C2 20        REP #$20
//   $80:FE7C  E6 6C        INC $6C
//   $80:FE7E  E6 6C        INC $6C
//   $80:FE80  60           RTS
#include "recomp_labels.h"
#include "glyph_cell.h"

int CODE_80FE49_M0X0(RecompCpu* cpu) { return glyph_cell::draw(cpu, "CODE_80FE49_M0X0", 0x80FE49); }
