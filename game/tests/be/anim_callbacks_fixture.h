// Fixture of the animation-script callbacks that switch, set or hold an
// animation: the animation engine with every animation number from 12 on
// running script 2, a hero in the animated slot, its mount in slot $0A.
#pragma once

#include "animation_engine_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/sprite_tables.h"

#include <vector>

namespace anim_callback_test {

using routine_test::Entry;
using routine_test::Outcome;

inline constexpr uint16_t kMount = 0x0A;  // slot offset of the ridden sprite

class AnimCallbackTest : public anim_test::AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        for (unsigned n = 12; n < 0x100; ++n) rom_word(0xBE8572 + 2 * n, anim_test::kScript2);
        hero(0);
        wram_word(wram::HeroAnimation, 0xFFFF);
        wram_word(wram::HeroAnimation + 2, 0xFFFF);
        wram_word(wram::AnimNumber + anim_test::kSlot, 0xFFFF);
    }
    void hero(uint16_t index) { wram_word(wram::HeroIndex, index); }
    void mount(uint16_t type, uint16_t slot = kMount) {
        wram_word(wram::HeroInputWords, slot);
        wram_word(wram::HeroInputWords + 2, slot);
        wram_word(wram::SpriteType + slot, type);
    }
    static uint16_t at(const Outcome& o, uint16_t base, uint16_t slot) { return word(o, base + slot); }

    // The yield policy of an effect-form callback on the path the fixture
    // takes: the walk finds the entry alone, and deadlines spread over the
    // run (callees with blocks among them) stop it only back in the caller,
    // in the state of the uninterrupted run.
    void expect_yields_only_at_entry(const KitLabel& routine, Entry entry) {
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(routine, entry)) stops.push_back(p.block);
        EXPECT_EQ(stops, std::vector<uint32_t>{routine.addr}) << routine.name;
        Outcome whole = run_translated(routine, entry);
        clear_dead_stack(whole);
        Outcome first = run_translated(routine, entry, 1);
        EXPECT_EQ(first.stop_pc, routine.addr) << routine.name;
        const uint64_t from = first.cpu.master_clock, to = whole.cpu.master_clock;
        const uint32_t wait = routine_test::caller_address(routine.addr) + (entry.jsl ? 4 : 3);
        for (int k = 0; k <= 8; ++k) {
            Outcome o = run_translated(routine, entry, from + 1 + (to - from) * k / 9);
            EXPECT_TRUE(o.stop_pc == wait || o.wai_stop) << routine.name << std::hex << ": stopped at $" << o.stop_pc;
            clear_dead_stack(o);
            expect_same_state(whole, o, routine.name, false);
        }
    }
};

} // namespace anim_callback_test
