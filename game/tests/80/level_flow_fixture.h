// Fixture of the level-flow routines (the game-flow sequence, the level load
// steps and the level start): recording stubs that keep the registers and
// chosen WRAM words at each call, the word reader, and the yield policy of
// the routines described by their effect (a stop at the entry only; a
// deadline passed later, inside the routine or inside an interpreted callee,
// stops nothing until the routine has returned to its caller).
#pragma once

#include "routine_harness.h"

#include <cstdint>
#include <string>
#include <vector>

namespace level_flow {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// What a recording stub saw at its entry.
struct Seen {
    std::string name;
    uint16_t a, x, y;
    uint16_t entrance; // EntranceNumber (DP $3E) at the call
    uint8_t db;
    uint64_t clock;
};

class LevelFlowTest : public routine_test::RoutineTest {
protected:
    static Entry near_entry() {
        Entry e;
        e.a = 0x0F0F;
        e.x = 0x0F0F;
        e.y = 0x0F0F;
        return e;
    }
    static Entry far_entry() {
        Entry e = near_entry();
        e.jsl = true;
        return e;
    }

    // A stub that records what it sees, then runs the behaviour.
    void callee(const KitLabel& label, StubReturn ret, routine_test::StubBehaviour behaviour = nullptr) {
        std::string name = label.name;
        stub(label, ret, [this, name, behaviour](RecompCpu* cpu) {
            seen_.push_back(Seen{name, static_cast<uint16_t>(cpu->a), static_cast<uint16_t>(cpu->x),
                                 static_cast<uint16_t>(cpu->y), wram16(cpu, 0x3E), cpu->db, cpu->master_clock});
            if (behaviour) behaviour(cpu);
        });
    }
    static uint16_t wram16(RecompCpu* cpu, uint32_t a) {
        return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
    }
    static void set_wram16(RecompCpu* cpu, uint32_t a, uint16_t v) {
        cpu->wram[a] = static_cast<uint8_t>(v);
        cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }

    // Player_GetIndexOffset_Far as the game has it: Y = 4 for selector 2, else 2.
    void hero_offset_stub() {
        callee(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl,
               [](RecompCpu* cpu) { cpu->y = wram16(cpu, 0x056F) == 2 ? 4 : 2; });
    }

    Outcome run(const KitLabel& routine, const Entry& entry) {
        seen_.clear();
        return run_translated(routine, entry);
    }
    Names seen_names() const {
        Names n;
        for (const Seen& s : seen_) n.push_back(s.name);
        return n;
    }

    // The yield policy of an effect-form routine on the path the fixture
    // takes: the walk finds the entry alone, and deadlines spread over the
    // run and placed inside every stub stop the run only back in the caller
    // (or at a wait), in the state of the uninterrupted run.
    void expect_yields_only_at_entry(const KitLabel& routine, Entry entry) {
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(routine, entry)) stops.push_back(p.block);
        EXPECT_EQ(stops, std::vector<uint32_t>{routine.addr}) << routine.name;

        Outcome whole = run(routine, entry);
        clear_dead_stack(whole);
        std::vector<uint64_t> deadlines;
        for (const Seen& s : seen_) deadlines.push_back(s.clock + 1);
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

} // namespace level_flow
