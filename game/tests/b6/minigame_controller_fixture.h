// Fixture of the minigame controller's tests: the controller in slot $10 (CurrentSpriteSlot),
// its callees as stubs that behave as their descriptions say: the spawn-and-link routines take
// the first free main slot (type word 0) among 2-28, link it both ways and return X = A = the
// parent, Y = the child and the carry clear (carry set, X = the parent, no link when no slot is
// free or the test blocks that routine); CODE_B6D22D records SpawnedSpriteSlot in ChildLink1
// whatever the spawn gave; the spawn entries of bank $B5 take a free slot of their range; the
// item display routine marks the display's frame with $1000 + the code; Sprite_Despawn frees
// the slot in CurrentSpriteSlot; the random step returns a scripted sequence (its position kept
// in RandomState's low word, so both runs of a differential see the same values).
#pragma once

#include "routine_harness.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace minigame_test {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using namespace wram::minigame;
using Names = std::vector<std::string>;

constexpr uint16_t kC = 0x10;           // the controller's slot offset
constexpr uint16_t kSpawnType = 0x0077; // type word the spawn stubs give a new sprite
constexpr uint16_t kRandomPos = 0x34;   // RandomState's low word: the scripted draw's index

inline uint16_t w16(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
inline void w16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class MinigameTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        wram_word(wram::CurrentSpriteSlot, kC);
        wram_word(wram::SpriteType + kC, 0x006C);
        link_stub(lbl::CODE_B6D23B, ChildLink1);
        link_stub(lbl::CODE_B6D24E, ChildLink2);
        link_stub(lbl::CODE_B6D261, ChildLink3);
        link_stub(lbl::CODE_B6D274, ChildLink4);
        link_stub(lbl::CODE_B6D287, ChildLink5);
        stub(lbl::CODE_B6D22D, StubReturn::kRts, [this](RecompCpu* cpu) {
            const uint16_t p = w16(cpu, wram::CurrentSpriteSlot);
            const bool ok = spawn(cpu, 2, 28, lbl::CODE_B6D22D.addr);
            w16(cpu, ChildLink1 + p, w16(cpu, wram::SpawnedSpriteSlot));
            cpu->x = cpu->a = p;
            cpu->y = w16(cpu, wram::SpawnedSpriteSlot);
            cpu->flag_c = ok ? 0 : 1;
        });
        spawn_stub(lbl::CODE_B5804C, 2, 28);
        spawn_stub(lbl::CODE_B58041, 2, 28);
        spawn_stub(lbl::CODE_B5802F, 30, 50);
        stub(lbl::CODE_B6D466, StubReturn::kRts, [this](RecompCpu* cpu) {
            w16(cpu, wram::SpriteFrame + cpu->x, static_cast<uint16_t>(0x1000 + cpu->a));
            display_refs_.push_back(w16(cpu, wram::CurrentSpriteSlot));
        });
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = w16(cpu, wram::CurrentSpriteSlot);
            if (w16(cpu, wram::SpriteType + s) != 0) w16(cpu, wram::SpriteType + s, 0);
            cpu->a = 0;
        });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        stub(lbl::CODE_BFD27F, StubReturn::kRtl);
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->y = w16(cpu, wram::ActiveHeroSelector) == 2 ? 4 : 2;
        });
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t i = w16(cpu, kRandomPos);
            w16(cpu, kRandomPos, static_cast<uint16_t>(i + 1));
            cpu->a = i < draws_.size() ? draws_[i] : 0;
            cpu->flag_z = cpu->a == 0;
            cpu->flag_n = (cpu->a & 0x8000) != 0;
        });
    }

    // A slot field of the controller in the fixture, or in an outcome.
    void field(uint16_t base, uint16_t v, uint16_t slot = kC) { wram_word(base + slot, v); }
    static uint16_t field(const Outcome& o, uint16_t base, uint16_t slot = kC) { return word(o, base + slot); }
    // Slots 2-28 taken, but these.
    void free_only(std::initializer_list<uint16_t> slots) {
        for (uint16_t s = 2; s <= 28; s += 2)
            if (s != kC) wram_word(wram::SpriteType + s, 0x0050);
        for (uint16_t s : slots) wram_word(wram::SpriteType + s, 0);
    }

    // A top-level or sub-controller state as the dispatcher enters it.
    static Entry state_entry(uint16_t index) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = kC;
        e.x = e.a = static_cast<uint16_t>(2 * index);
        e.dead_stack = true;
        return e;
    }
    static Entry jsr_entry() {
        Entry e;
        e.dead_stack = true;
        return e;
    }
    static Entry next_frame(const Outcome& prev, uint16_t index) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = true;
        e.y = kC;
        e.x = e.a = static_cast<uint16_t>(2 * index);
        e.dead_stack = true;
        return e;
    }
    Outcome diff(const KitLabel& l, const Entry& e) { return run_differential(l, e); }

    std::set<uint32_t> blocked_;    // spawn routines that fail (by address)
    // CurrentSpriteSlot at each call of the item display routine and of CODE_B5802F (both
    // runs of a differential append; clear before a run).
    std::vector<uint16_t> display_refs_, object_refs_;
    std::vector<uint16_t> draws_;   // the random step's answers, in order

private:
    bool spawn(RecompCpu* cpu, uint16_t lo, uint16_t hi, uint32_t who) {
        if (blocked_.count(who)) {
            w16(cpu, wram::SpawnedSpriteSlot, 0);
            return false;
        }
        for (uint16_t s = lo; s <= hi; s += 2) {
            if (w16(cpu, wram::SpriteType + s) != 0) continue;
            w16(cpu, wram::SpawnedSpriteSlot, s);
            w16(cpu, wram::SpriteType + s, kSpawnType);
            return true;
        }
        w16(cpu, wram::SpawnedSpriteSlot, 0);
        return false;
    }
    void link_stub(const KitLabel& l, uint16_t link) {
        const uint32_t who = l.addr;
        stub(l, StubReturn::kRts, [this, link, who](RecompCpu* cpu) {
            const uint16_t p = w16(cpu, wram::CurrentSpriteSlot);
            cpu->x = p;
            if (!spawn(cpu, 2, 28, who)) {
                cpu->a = 0;
                cpu->flag_c = 1;
                return;
            }
            const uint16_t c = w16(cpu, wram::SpawnedSpriteSlot);
            w16(cpu, link + p, c);
            w16(cpu, ParentLink + c, p);
            cpu->y = c;
            cpu->a = p;
            cpu->flag_c = 0;
        });
    }
    void spawn_stub(const KitLabel& l, uint16_t lo, uint16_t hi) {
        const uint32_t who = l.addr;
        stub(l, StubReturn::kRtl, [this, lo, hi, who](RecompCpu* cpu) {
            if (who == lbl::CODE_B5802F.addr) object_refs_.push_back(w16(cpu, wram::CurrentSpriteSlot));
            cpu->flag_c = spawn(cpu, lo, hi, who) ? 0 : 1;
            cpu->a = 0;
            cpu->db = 0xB5;
        });
    }
};

} // namespace minigame_test
