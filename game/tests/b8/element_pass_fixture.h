// Shared fixture of the element pass's drawing, update, walk and output
// routines: records written into ElementArray directly, the ROM tables of
// bank $B8 with contents that name their own index, and the widened view's
// host values (off, or a margin and a view offset).
#pragma once

#include "routine_harness.h"
#include "host_calls.h"
#include "wram/element_array.h"
#include "wram/shared.h"

#include <cstdint>
#include <vector>

namespace element_pass {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

struct Rec {
    uint16_t x, y, cols, group, words, left, right;
};

// The widened view: margin m per side and view offset o (the extension's
// formulas), or off (every hook returns its argument).
inline int g_margin = 0, g_offset = 0;
inline uint16_t ws_to_wide(RecompCpu*, uint16_t x) {
    const int v = int{x} + g_margin - g_offset;
    return v < 0 ? 0 : static_cast<uint16_t>(v);
}
inline uint16_t ws_right_edge(RecompCpu*, uint16_t x) { return static_cast<uint16_t>(x + 2 * g_margin); }
inline void ws_size_bit(RecompCpu* cpu) {
    if (cpu->a & 0x0100) cpu->a = static_cast<uint16_t>(cpu->a | 0x8000);
}

class ElementPassTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // ItemRowBitsNext: the set without its lowest row; the y offsets: 8 x that row.
        for (int s = 0; s < 256; ++s) {
            const int low = s ? __builtin_ctz(static_cast<unsigned>(s)) : 0;
            rom(0xB8BDDE + s, {static_cast<uint8_t>(s & (s - 1))});
            rom(0xB8BFDE + s, {static_cast<uint8_t>(8 * low)});
            rom(0xB8BEDE + s, {static_cast<uint8_t>(8 * (low + 8))});
        }
        for (uint16_t c = 0; c < 32; ++c) {
            rom_word(0xB8BD9C + 2u * c, static_cast<uint16_t>(8 * c)); // x offset of column c (Y = 2c)
            rom(0xB8BD5C + 2u * c, {0x00, 0x00});                     // its frame offset
        }
        wram_word(wram::ElementDrawBase, 0x71E0);
        wram_word(0x52, 0x0060);
        wram_byte(0x64, 0x80);
        wram_byte(0x55, 0x7E);
    }
    void widescreen(bool on) {
        g_margin = on ? 32 : 0;
        g_offset = on ? 8 : 0;
        if (on) {
            host_value(host_call::x_to_wide, ws_to_wide);
            host_value(host_call::x_right_edge, ws_right_edge);
            host_hook(host_call::obj_size_bit, ws_size_bit);
        } else {
            host_value(host_call::x_to_wide, nullptr);
            host_value(host_call::x_right_edge, nullptr);
            host_hook(host_call::obj_size_bit, nullptr);
        }
    }
    void records(const std::vector<Rec>& recs) {
        for (size_t i = 0; i < recs.size(); ++i) {
            const uint32_t a = 0xC000u + 16u * static_cast<uint32_t>(i);
            wram_word(a, recs[i].x);
            wram_word(a + 2, recs[i].y);
            wram_word(a + 4, static_cast<uint16_t>(2 * recs[i].cols));
            wram_word(a + 6, static_cast<uint16_t>(8 * recs[i].cols));
            wram_word(a + 8, recs[i].group);
            wram_word(a + 10, recs[i].words);
            wram_word(a + 12, recs[i].left);
            wram_word(a + 14, recs[i].right);
        }
    }
    static Entry near(uint16_t x) {
        Entry e;
        e.x = x;
        e.db = 0xB8;
        e.dead_stack = true;
        return e;
    }
    static std::vector<uint8_t> port_bytes(const Outcome& o) {
        std::vector<uint8_t> v;
        for (const IoWrite& w : o.io)
            if (w.addr == 0x2180) v.push_back(w.value);
        return v;
    }
    void TearDown() override {
        g_margin = g_offset = 0;
        RoutineTest::TearDown();
    }
};

} // namespace element_pass
