// Fixture of the path follower, the line-guided platform (type $58) and the
// fuel can: one platform slot, the active hero in slot 2, the state table
// and landing table of bank $B6, paths at $B6:FC00, and stubs for every
// callee outside the family. The platform step stand-in moves the platform
// by the whole pixels of its speeds and sets bit 15 of the rider history
// while `rider_` says a hero stands on it.
#pragma once

#include "routine_harness.h"
#include "speed_split_gap.h"
#include "wram/line_platform.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace line_platform_test {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

inline constexpr uint16_t kSlot = 0x0010;   // the platform (or can, or sprite on a path)
inline constexpr uint16_t kHero = 0x0002;   // the active hero
inline constexpr uint32_t kPaths = 0xB6FE40;  // ROM that no listing holds

inline uint16_t rd16(const RecompCpu* cpu, uint32_t a) {
    return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
}
inline void wr16(RecompCpu* cpu, uint32_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class LinePlatformTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        using namespace wram;
        // The speed split's listing is partial: its steps in a plain form where
        // the listing leaves the cartridge's bytes.
        rom(speed_split_gap::kAt, speed_split_gap::kBytes);
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kHero; });
        stub(lbl::CODE_BFEAA8, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t x = rd16(cpu, CurrentSpriteSlot);
            ++steps_;
            wr16(cpu, SpriteXPos + x,
                 static_cast<uint16_t>(rd16(cpu, SpriteXPos + x) + (static_cast<int16_t>(rd16(cpu, SpriteXSpeed + x)) >> 8)));
            wr16(cpu, SpriteYPos + x,
                 static_cast<uint16_t>(rd16(cpu, SpriteYPos + x) + (static_cast<int16_t>(rd16(cpu, SpriteYSpeed + x)) >> 8)));
            if (rider_) wr16(cpu, line_platform::RiderHistory + x, rd16(cpu, line_platform::RiderHistory + x) | 0x8000);
            cpu->x = x;
        });
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t x = rd16(cpu, CurrentSpriteSlot);
            wr16(cpu, SpriteType + x, 0);
            cpu->x = x;
        });
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t x = rd16(cpu, CurrentSpriteSlot);
            if (offscreen_) wr16(cpu, SpriteType + x, 0);
            cpu->x = x;
        });
        stub(lbl::CODE_BDF254, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->a = 0xDEAD;   // the loader changes A, X and Y
            cpu->x = 0xBEEF;
            cpu->y = 0x1234;
        });
        stub(lbl::CODE_BFFB3A, StubReturn::kRtl);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        // The state table, as the cartridge's holds the five states in order.
        const uint16_t states[] = {0xAC23, 0xAC8D, 0xACBC, 0xAD8B, 0xADEB};
        for (int i = 0; i < 5; ++i) rom_word(0xB6AC19 + 2 * i, states[i]);
        // A landing table: entry 0 is 0, then 1, 3, 2, -1 and the end mark.
        const uint16_t landing[] = {0x0000, 0x0001, 0x0003, 0x0002, 0xFFFF, 0x8000};
        for (int i = 0; i < 6; ++i) rom_word(0xB6AEFC + 2 * i, landing[i]);
        for (int i = 0; i < 6; ++i) rom_word(0xB6B048 + 2 * i, static_cast<uint16_t>(0x0100 + i));
        wram_word(CurrentSpriteSlot, kSlot);
        wram_word(SpriteType + kSlot, 0x0058);
        wram_word(SpriteType + kHero, 0x0001);
    }

    // Path records at kPaths + offset (four bytes each: two words).
    void path(uint16_t offset, std::initializer_list<uint16_t> words) {
        uint32_t a = kPaths + offset;
        for (uint16_t w : words) {
            rom_word(a, w);
            a += 2;
        }
    }
    static uint16_t path_addr(uint16_t offset) { return static_cast<uint16_t>(kPaths + offset); }

    // The main routine's entry as the type dispatch leaves it.
    static Entry main_entry() {
        Entry e;
        e.jsl = true;
        e.x = 4 * 0x58;
        e.dead_stack = true;
        return e;
    }
    // A helper's near call with X = the platform.
    static Entry near_entry() {
        Entry e;
        e.x = kSlot;
        e.db = 0x80;
        e.dead_stack = true;
        return e;
    }
    static Entry far_entry() {
        Entry e = near_entry();
        e.jsl = true;
        return e;
    }
    static Entry next(const Outcome& prev, bool jsl = true) {
        Entry e = routine_test::continuing(prev);
        e.jsl = jsl;
        e.dead_stack = true;
        return e;
    }
    static uint16_t slot(const Outcome& o, uint16_t field) { return routine_test::word(o, field + kSlot); }
    static void set(Outcome& o, uint32_t a, uint16_t v) {
        o.wram[a] = static_cast<uint8_t>(v);
        o.wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
    static int count(const Outcome& o, const char* name) {
        int n = 0;
        for (const std::string& s : call_names(o)) n += s == name;
        return n;
    }
    // The return address a stub's caller pushed (the stack above S).
    static uint32_t pushed_return(const RecompCpu* cpu, bool far) {
        const uint16_t s = cpu->s;
        const uint32_t lo = cpu->wram[s + 1], hi = cpu->wram[s + 2];
        return (far ? static_cast<uint32_t>(cpu->wram[s + 3]) << 16 : 0) | hi << 8 | lo;
    }

    bool rider_ = false;
    bool offscreen_ = false;
    int steps_ = 0;
};

} // namespace line_platform_test
