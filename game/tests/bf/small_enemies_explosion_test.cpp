// The explosion spawner (type $35) and the two minimal types $2D and $33:
// the pieces over frames (count 0 and n, the period countdown, the end one
// period after the last piece, a lost piece still counted), each piece's
// offset, flip bits and speeds (the offset index wrapping from 7, the Y
// speed halved on odd counts, the X speed halved with its sign), the data
// bank $BF after a spawn, the strike test (only a hero overlapping, the
// higher of two slots struck, slots from 30 never reached, struck again
// every frame, the failed strike effect), the push direction around the
// screen middle, when the strike test runs, the two minimal mains, the
// yield policy and the type dispatch's yield at a main's entry. The move
// by the speeds, the box of record 11 and the overlap search run for real;
// the spawns, the sound, the random word, the animation and the off-screen
// and slot-freeing callees are stubs.
#include "small_enemies_fixture.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

#include <algorithm>

namespace {

using namespace small_enemies;
using namespace wram;
using namespace wram::sprite_states;

constexpr uint32_t kOffsets = 0xBFE2C5;
const int16_t kOffsetTable[8][2] = {{5, -3}, {-8, 0}, {0, 7}, {-1, -1}, {2, 2}, {-4, 4}, {4, -4}, {0, 0}};

class ExplosionTest : public SmallEnemiesTest {
protected:
    void SetUp() override {
        SmallEnemiesTest::SetUp();
        rom_listing(lbl::QVR1_NorSpr35_ExplosionSpawner_Main);
        for (int i = 0; i < 8; ++i) {
            rom_word(kOffsets + 4 * i, static_cast<uint16_t>(kOffsetTable[i][0]));
            rom_word(kOffsets + 4 * i + 2, static_cast<uint16_t>(kOffsetTable[i][1]));
        }
        // Boxes: every frame's record and record 11 are an 8 x 8 box at x, y - 8.
        rom_word(0xBB8000, 0x9000);
        table(0xBB9000, {0x0000, 0x0008, 0x0008, 0x0008});
        table(0xBBA480, {0x0000, 0x0008, 0x0008, 0x0008});
        callee(lbl::Sound_QueueSFX, StubReturn::kRts);
        callee(lbl::CODE_BDF488, StubReturn::kRtl);
        callee(lbl::CODE_BDF4DF, StubReturn::kRtl);
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        callee(lbl::CODE_BFFA51, StubReturn::kRts, [](RecompCpu* cpu) { kit_lda16(cpu, 0x1234); });
        spawns(true);
        wram_word(SpriteType + kSlot, 0x0035);
        slot_word(SpriteXPos, 0x0400);
        slot_word(SpriteYPos, 0x0200);
        slot_word(TypeParam1491, 0x7000); // no strike unless a test asks
        slot_word(TypeParam1375, 0);       // the first piece is due at once
        slot_word(TypeParam14C5, 2);       // then every third frame
        slot_word(TypeParam145D, 1);
        slot_word(TypeParam13E9, 7);
        slot_word(SpriteXSpeed, 0x0301);
        wram_word(sprite_slots::CameraX, 0x0380);
    }
    // The spawns: a piece takes the slot $20 + 2 x the remaining count, with its init
    // script's fields (x $100, y $80, attribute $3000 with both flips
    // opposite to what an offset gives, Y speed $0301), and leaves the data
    // bank $B5; a strike effect takes slot $30. With `room` false nothing
    // is free.
    void spawns(bool room) {
        callee(lbl::CODE_B5802F, StubReturn::kRtl, [this, room](RecompCpu* cpu) {
            if (!room) {
                cpu->flag_c = 1;
                kit_lda16(cpu, 0);
                return;
            }
            const uint16_t left = static_cast<uint16_t>(kit_rd16(cpu, TypeParam145D + kSlot) & 7);
            const uint16_t slot = cpu->y == 0x8B83 ? static_cast<uint16_t>(0x20 + 2 * left) : 0x30;
            kit_wr16(cpu, SpawnedSpriteSlot, slot);
            kit_wr16(cpu, SpriteXPos + slot, 0x0100);
            kit_wr16(cpu, SpriteYPos + slot, 0x0080);
            kit_wr16(cpu, SpriteAttributes + slot, 0x3000 | (cpu->y == 0x8B83 ? 0x4000 : 0));
            kit_wr16(cpu, SpriteYSpeed + slot, y_speed_);
            cpu->flag_c = 0;
            cpu->db = 0xB5;
        });
    }
    Outcome frame() {
        return run(lbl::QVR1_NorSpr35_ExplosionSpawner_Main, main_entry(0x35));
    }
    Outcome next(const Outcome& previous) {
        return run(lbl::QVR1_NorSpr35_ExplosionSpawner_Main, next_frame(previous, 0x35));
    }
    // A sprite for the strike search: type, class, position of the spawner.
    void target(uint16_t slot, uint16_t klass, uint16_t dx = 0) {
        wram_word(SpriteType + slot, 0x0001);
        wram_word(hitbox::CollisionClass + slot, klass);
        wram_word(SpriteXPos + slot, static_cast<uint16_t>(0x0400 + dx));
        wram_word(SpriteYPos + slot, 0x0200);
    }
    static int count(const Names& names, const char* name) {
        int n = 0;
        for (const std::string& s : names) n += s == name;
        return n;
    }
    uint16_t y_speed_ = 0x0301;
};

TEST_F(ExplosionTest, PiecesOverFramesAndTheEnd) {
    const struct {
        const char* what;
        uint16_t count, countdown;
        bool room;
        int pieces;
        int end_frame; // 1-based
    } cases[] = {
        {"count 0 ends on the first due frame", 0, 0, true, 0, 1},
        {"count 3: pieces on frames 1, 4, 7, the end on 10", 3, 0, true, 3, 10},
        {"countdown 2: the first piece on frame 3", 1, 2, true, 1, 6},
        {"lost pieces still count towards the end", 2, 0, false, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(TypeParam145D, c.count);
        slot_word(TypeParam1375, c.countdown);
        spawns(c.room);
        std::vector<Outcome> frames;
        frames.reserve(16);
        frames.push_back(frame());
        int pieces = 0, end = 0, sounds = 0;
        std::vector<int> piece_frames;
        for (int k = 1; k <= 12 && end == 0; ++k) {
            if (k > 1) frames.push_back(next(frames.back()));
            const Names n = seen_names();
            if (count(n, "CODE_B5802F") && c.room) piece_frames.push_back(k);
            pieces += c.room ? count(n, "CODE_B5802F") : 0;
            sounds += count(n, "Sound_QueueSFX");
            if (count(n, "CODE_BDF488")) end = k;
            EXPECT_EQ(frames.back().cpu.s, 0x01FF);
        }
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_EQ(sounds, c.pieces);
        EXPECT_EQ(end, c.end_frame);
        if (c.count == 3) {
            EXPECT_EQ(piece_frames, (std::vector<int>{1, 4, 7}));
        }
    }
}

TEST_F(ExplosionTest, EachPieceTakesTheNextOffsetItsFlipsAndHalfSpeeds) {
    slot_word(TypeParam145D, 4);
    slot_word(TypeParam14C5, 0); // a piece every frame
    slot_word(TypeParam13E9, 0x00FF); // only the low three bits count: entry 0 next
    const uint16_t x_speeds[] = {0x0301, 0xFEFF, 0xFFFF, 0x0002};
    const uint16_t x_halves[] = {0x0180, 0xFF7F, 0xFFFF, 0x0001};
    std::vector<Outcome> frames;
    frames.reserve(4);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        y_speed_ = k == 2 ? 0xFC00 : 0x0301;
        if (k == 0) {
            slot_word(SpriteXSpeed, x_speeds[0]);
            frames.push_back(frame());
        } else {
            set_slot(frames.back(), SpriteXSpeed, x_speeds[k]);
            frames.push_back(next(frames.back()));
        }
        const Outcome& o = frames.back();
        const uint16_t piece = static_cast<uint16_t>(0x20 + 2 * (3 - k));
        EXPECT_EQ(word(o, SpawnedSpriteSlot), piece);
        EXPECT_EQ(slot(o, TypeParam13E9), k);
        EXPECT_EQ(word(o, SpriteXPos + piece), static_cast<uint16_t>(0x0100 + kOffsetTable[k][0]));
        EXPECT_EQ(word(o, SpriteYPos + piece), static_cast<uint16_t>(0x0080 + kOffsetTable[k][1]));
        const uint16_t flips = static_cast<uint16_t>((kOffsetTable[k][0] < 0 ? 0x4000 : 0) |
                                                     (kOffsetTable[k][1] < 0 ? 0x8000 : 0));
        EXPECT_EQ(word(o, SpriteAttributes + piece), 0x3000 | flips);
        // Counts 3, 2, 1, 0 after the decrement: the first and third are halved.
        const uint16_t y_expected = k == 0 ? 0x0180 : k == 2 ? 0x7E00 : 0x0301;
        EXPECT_EQ(word(o, SpriteYSpeed + piece), y_expected);
        EXPECT_EQ(word(o, SpriteXSpeed + piece), x_halves[k]);
        EXPECT_EQ(o.cpu.db, 0xBF); // back to its own bank after the spawn
        ASSERT_FALSE(seen_.empty());
        EXPECT_EQ(seen_.back().name, "Sound_QueueSFX");
        EXPECT_EQ(seen_.back().a, 0x0014);
    }
}

TEST_F(ExplosionTest, StrikeTestFindsTheFirstNonHeroBelowThirty) {
    target(2, 0x0001); // the first hero, overlapping
    target(4, 0x0001);
    slot_word(hitbox::CollisionClass, 0x0020);
    const struct {
        const char* what;
        std::vector<std::pair<uint16_t, uint16_t>> sprites; // slot, class
        uint16_t struck;
    } cases[] = {
        {"only a hero overlaps", {}, 0},
        {"the higher of two slots", {{0x0A, 0x0020}, {0x1A, 0x0001}}, 0x1A},
        {"a class with no bit of $0021 is passed over", {{0x0A, 0x0020}, {0x1A, 0x0002}}, 0x0A},
        {"slots from 30 are never reached", {{0x20, 0x0021}, {0x3E, 0x0021}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint16_t s = 6; s < 0x40; s += 2)
            if (s != kSlot) wram_word(SpriteType + s, 0);
        for (const auto& [s, k] : c.sprites) target(s, k);
        Entry e;
        e.x = e.y = 0x0F0F;
        Outcome o = run(lbl::CODE_BFE2E5, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.struck != 0);
        for (const auto& [s, k] : c.sprites) {
            EXPECT_EQ(word(o, SpriteEvent + s), s == c.struck ? 0x0020 : 0) << s;
            EXPECT_EQ(word(o, SpriteXSpeed + s), s == c.struck ? 0xFC34 : 0) << s; // at the middle
        }
        EXPECT_EQ(word(o, SpriteEvent + 2), 0);
        EXPECT_EQ(count(seen_names(), "CODE_B5802F"), c.struck ? 1 : 0);
        if (c.struck) {
            EXPECT_EQ(o.calls.back().y, 0x884B);
        }
    }
    // No room for the strike effect: the event and the push stand, carry set.
    target(0x0A, 0x0020);
    spawns(false);
    Entry e;
    Outcome o = run(lbl::CODE_BFE2E5, e);
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(word(o, SpriteEvent + 0x0A), 0x0020);
}

TEST_F(ExplosionTest, PushTowardsTheScreenMiddle) {
    const struct {
        const char* what;
        uint16_t x;
        uint16_t speed;
    } cases[] = {
        {"at the middle: leftward", 0x0380 + 0x80, 0xFC34},
        {"one left of the middle: rightward", 0x0380 + 0x7F, 0x0334},
        {"left of the camera: rightward", 0x0370, 0x0334},
        {"far right: leftward", 0x0380 + 0x7FFF, 0xFC34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(SpriteXPos + 0x0A, c.x);
        Entry e;
        e.x = 0x0A;
        Outcome o = run(lbl::CODE_BFE311, e);
        EXPECT_EQ(word(o, SpriteXSpeed + 0x0A), c.speed);
        EXPECT_EQ(o.cpu.x, 0x0A);
    }
}

TEST_F(ExplosionTest, StrikesEveryFrameFromTheDelayUntilTheLastPiece) {
    target(0x0A, 0x0020);
    slot_word(SpriteXSpeed, 0);   // the spawner stays on its target
    slot_word(TypeParam1491, 1);  // the delay runs out on the second frame
    slot_word(TypeParam145D, 2);
    slot_word(TypeParam1375, 2);  // pieces due on frames 3 and 6
    std::vector<Outcome> frames;
    frames.reserve(10);
    std::vector<int> strikes;
    int effects = 0, draws = 0;
    for (int k = 1; k <= 8; ++k) {
        frames.push_back(k == 1 ? frame() : next(frames.back()));
        Outcome& o = frames.back();
        const bool struck = word(o, SpriteEvent + 0x0A) == 0x0020;
        if (struck) strikes.push_back(k);
        for (const routine_test::StubCall& call : o.calls)
            effects += call.target == lbl::CODE_B5802F.addr && call.y == 0x884B;
        draws += count(seen_names(), "CODE_BFFA51");
        o.wram[SpriteEvent + 0x0A] = 0; // the struck sprite takes its event
        o.wram[SpriteEvent + 0x0A + 1] = 0;
    }
    // The strike test runs on frame 6 too, when the count is decremented to 0.
    EXPECT_EQ(strikes, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(effects, 5); // a strike effect and a new push speed on every one
    EXPECT_EQ(draws, 5);
    // A spawner created with the count 0 never strikes.
    slot_word(TypeParam145D, 0);
    slot_word(TypeParam1491, 0);
    Outcome o = frame();
    EXPECT_EQ(word(o, SpriteEvent + 0x0A), 0);
}

TEST_F(ExplosionTest, MinimalTypesRunTheirOffScreenCheck) {
    wram_word(SpriteType + kSlot, 0x002D);
    Outcome a = run(lbl::QVR1_NorSpr2D_UnknownSprite_Main, main_entry(0x2D));
    EXPECT_EQ(seen_names(), Names{"CODE_BDF4DF"});
    EXPECT_EQ(a.cpu.s, 0x01FF);
    Outcome b = run(lbl::QVR1_NorSpr33_UnknownSprite_Main, main_entry(0x33));
    EXPECT_EQ(seen_names(), (Names{"Anim_Advance", "CODE_BDF4DF"}));
    EXPECT_EQ(b.cpu.s, 0x01FF);
}

TEST_F(ExplosionTest, TheTypeDispatchStopsAtAMainsEntryAndResumesOnItsSteps) {
    // The extra-slot dispatch reaching the type-$2D main: a yield at the
    // main's entry resumes in the interpreter on the main's listed bytes
    // (JSL $BD:F4DF; RTL), which push the same return address.
    rom_listings({lbl::CODE_BF8171, lbl::CODE_BF808A, lbl::QVR1_NorSpr2D_UnknownSprite_Main});
    rom_word(0xBF8177 + 4 * 0x2D, 0xE228);
    wram_word(SpriteType + kSlot, 0x002D);
    Entry pass;
    pass.jsl = true;
    pass.a = 0x002D;
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& y : yield_points(lbl::CODE_BF8171, pass)) stops.push_back(y.block);
    EXPECT_NE(std::find(stops.begin(), stops.end(), lbl::QVR1_NorSpr2D_UnknownSprite_Main.addr), stops.end());
    expect_every_yield_resumes(lbl::CODE_BF8171, pass);
}

TEST_F(ExplosionTest, MatchesTheInterpreterAndResumesFromEveryYield) {
    target(0x0A, 0x0020);
    slot_word(TypeParam1491, 0);
    run_differential(lbl::QVR1_NorSpr35_ExplosionSpawner_Main, main_entry(0x35));
    expect_every_yield_resumes(lbl::QVR1_NorSpr35_ExplosionSpawner_Main, main_entry(0x35));
    slot_word(TypeParam145D, 0); // the last piece: the spawner ends
    run_differential(lbl::QVR1_NorSpr35_ExplosionSpawner_Main, main_entry(0x35));
    expect_every_yield_resumes(lbl::QVR1_NorSpr35_ExplosionSpawner_Main, main_entry(0x35));
    spawns(false); // nothing free: the piece is lost
    slot_word(TypeParam145D, 2);
    run_differential(lbl::QVR1_NorSpr35_ExplosionSpawner_Main, main_entry(0x35));
    expect_every_yield_resumes(lbl::QVR1_NorSpr35_ExplosionSpawner_Main, main_entry(0x35));
    expect_every_yield_resumes(lbl::QVR1_NorSpr2D_UnknownSprite_Main, main_entry(0x2D));
    expect_every_yield_resumes(lbl::QVR1_NorSpr33_UnknownSprite_Main, main_entry(0x33));
}

} // namespace
