// Instruction steps shared by the four VBlank tilemap uploads: one general
// DMA of 64 bytes on channel 0 from a WRAM buffer to VMDATAL/VMDATAH. The
// blocks that run them, and their listings, are in the uploads' files
// (Level_DMATilemapColumnToVRAM.cpp, CODE_8188A8.cpp, CODE_818A6F.cpp,
// CODE_818AE9.cpp).
//
// precision: instruction
#pragma once

#include "recomp_labels.h"

namespace tilemap_upload {

// LDA #buffer; STA $4302; STA $4308; LDA #$0040; STA $4305; LDA #$1801;
// STA $4300; SEP #$20; STZ $4304; LDA #$01; STA $420B; REP #$20.
inline void dma_buffer(RecompCpu* cpu, uint16_t buffer) {
    kit_lda16(cpu, buffer);
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a);  // A1T0: source
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a);  // A2A0: the same address
    kit_lda16(cpu, 0x0040);
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a);  // DAS0: 64 bytes
    kit_lda16(cpu, 0x1801);
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a);  // DMAP0 $01, BBAD0 $18 (VMDATAL)
    kit_sep(cpu, 0x20);
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);        // A1B0: bank $00
    kit_lda8(cpu, 0x01);
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);   // MDMAEN: channel 0 now
    kit_rep(cpu, 0x20);
}

} // namespace tilemap_upload
