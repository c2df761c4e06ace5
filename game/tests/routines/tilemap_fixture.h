// Shared helpers of the tilemap streaming and camera tests: the routines'
// listed bytes placed in the fixture cartridge, word reads of an outcome.
#pragma once

#include "listing_check.h"
#include "routine_harness.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace tilemap_test {

using routine_test::Outcome;

class TilemapTest : public routine_test::RoutineTest {
protected:
    // Places every chunk that the files of these labels list.
    void place_listings(std::initializer_list<const char*> labels) {
        for (const char* label : labels) {
            ListingSpan span = listing_chunks(label);
            ASSERT_GT(span.count, 0u) << "no file lists " << label;
            for (uint32_t i = 0; i < span.count; ++i) {
                const ListingChunk& c = span.first[i];
                rom(c.addr24, std::vector<uint8_t>(c.bytes, c.bytes + c.len));
            }
        }
    }
    static uint16_t word(const Outcome& o, uint32_t a) {
        return static_cast<uint16_t>(o.wram[a] | o.wram[a + 1] << 8);
    }
    // The effect form's calls push a return address by the kit's rule: the
    // dead stack below S is not compared.
    static void scrub_dead_stack(Outcome& o) {
        std::fill(o.wram.begin() + 0x0100, o.wram.begin() + o.cpu.s + 1, 0);
    }
};

} // namespace tilemap_test
