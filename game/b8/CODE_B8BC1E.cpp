// Item collection step for rows 0 to 7 (X = the remaining row bits, Y =
// the column's offset, both kept on the stack): a sprite from the init
// script $B5:8787 in a free extra slot (CODE_B58037, 16-bit index
// registers); when one was free, with 8-bit index registers and DB = $B8
// again, its horizontal placement CODE_B8BC68 and its vertical placement
// CODE_B8BC94 with A = the word of ItemRowYOffsetsLow at $B8:BFDE + X (ROM
// data). X and Y come back as they were, 8 bits wide. RTS.
//
// The M0X0 variant pushes X and Y as words and pulls them as bytes, as the
// console does; the kit's return rules take the mismatched return.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; the three calls sit at the addresses the description
// gives ($B8:BC25, $B8:BC33, $B8:BC39), and the bytes between them are fitted to those addresses. They
// end 2 bytes before the next label, which stay unlisted.
//
// precision: effect
//
//   $B8:BC1E  DA           PHX
//   $B8:BC1F  5A           PHY
//   $B8:BC20  C2 10        REP #$10
//   $B8:BC22  A0 87 87     LDY #$8787
//   $B8:BC25  22 37 80 B5  JSL $B5:8037
//   $B8:BC29  B0 11        BCS $BC3C
//   $B8:BC2B  E2 10        SEP #$10
//   $B8:BC2D  4B           PHK
//   $B8:BC2E  AB           PLB
//   $B8:BC2F  7A           PLY
//   $B8:BC30  FA           PLX
//   $B8:BC31  DA           PHX
//   $B8:BC32  5A           PHY
//   $B8:BC33  20 68 BC     JSR $BC68
//   $B8:BC36  BD DE BF     LDA $BFDE,X
//   $B8:BC39  20 94 BC     JSR $BC94
//   $B8:BC3C  E2 10        SEP #$10
//   $B8:BC3E  7A           PLY
//   $B8:BC3F  FA           PLX
//   $B8:BC40  60           RTS
#include "recomp_labels.h"
#include "item_collection_step.h"

int CODE_B8BC1E_M0X1(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B8BC1E_M0X1", 0xB8BC1E, item_collection::body_m0x1<0xB8BC1E, 0xBFDE>);
}

int CODE_B8BC1E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B8BC1E_M0X0", 0xB8BC1E, item_collection::body_m0x0<0xB8BC1E, 0xBFDE>);
}
