// The world of the keg's later states and shared steps (the routines from
// $BF:D0DD on): a keg in slot $12 carried by the first hero, and stubs for
// what those routines call outside themselves: the event routines, the
// placement, the movement tails and the break-up of the keg's first share,
// the physics, terrain, animation, hitbox, search, window, spawn and sound
// services. The stubs answer as the fixture's members say at run time.
// These routines are written from their steps (no listed bytes), so the
// tests run their translation.
#pragma once

#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace keg_share {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

constexpr uint16_t kKeg = 0x0012;
constexpr uint16_t kLink = 0x1375;
constexpr uint16_t kCountdown = 0x1491;
constexpr uint16_t kFreeSlots = 0x1F80; // the spawn stub's count of free slots (a word no routine here uses)

class KegShareTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The keg's first share.
        stub(lbl::CODE_BFCD16, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->flag_c = event_;
            cpu->x = kKeg;
        });
        stub(lbl::CODE_BFCD72, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->flag_c = event_;
            cpu->x = kKeg;
        });
        stub(lbl::CODE_BFCCDB, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->x = kKeg;
            cpu->y = get(cpu, kLink + kKeg);
        });
        for (const KitLabel* l : {&lbl::CODE_BFCF19, &lbl::CODE_BFCF39, &lbl::CODE_BFCF42, &lbl::CODE_BFCEDD,
                                  &lbl::CODE_BFD044, &lbl::CODE_BFD04A, &lbl::CODE_BFD06E})
            stub(*l, StubReturn::kRtl);
        // The movement step without the removal test: the scripted speed and
        // contact word of the frame.
        if (stubs_the_step())
            stub(lbl::CODE_BFCF1D, StubReturn::kRtl, [this](RecompCpu* cpu) {
                if (step_) step_(cpu);
                cpu->x = 0x7777;
            });
        // Physics, terrain, animation.
        stub(lbl::CODE_BFB12B, StubReturn::kRts);
        stub(lbl::CODE_BFB18C, StubReturn::kRtl);
        stub(lbl::CODE_BFB191, StubReturn::kRtl);
        stub(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
        stub(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts);
        stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts, [this](RecompCpu* cpu) {
            if (step_) step_(cpu);
        });
        stub(lbl::CODE_BFA575, StubReturn::kRts);
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x6666; });
        // Hitboxes and searches: the search answers found_ (carry) with
        // found_slot_ in OtherSpriteSlot.
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = get(cpu, wram::CurrentSpriteSlot); });
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        for (const KitLabel* l : {&lbl::CODE_BBA58D, &lbl::CODE_BBA574})
            stub(*l, StubReturn::kRtl, [this](RecompCpu* cpu) {
                set(cpu, wram::hitbox::OtherSpriteSlot, found_slot_);
                cpu->flag_c = found_;
            });
        stub(lbl::CODE_BFC745, StubReturn::kRts);
        // Windows, removal, spawns, sounds.
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl);
        // The spawn entry takes a free slot while the count in WRAM lasts
        // (kept there so that every run starts from the same count).
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t free = get(cpu, kFreeSlots);
            cpu->flag_c = free == 0;
            if (free > 0) set(cpu, kFreeSlots, static_cast<uint16_t>(free - 1));
            kit_lda16(cpu, 0);
        });
        stub(lbl::Sound_QueueSFX, StubReturn::kRts);

        wram_word(wram::CurrentSpriteSlot, kKeg);
        wram_word(kFreeSlots, 8);
        wram_word(wram::ActiveHeroSelector, 1);
        wram_word(wram::SpriteType + kKeg, 0x22);
        wram_word(wram::SpriteXSpeed + kKeg, 0x0180);
        wram_word(wram::SpriteXTargetSpeed + kKeg, 0x0200);
        wram_word(wram::SpriteYSpeed + kKeg, 0xFF00);
        wram_word(wram::SpriteYPos + kKeg, 0x0120);
        wram_word(wram::SpriteAttributes + kKeg, 0x3A10);
        wram_word(wram::SpriteCollisionFlags + kKeg, 0x0101);
        wram_word(kLink + kKeg, 0x0002);
        wram_word(wram::HeroLinkedSlot, kKeg);
    }

    virtual bool stubs_the_step() const { return true; }

    // A state routine entered by the main routine's jump on the pass's JSL
    // frame.
    static Entry state_entry() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.x = e.a = 0x0008;
        e.y = kKeg;
        e.db = 0x7E;
        return e;
    }
    // The next frame of a state routine, continuing from the last.
    Outcome next(const KitLabel& routine, const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        const Entry s = state_entry();
        e.jsl = s.jsl, e.tail_jump = s.tail_jump, e.a = s.a, e.x = s.x, e.y = s.y;
        return run_translated(routine, e);
    }

    static uint16_t get(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
    static void set(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

    bool event_ = false;         // the event routines took an event
    bool found_ = false;         // the searches found found_slot_
    uint16_t found_slot_ = 0;
    std::function<void(RecompCpu*)> step_; // the frame's movement (CODE_BFCF1D, terrain collision B)
};

// The A or Y values the stubs of a label were called with, in order.
inline std::vector<uint16_t> a_of(const Outcome& o, const KitLabel& l) {
    std::vector<uint16_t> r;
    for (const auto& c : o.calls)
        if (c.target == l.addr) r.push_back(c.a);
    return r;
}
inline std::vector<uint16_t> y_of(const Outcome& o, const KitLabel& l) {
    std::vector<uint16_t> r;
    for (const auto& c : o.calls)
        if (c.target == l.addr) r.push_back(c.y);
    return r;
}

} // namespace keg_share
