// Fixture of the hero state routines described by their effect (the last
// group of hero states and their local subroutines): they are entered as the
// hero state dispatcher enters them, their callees are recording stubs that
// keep A, dp $82 and dp $84 and the master clock at each call, and the
// yield policy is checked: a deadline passed at the entry stops there, one
// passing anywhere later (inside the routine or inside a callee run by the
// interpreter) stops nothing until the routine has returned to its caller.
#pragma once

#include "routine_harness.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hero_effect {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// What a recording stub saw at its entry.
struct Seen {
    std::string name;
    uint16_t a, dp82, dp84;
    uint64_t clock;
};

class HeroEffectStateTest : public routine_test::RoutineTest {
protected:
    // As the hero state dispatcher enters a state: by a tail jump under the
    // sprite pass's JSL, with registers the routine must not rely on.
    static Entry state_entry() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = 0x0F0F;
        e.x = 0x0F0F;
        e.y = 0x0F0F;
        return e;
    }
    // A local subroutine entered by JSR.
    static Entry sub_entry() {
        Entry e;
        e.a = 0x0F0F;
        e.y = 0x0F0F;
        return e;
    }

    // A stub that records what it sees, then runs the behaviour.
    void callee(const KitLabel& label, StubReturn ret, routine_test::StubBehaviour behaviour = nullptr) {
        std::string name = label.name;
        stub(label, ret, [this, name, behaviour](RecompCpu* cpu) {
            seen_.push_back(Seen{name, static_cast<uint16_t>(cpu->a), dp(cpu, 0x82), dp(cpu, 0x84),
                                 cpu->master_clock});
            if (behaviour) behaviour(cpu);
        });
    }
    static uint16_t dp(RecompCpu* cpu, uint16_t off) {
        return static_cast<uint16_t>(cpu->wram[off] | cpu->wram[off + 1] << 8);
    }

    // A translated run with the record of the stubs' calls made afresh.
    Outcome run(const KitLabel& routine, const Entry& entry) {
        seen_.clear();
        return run_translated(routine, entry);
    }

    // The yield policy of an effect-form routine, for the path the fixture
    // takes: the walk over the yield points finds the entry alone, and
    // deadlines spread over the run and placed inside every callee stop the
    // run only back in the caller, in the state of the uninterrupted run.
    // Without the barrier a translated callee with blocks (CODE_BE80D2) would
    // stop at its next block, and a tail jump into a stub (interpreted) would
    // stop at the stub's address.
    void expect_yields_only_at_entry(const KitLabel& routine, Entry entry) {
        entry.tail_jump = false;
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(routine, entry)) stops.push_back(p.block);
        EXPECT_EQ(stops, std::vector<uint32_t>{routine.addr}) << routine.name;

        Outcome whole = run(routine, entry);
        clear_dead_stack(whole);
        std::vector<uint64_t> deadlines;
        for (const Seen& s : seen_) deadlines.push_back(s.clock + 1); // inside an interpreted callee
        Outcome first = run_translated(routine, entry, 1);
        EXPECT_EQ(first.stop_pc, routine.addr) << routine.name;
        const uint64_t from = first.cpu.master_clock, to = whole.cpu.master_clock;
        for (int k = 0; k <= 8; ++k) deadlines.push_back(from + 1 + (to - from) * k / 9);
        const uint32_t wait = routine_test::caller_address(routine.addr) + (entry.jsl ? 4 : 3);
        for (uint64_t d : deadlines) {
            Outcome o = run_translated(routine, entry, d);
            EXPECT_TRUE(o.stop_pc == wait || o.wai_stop)
                << routine.name << std::hex << ": deadline " << d << " stopped at $" << o.stop_pc;
            clear_dead_stack(o);
            expect_same_state(whole, o, routine.name, false);
        }
    }

    std::vector<Seen> seen_;
};

} // namespace hero_effect
