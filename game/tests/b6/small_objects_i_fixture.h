// Fixture of the small objects and enemies of bank $B6 written from their
// listings (hero position zones, ceiling light, Baldwing, camera object,
// revealed item, static types, Shellspit, light switch, star spawner): a
// sprite in a main slot entered as the type dispatch enters its main (a
// tail jump under the sprite pass's JSL), slot words, the next frame of a
// scenario, and a table of words in the image.
#pragma once

#include "routine_harness.h"
#include "wram/shared.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace small_objects_i {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

inline constexpr uint16_t kSlot = 0x0C; // a main slot
inline constexpr uint16_t kHero = 0x02; // the first hero's slot

inline bool called(const Names& names, const char* n) {
    return std::find(names.begin(), names.end(), n) != names.end();
}
inline int count(const Names& names, const char* n) {
    return static_cast<int>(std::count(names.begin(), names.end(), n));
}

class SmallObjectsITest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        wram_word(wram::CurrentSpriteSlot, kSlot);
    }
    // As the type dispatch enters a main: A = X = 4 x type, under the JSL.
    static Entry main_entry(uint16_t type) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = static_cast<uint16_t>(4 * type);
        e.y = 0x0F0F;
        e.db = 0x80;
        return e;
    }
    // A main continued in the next frame from the previous run.
    static Entry next_frame(const Outcome& previous, uint16_t type) {
        Entry e = routine_test::continuing(previous);
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = static_cast<uint16_t>(4 * type);
        return e;
    }
    void slot_word(uint16_t w, uint16_t v) { wram_word(w + kSlot, v); }
    void hero_word(uint16_t w, uint16_t v) { wram_word(w + kHero, v); }
    static uint16_t slot(const Outcome& o, uint16_t w) { return word(o, w + kSlot); }
    static uint16_t hero(const Outcome& o, uint16_t w) { return word(o, w + kHero); }
    static void set_word(Outcome& o, uint16_t a, uint16_t v) {
        o.wram[a] = static_cast<uint8_t>(v);
        o.wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
    void table(uint32_t addr24, std::initializer_list<uint16_t> words) {
        for (uint16_t w : words) {
            rom_word(addr24, w);
            addr24 += 2;
        }
    }
    // A stub's write of a WRAM word.
    static void put(RecompCpu* cpu, uint16_t a, uint16_t v) {
        cpu->wram[a] = static_cast<uint8_t>(v);
        cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
    static uint16_t get(RecompCpu* cpu, uint16_t a) {
        return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
    }
    // A table word naming no routine: bytes the interpreter runs (LDA
    // #$BEEF; STA $1F00; RTL), found by the mark they leave.
    void unknown_target(uint32_t table24) {
        rom(0xB6FE00, {0xA9, 0xEF, 0xBE, 0x8D, 0x00, 0x1F, 0x6B});
        rom_word(table24, 0xFE00);
    }
    static bool ran_unknown_target(const Outcome& o) { return word(o, 0x1F00) == 0xBEEF; }
};

} // namespace small_objects_i
