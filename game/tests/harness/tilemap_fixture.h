// Shared helpers of the tilemap streaming and camera tests: the routines'
// listed bytes placed in the fixture cartridge, word reads of an outcome.
#pragma once

#include "listing_check.h"
#include "routine_harness.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tilemap_test {

using routine_test::Outcome;

class TilemapTest : public routine_test::RoutineTest {
protected:
    // Places every chunk that the files of these labels list.
    void place_listings(std::initializer_list<const char*> labels) {
        for (const char* label : labels) rom_listing(label);
    }
    // A column-ordered map at $C4:8000 with its metatile set at $C4:C000, a
    // row-ordered map filling bank $C5 and a metatile set filling banks $C6
    // and $C7. Map entries: metatiles 0-63 with every flip, bit 11 now and
    // then and noise in bits 12-13; metatile words n << 4 | r << 2 | c with
    // some flip and priority bits of their own.
    void fill_maps() {
        for (uint32_t i = 0; i < 0x10000; i += 2) {
            uint16_t e = static_cast<uint16_t>((i / 2 * 7) & 63);
            e |= static_cast<uint16_t>(((i / 2 + i / 32) % 4) << 14);
            if ((i / 2) % 5 == 0) e |= 0x0800;
            if ((i / 2) % 3 == 0) e |= 0x3000;
            rom_word(0xC40000 | i, e);
            rom_word(0xC50000 | i, static_cast<uint16_t>(e ^ (i / 0x80 % 4) << 14));
        }
        for (uint32_t bank : {0xC40000u, 0xC60000u, 0xC70000u}) {
            for (uint32_t off = bank == 0xC40000u ? 0xC000 : 0; off < 0x10000; off += 2) {
                uint32_t n = off / 32 & 63, r = off / 8 & 3, c = off / 2 & 3;
                uint16_t w = static_cast<uint16_t>(n << 4 | r << 2 | c | (bank >> 8 & 0x0C00));
                if ((n + r + c) % 5 == 0) w |= 0x4000;
                if ((n + r) % 7 == 0) w |= 0xA000;
                rom_word(bank | off, w);
            }
        }
    }
    // The next run starts from this outcome's WRAM and VRAM (a frame after
    // the last): every byte and word that differs from what the fixture set
    // so far is set again.
    void continue_from(const Outcome& o) {
        if (seeded_wram_.empty()) seeded_wram_.assign(o.wram.size(), 0);
        if (seeded_vram_.empty()) seeded_vram_.assign(o.vram.size(), 0);
        for (size_t i = 0; i < o.wram.size(); ++i)
            if (o.wram[i] != seeded_wram_[i]) wram_byte(0x7E0000 + static_cast<uint32_t>(i), seeded_wram_[i] = o.wram[i]);
        for (size_t i = 0; i < o.vram.size(); ++i)
            if (o.vram[i] != seeded_vram_[i]) vram_word(static_cast<uint16_t>(i), seeded_vram_[i] = o.vram[i]);
    }
    // The effect form's calls push a return address by the kit's rule: the
    // dead stack below S is not compared.
    static void scrub_dead_stack(Outcome& o) {
        std::fill(o.wram.begin() + 0x0100, o.wram.begin() + o.cpu.s + 1, 0);
    }

private:
    std::vector<uint8_t> seeded_wram_;
    std::vector<uint16_t> seeded_vram_;
};

} // namespace tilemap_test
