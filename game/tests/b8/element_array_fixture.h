// Fixture of the screen-space element array: a synthetic level in the
// cartridge (the entrance's level number, the level's element list behind
// the index at $B8:C0E1, the shape table behind the pointer at $B8:C0DF,
// the column masks from $B8:B7AF), the level start CODE_B8B580 that builds
// ElementArray from it (translated and interpreted, compared), the records
// read back, and the invariants of the strip links computed from their
// definition (not from the build's passes), for the element pass's tests to
// reuse.
#pragma once

#include "routine_harness.h"
#include "wram/camera_zones.h"
#include "wram/element_array.h"
#include "wram/shared.h"

#include <cstdint>
#include <vector>

namespace element_fixture {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
namespace ea = element_array;

struct Element {
    uint16_t x, y;      // pixels, multiples of 8 below $4000
    uint16_t shape = 0; // 0-511
    bool group2 = true; // so that no entry's low word is 0 by accident
};
struct Shape {
    uint8_t columns;
    uint8_t mask_code; // 0-63
    std::vector<uint16_t> stream;
};
struct Record {
    uint16_t pos_x, pos_y, column_bytes, width, group_bits, column_words, prev, next;
};

inline constexpr uint16_t kShapeTable = 0xE000; // B: the shape offsets, records behind them
inline constexpr uint16_t kListOffset = 0x0200; // the level's list at $B8:C0E1 + this

class ElementArrayTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::CODE_BDF1F0, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->a = palette_bits_; });
        // The masks 1-3 ($8000, $0001, $4000); the word of code 0 is the routine's own bytes.
        mask(1, 0x8000);
        mask(2, 0x0001);
        mask(3, 0x4000);
    }

    void mask(uint8_t code, uint16_t m) { rom_word(wram::kElementColumnMasks + 2u * code, m); }

    // Entrance 5 is level 3 with these elements and shapes.
    void level(const std::vector<Element>& elements, const std::vector<Shape>& shapes) {
        wram_word(wram::EntranceNumber, 5);
        rom(wram::kEntranceLevelNumbers + 5, {0x03, 0x77});
        rom_word(wram::kElementListIndex + 2 * 3, kListOffset);
        std::vector<uint8_t> list;
        for (const Element& e : elements) {
            const uint32_t v = (e.group2 ? 1u : 0u) | uint32_t{e.shape} << 1 | uint32_t{e.y / 8u} << 10 |
                               uint32_t{e.x / 8u} << 21;
            for (int b = 0; b < 4; ++b) list.push_back(static_cast<uint8_t>(v >> (8 * b)));
        }
        list.insert(list.end(), {0, 0, 0, 0});
        rom(wram::kElementListIndex + kListOffset, list);
        rom_word(wram::kElementShapeTablePointer, kShapeTable);
        uint16_t at = static_cast<uint16_t>(2 * shapes.size());
        for (size_t s = 0; s < shapes.size(); ++s) {
            rom_word(0xB80000u + kShapeTable + 2 * s, at);
            std::vector<uint8_t> bytes{shapes[s].columns, shapes[s].mask_code};
            for (uint16_t w : shapes[s].stream) {
                bytes.push_back(static_cast<uint8_t>(w));
                bytes.push_back(static_cast<uint8_t>(w >> 8));
            }
            rom(0xB80000u + kShapeTable + at, bytes);
            at = static_cast<uint16_t>(at + bytes.size());
        }
    }

    // The level start, translated and interpreted (compared); the translated outcome.
    Outcome build() { return run_differential(lbl::CODE_B8B580, entry()); }
    static Entry entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        return e;
    }

    static Record record(const Outcome& o, uint16_t offset) {
        auto f = [&](uint16_t field) { return word(o, ea::kBase + offset + field); };
        return {f(ea::kPosX), f(ea::kPosY), f(ea::kColumnBytes), f(ea::kWidth), f(ea::kGroupBits),
                f(ea::kColumnWordsAddr), f(ea::kPrevStripLink), f(ea::kNextStripLink)};
    }

    // The records 0 .. n - 1 and the terminator at 16n against the definition of the strips and links.
    static void expect_link_invariants(const Outcome& o, int n) {
        std::vector<uint16_t> y(n);
        for (int i = 0; i < n; ++i) y[i] = record(o, static_cast<uint16_t>(16 * i)).pos_y;
        std::vector<int> strip(n), starts;
        for (int i = 0; i < n; ++i) {
            if (i == 0 || static_cast<int16_t>(y[i]) < static_cast<int16_t>(y[i - 1])) starts.push_back(i);
            strip[i] = static_cast<int>(starts.size()) - 1;
        }
        const int m = static_cast<int>(starts.size());
        auto first = [&](int k) { return k < m ? starts[k] : n; };
        const uint16_t t = static_cast<uint16_t>(16 * n);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const Record r = record(o, static_cast<uint16_t>(16 * i));
            const int k = strip[i];
            uint16_t prev, next;
            if (k == 0) {
                prev = ea::kNoPrevStrip;
            } else if (i == starts[k]) {
                prev = static_cast<uint16_t>(16 * starts[k - 1]);
            } else {
                int p = starts[k - 1];
                for (int j = starts[k - 1]; j < first(k); ++j)
                    if (y[j] <= y[i]) p = j;
                prev = static_cast<uint16_t>(16 * p);
            }
            if (i == starts[k]) {
                next = static_cast<uint16_t>(16 * first(k + 1));
            } else if (k == m - 1) {
                next = t;
            } else {
                int p = first(k + 2) - 1;
                for (int j = first(k + 1); j < first(k + 2); ++j)
                    if (y[j] + ea::kNextLinkReach > y[i - 1]) {
                        p = j;
                        break;
                    }
                next = static_cast<uint16_t>(16 * p);
            }
            EXPECT_EQ(r.prev, prev);
            EXPECT_EQ(r.next, next);
        }
        const Record term = record(o, t);
        EXPECT_EQ(term.pos_x, ea::kTerminatorPosX);
        EXPECT_EQ(term.pos_y, 0);
        EXPECT_EQ(term.column_words, 0);
        EXPECT_EQ(term.next, 0);
        EXPECT_EQ(term.prev, n == 0 ? 0 : 16 * starts.back());
    }

    uint16_t palette_bits_ = 0x0400;
};

} // namespace element_fixture
