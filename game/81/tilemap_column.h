// Instruction steps shared by the tilemap row builders: the metatile address
// of a map entry and the four tilemap words of one tile row of a metatile,
// read with the entry's flips. The blocks that run them, and their listings,
// are in the builders' files (CODE_81890E.cpp, CODE_818CEF.cpp); the column
// builders are generated from their listings.
//
// precision: instruction
#pragma once

#include "recomp_labels.h"

namespace tilemap_column {

// ASL A five times; ADC base (dp, no carry clear: the fifth shift's carry,
// bit 11 of the map entry, is added); TAY.
inline void metatile_address(RecompCpu* cpu, uint32_t block, uint8_t base_dp) {
    for (int i = 0; i < 5; ++i) kit_asl_a16(cpu);
    kit_charge_dp(cpu, block);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, base_dp)));
    kit_tay16(cpu);
}

// LDA off,Y for the words in `order` (offsets 0, 8, 16, 24 of a tile column,
// or 0, 2, 4, 6 of a tile row),
// each EOR flip when flip is non-zero; the first three stored by STA $00,X,
// $02,X and $04,X; the fourth left in A. Each read adds the page cycle when
// its offset plus Y reaches another page than the offset.
inline void tile_column(RecompCpu* cpu, uint32_t block, const uint16_t (&order)[4], uint16_t flip) {
    for (int i = 0; i < 4; ++i) {
        kit_charge_page_cross(cpu, block, order[i], cpu->y);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, order[i])));
        if (flip) kit_eor16(cpu, flip);
        if (i < 3) {
            kit_charge_dp(cpu, block);
            kit_wr16(cpu, kit_dp_x(cpu, static_cast<uint8_t>(2 * i)), cpu->a);
        }
    }
}

inline constexpr uint16_t kRowsDown[4] = {0x0000, 0x0008, 0x0010, 0x0018};
inline constexpr uint16_t kRowsUp[4] = {0x0018, 0x0010, 0x0008, 0x0000};
inline constexpr uint16_t kColumnsRight[4] = {0x0000, 0x0002, 0x0004, 0x0006};
inline constexpr uint16_t kColumnsLeft[4] = {0x0006, 0x0004, 0x0002, 0x0000};

} // namespace tilemap_column
