// Fixture of the last group of hero states and their local subroutines:
// they are entered as the hero state dispatcher enters them, and their
// callees are recording stubs that keep A, dp $82 and dp $84 and the master
// clock at each call.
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

    std::vector<Seen> seen_;
};

} // namespace hero_effect
