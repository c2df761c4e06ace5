// Fixture of the bank-$BD sprite slot services (slot searches, spawns,
// palette entries, VRAM blocks, despawns, off-screen checks and placement
// handling). Their console bytes are placed from the listing image, so every
// test runs the real services on both sides; a test stubs only what it means
// to replace.
#pragma once

#include "listing_check.h"
#include "routine_harness.h"
#include "wram/sprite_slots.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace routine_test {

namespace ss = wram::sprite_slots;

inline const std::initializer_list<const char*> kSpriteSlotLabels = {
    "CODE_BDF1F0", "CODE_BDF1F4", "CODE_BDF23A", "CODE_BDF254", "CODE_BDF266", "CODE_BDF2D6",
    "CODE_BDF2DA", "CODE_BDF2EB", "CODE_BDF342", "CODE_BDF346", "CODE_BDF36E", "CODE_BDF388",
    "CODE_BDF38C", "CODE_BDF39E", "CODE_BDF3A2", "CODE_BDF3BF", "CODE_BDF3C3", "CODE_BDF3E0",
    "Sprite_SpawnFromTemplate_A", "Sprite_SpawnFromTemplate_B", "CODE_BDF415", "CODE_BDF41B",
    "CODE_BDF421", "CODE_BDF427", "CODE_BDF435", "CODE_BDF43B", "CODE_BDF445", "CODE_BDF44B",
    "Sprite_Despawn", "CODE_BDF483", "CODE_BDF488", "CODE_BDF490", "CODE_BDF491", "CODE_BDF49F",
    "CODE_BDF4A3", "CODE_BDF4BA", "CODE_BDF4DF", "CODE_BDF4EE", "CODE_BDF4FD", "CODE_BDF500",
    "CODE_BDF502", "CODE_BDF67D", "CODE_BDF688"};

class SpriteSlotFixture : public RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        for (const char* label : kSpriteSlotLabels) rom_listing(label);
    }

    // The translated run against the assembled bytes interpreted.
    Outcome differential(const KitLabel& l, const Entry& e) {
        Outcome i = run_interpreted(l, e);
        Outcome t = run_translated(l, e);
        expect_same_state(i, t, l.name);
        return t;
    }
    // Every stop of the translated run (each block head), continued by the
    // interpreter, ends as the uninterrupted run does.
    void expect_yields_resume(const KitLabel& l, const Entry& e) {
        Outcome full = run_translated(l, e);
        auto points = yield_points(l, e);
        EXPECT_FALSE(points.empty());
        for (const YieldPoint& p : points) {
            Outcome o = run_with_yield(l, e, p);
            expect_same_state(full, o, l.name);
        }
    }
    Outcome check(const KitLabel& l, const Entry& e) {
        Outcome o = differential(l, e);
        expect_yields_resume(l, e);
        return o;
    }

    static Entry long_entry() {
        Entry e;
        e.jsl = true;
        return e;
    }
    // A sprite in slot s (type, attribute word, placement index).
    void sprite(uint16_t slot, uint16_t type, uint16_t attr = 0, uint16_t placement = 0x8000) {
        wram_word(ss::Type + slot, type);
        wram_word(ss::Attr + slot, attr);
        if (slot <= 50) wram_word(ss::PlacementIndex + slot, placement);
    }
};

} // namespace routine_test
