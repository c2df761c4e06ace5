// Fixture of the bank-$BB sprite routines (box computation, overlap
// searches, hitbox record and frame-definition queries, the drawing pass's
// exit and frame-drawer entries). Their console bytes
// are placed from the listing image, so a test of any other routine that
// calls them runs the real routines on both sides.
#pragma once

#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace routine_test {

namespace hb = wram::hitbox;

inline const std::initializer_list<const char*> kHitboxLabels = {
    "CODE_BBA4C8", "Sprite_ComputeHitbox", "CODE_BBA4E5", "CODE_BBA564", "CODE_BBA574",
    "CODE_BBA58D", "CODE_BBA594", "CODE_BBA64A",          "CODE_BBA663", "CODE_BBA66A",
    "CODE_BBA6EF", "CODE_BBA6FE", "CODE_BBA71D",          "CODE_BBA74D"};
// The drawing pass, its exit, the frame-drawer entries and single-sprite drawing.
inline const std::initializer_list<const char*> kSpriteDrawLabels = {"CODE_BBAA37", "CODE_BBAAC4", "CODE_BBAADF",
                                                                             "CODE_BBA772", "CODE_BBA845", "CODE_BBA849"};

class HitboxFixture : public RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        for (const char* label : kHitboxLabels) rom_listing(label);
        for (const char* label : kSpriteDrawLabels) rom_listing(label);
    }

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

    static Entry long_entry(uint16_t a = 0, uint16_t y = 0) {
        Entry e;
        e.jsl = true;
        e.a = a;
        e.y = y;
        return e;
    }

    // A hitbox record at $BB:addr.
    void record(uint16_t addr, uint16_t w0, uint16_t w2, uint16_t w4, uint16_t w6) {
        rom_word(0xBB0000u | addr, w0);
        rom_word(0xBB0000u | static_cast<uint16_t>(addr + 2), w2);
        rom_word(0xBB0000u | static_cast<uint16_t>(addr + 4), w4);
        rom_word(0xBB0000u | static_cast<uint16_t>(addr + 6), w6);
    }
    // The FrameHitboxTable entry of a frame word.
    void frame_record(uint16_t frame, uint16_t addr) { rom_word(0xBB8000u + (frame >> 1), addr); }
    // A used sprite slot.
    void sprite(uint16_t slot, uint16_t x, uint16_t y, uint16_t attr = 0, uint16_t frame = 0,
                uint16_t cls = 1) {
        wram_word(wram::SpriteType + slot, 1);
        wram_word(wram::SpriteXPos + slot, x);
        wram_word(wram::SpriteYPos + slot, y);
        wram_word(wram::SpriteAttributes + slot, attr);
        wram_word(wram::SpriteFrame + slot, frame);
        wram_word(hb::CollisionClass + slot, cls);
    }
    // Back to an empty slot table and scratch area before the next case of a
    // table (the WRAM builder keeps what earlier cases set).
    void reset_wram() {
        for (uint16_t slot = 0; slot < 0x40; slot += 2)
            for (uint16_t base : {wram::SpriteType, wram::SpriteXPos, wram::SpriteYPos, wram::SpriteAttributes,
                                  wram::SpriteFrame, hb::CollisionClass})
                wram_word(base + slot, 0);
        for (uint16_t a = 0x4C; a < 0xBA; a += 2) wram_word(a, 0);
        wram_word(wram::ActiveHeroSelector, 0);
    }
    // The tested box and its owner, as the box computation leaves them.
    void caller_box(uint16_t low_x, uint16_t high_x, uint16_t low_y, uint16_t high_y, uint16_t owner = 0) {
        wram_word(hb::LowX, low_x);
        wram_word(hb::HighX, high_x);
        wram_word(hb::LowY, low_y);
        wram_word(hb::HighY, high_y);
        wram_word(hb::Owner, owner);
    }
};

} // namespace routine_test
