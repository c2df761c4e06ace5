// Shared fixture of the tyre family's tests (the half and rolling tyres,
// the trigger sprites, the nut, the spiked wheel, sprite type $21 and the
// contact and direction routines): the sprite pass's entry of a main
// routine, slot words, and the yield check of the routines written by their
// effect (a deadline at the entry stops there, one anywhere later stops
// nothing until the run is back in its caller).
#pragma once

#include "routine_harness.h"
#include "wram/shared.h"

#include <cstdint>
#include <vector>

namespace tyres {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

class TyresTest : public routine_test::RoutineTest {
protected:
    // As the sprite pass reaches a main routine: a JSL into the type
    // dispatcher, which jumps on with A = X = 4 x type.
    static Entry from_sprite_pass(uint8_t type) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = static_cast<uint16_t>(4 * type);
        e.y = 0x0F0F;
        e.db = 0x80;
        return e;
    }
    // A routine of bank $BF entered by JSR, with registers it must not use.
    static Entry by_jsr() {
        Entry e;
        e.a = e.x = e.y = 0x0F0F;
        e.db = 0x80;
        return e;
    }
    // The current sprite: its slot in CurrentSpriteSlot.
    void current(uint16_t slot) {
        slot_ = slot;
        wram_word(wram::CurrentSpriteSlot, slot);
    }
    void slot_word(uint16_t base, uint16_t v) { wram_word(base + slot_, v); }
    uint16_t slot(const Outcome& o, uint16_t base) const { return routine_test::word(o, base + slot_); }

    // The yield policy of a routine written by its effect, for the path the
    // fixture takes: the walk finds the entry alone, and deadlines spread
    // over the rest of the run stop it only back in its caller, in the state
    // of the uninterrupted run.
    void expect_yields_only_at_entry(const KitLabel& routine, Entry entry) {
        entry.tail_jump = false;
        entry.dead_stack = true;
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

    uint16_t slot_ = 0x10;
};

} // namespace tyres
