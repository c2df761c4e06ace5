// The colour-table loaders of the flash level entrances, CODE_80ADA2 and
// CODE_80AC8B: one body, told apart by the target rules and by the table
// of the replacement targets. With the data bank at $B9 (PEA $80B9, PLB)
// they run four passes; every colour word is read afresh for each channel,
// so bit 15 never matters.
//   1. Palette, entries 0-111: values = the plain words R, G, B of the
//      colour at $B9:A1FC + 2n; targets by the loader's palette rule.
//   2. First band table, entries 240-341: dp $4C = $05A0; the colour word
//      of record k at $B9:96E9 + 5k (Y below $98E7) gives the values; the
//      entries 311-341 also get the targets of the loader's band rule.
//   3. Second band table, entries 342-371: colour words at $B9:98ED + 5k
//      (Y below $9983), values and band-rule targets.
//   4. Entries 240-310: targets = the plain words of the loader's 71-colour
//      table (X from dp $4C).
// Then the data bank is pulled back to $80 and the fade core CODE_80AEF8
// arms the flash fade of all 372 entries. Entries 112-239 are not written;
// dp $4C keeps $05A0.
//
// Written from the effect for CODE_80ADA2, whose steps leave 14 bytes before
// its run-on into the fade core that no step names (its file says which);
// CODE_80AC8B, which jumps to the core, is a listing of its own and no longer
// uses this body. It yields only at its entry.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace colour_table_loader {

// Which loader: CODE_80ADA2 (true) or CODE_80AC8B (false).
struct Rules {
    bool bright;            // CODE_80ADA2's rules
    uint16_t replace_start; // the 71-colour table of pass 4
};

inline uint16_t red_of(uint16_t c) { return static_cast<uint16_t>((c & 0x001F) << 8); }

// One entry: the six stores in the loader's order (0 value, 1 target by
// channel; an entry of `order` is channel * 2 + kind).
inline void store_entry(RecompCpu* cpu, const uint16_t v[3], const uint16_t t[3], const uint8_t order[6]) {
    for (int i = 0; i < 6; ++i) {
        const int ch = order[i] >> 1;
        const bool target = order[i] & 1;
        const uint32_t base = target ? 0x7F1370 : 0x7F0200;
        kit_wr16(cpu, kit_long(cpu, base + cpu->x + 2 * ch), target ? t[ch] : v[ch]);
    }
}

inline void band_entry(RecompCpu* cpu, const Rules& r) {
    const uint32_t src = kit_abs(cpu, cpu->y);
    const uint16_t v[3] = {red_of(kit_rd16(cpu, src)), static_cast<uint16_t>(kit_rd16(cpu, src) & 0x03E0),
                           static_cast<uint16_t>(kit_rd16(cpu, src) & 0x7C00)};
    if (r.bright) {
        const uint16_t t[3] = {static_cast<uint16_t>(v[0] << 1), v[1], static_cast<uint16_t>((v[2] >> 1) & 0x7C00)};
        static const uint8_t kOrder[6] = {0, 1, 2, 3, 4, 5};
        store_entry(cpu, v, t, kOrder);
    } else {
        const uint16_t t[3] = {0, 0, 0};
        static const uint8_t kOrder[6] = {0, 2, 4, 1, 3, 5};
        store_entry(cpu, v, t, kOrder);
    }
}

inline void band_values(RecompCpu* cpu) {
    const uint32_t src = kit_abs(cpu, cpu->y);
    kit_wr16(cpu, kit_long(cpu, 0x7F0200 + cpu->x), red_of(kit_rd16(cpu, src)));
    kit_wr16(cpu, kit_long(cpu, 0x7F0202 + cpu->x), kit_rd16(cpu, src) & 0x03E0);
    kit_lda16(cpu, kit_rd16(cpu, src) & 0x7C00);
    kit_wr16(cpu, kit_long(cpu, 0x7F0204 + cpu->x), cpu->a);
}

inline void palette_entry(RecompCpu* cpu, const Rules& r) {
    const uint32_t src = kit_abs(cpu, static_cast<uint16_t>(0xA1FC + cpu->y));
    const uint16_t v[3] = {red_of(kit_rd16(cpu, src)), static_cast<uint16_t>(kit_rd16(cpu, src) & 0x03E0),
                           static_cast<uint16_t>(kit_rd16(cpu, src) & 0x7C00)};
    uint16_t t[3];
    if (r.bright) { // 3/4 red, 5/8 green, 5/4 blue kept to five bits
        t[0] = static_cast<uint16_t>((v[0] + (v[0] >> 1)) >> 1);
        t[1] = static_cast<uint16_t>((((v[1] >> 2) + v[1]) >> 1) & 0x03E0);
        t[2] = static_cast<uint16_t>(((v[2] >> 2) + v[2]) & 0x7C00);
        kit_wr16(cpu, kit_dp(cpu, 0x4C), v[2]);
        static const uint8_t kOrder[6] = {0, 1, 2, 3, 4, 5};
        store_entry(cpu, v, t, kOrder);
        kit_lda16(cpu, t[2]);
    } else { // 5/8 red, 5/8 green, blue from the green target
        t[0] = static_cast<uint16_t>((v[0] >> 1) + (v[0] >> 3));
        t[1] = static_cast<uint16_t>(((v[1] >> 1) + (v[1] >> 3)) & 0x03E0);
        t[2] = static_cast<uint16_t>(t[1] << 5);
        kit_wr16(cpu, kit_dp(cpu, 0x4C), static_cast<uint16_t>(v[1] >> 1));
        static const uint8_t kOrder[6] = {0, 1, 2, 3, 5, 4};
        store_entry(cpu, v, t, kOrder);
        kit_lda16(cpu, v[2]);
    }
}

inline void next_record(RecompCpu* cpu) {
    kit_ldy16(cpu, static_cast<uint16_t>(cpu->y + 5));
    kit_ldx16(cpu, static_cast<uint16_t>(cpu->x + 6));
}

#define COLOUR_TABLE_LOADER_PASS_CYCLES                                                                     \
    kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0x9F, 0xB9, 0x29, 0x9F, 0x9F, 0xB9, 0x29, 0x9F, 0x9F,    \
                            0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xC0, 0xD0})

#define COLOUR_TABLE_LOADER_BODY(rules)                                                                     \
    kit_pea(cpu, 0x80B9);                                                                                   \
    kit_plb(cpu);                                                                                           \
    kit_ldy16(cpu, 0x0000);                                                                                 \
    kit_tyx16(cpu);                                                                                         \
    do {                                                                                                    \
        KIT_BLOCK(kf_.entry_addr, COLOUR_TABLE_LOADER_PASS_CYCLES);                                         \
        colour_table_loader::palette_entry(cpu, rules);                                                     \
        kit_iny16(cpu);                                                                                     \
        kit_iny16(cpu);                                                                                     \
        kit_ldx16(cpu, static_cast<uint16_t>(cpu->x + 6));                                                  \
        kit_cpx16(cpu, 0x02A0);                                                                             \
    } while (!cpu->flag_z);                                                                                 \
    kit_ldx16(cpu, 0x05A0);                                                                                 \
    kit_wr16(cpu, kit_dp(cpu, 0x4C), cpu->x);                                                               \
    kit_ldy16(cpu, 0x96E9);                                                                                 \
    do {                                                                                                    \
        KIT_BLOCK(kf_.entry_addr, COLOUR_TABLE_LOADER_PASS_CYCLES);                                         \
        if (cpu->y >= 0x9849 || !(rules).bright) /* entries 311-341: targets as well */                   \
            colour_table_loader::band_entry(cpu, rules);                                                    \
        else                                                                                                \
            colour_table_loader::band_values(cpu);                                                          \
        colour_table_loader::next_record(cpu);                                                              \
        kit_cpy16(cpu, 0x98E7);                                                                             \
    } while (!cpu->flag_c);                                                                                 \
    kit_ldy16(cpu, 0x98ED);                                                                                 \
    do {                                                                                                    \
        KIT_BLOCK(kf_.entry_addr, COLOUR_TABLE_LOADER_PASS_CYCLES);                                         \
        colour_table_loader::band_entry(cpu, rules);                                                        \
        colour_table_loader::next_record(cpu);                                                              \
        kit_cpy16(cpu, 0x9983);                                                                             \
    } while (!cpu->flag_c);                                                                                 \
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4C)));                                                       \
    kit_ldy16(cpu, (rules).replace_start);                                                                  \
    do {                                                                                                    \
        KIT_BLOCK(kf_.entry_addr, COLOUR_TABLE_LOADER_PASS_CYCLES);                                         \
        const uint32_t src_ = kit_abs(cpu, cpu->y);                                                         \
        kit_wr16(cpu, kit_long(cpu, 0x7F1370 + cpu->x), colour_table_loader::red_of(kit_rd16(cpu, src_)));  \
        kit_wr16(cpu, kit_long(cpu, 0x7F1372 + cpu->x), kit_rd16(cpu, src_) & 0x03E0);                      \
        kit_lda16(cpu, kit_rd16(cpu, src_) & 0x7C00);                                                       \
        kit_wr16(cpu, kit_long(cpu, 0x7F1374 + cpu->x), cpu->a);                                            \
        kit_iny16(cpu);                                                                                     \
        kit_iny16(cpu);                                                                                     \
        kit_ldx16(cpu, static_cast<uint16_t>(cpu->x + 6));                                                  \
        kit_cpy16(cpu, static_cast<uint16_t>((rules).replace_start + 0x8E));                                \
    } while (!cpu->flag_z);                                                                                 \
    kit_plb(cpu)

} // namespace colour_table_loader
