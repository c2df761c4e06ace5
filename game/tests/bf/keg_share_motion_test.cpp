// The keg's ground and wall contact tests, its two motion steps with the
// landing bounce, the impact sound and its carry-clear exit, the wall
// turn-back, and a keg falling, bouncing, resting and meeting a wall over
// frames. The movement step CODE_BFCF1D is a stub applying the frame's
// scripted speed and contact word (the barrier test runs it for real).
#include "keg_share_fixture.h"

#include <algorithm>

namespace {

using namespace keg_share;

class KegShareMotionTest : public KegShareTest {};

TEST_F(KegShareMotionTest, GroundAndWallContactTests) {
    for (const auto& [flags, landed] :
         {std::pair<uint16_t, bool>{0x0001, true}, {0x1001, true}, {0x00FF, true}, {0x0101, false},
          {0x0100, false}, {0x0000, false}, {0xFEFE, false}}) {
        SCOPED_TRACE(testing::Message() << "ground flags " << flags);
        wram_word(wram::SpriteCollisionFlags + kKeg, flags);
        Entry e;
        e.y = 0x5555;
        Outcome o = run_translated(lbl::CODE_BFD357, e);
        EXPECT_EQ(o.cpu.flag_c, landed ? 1 : 0);
        EXPECT_EQ(o.cpu.a, flags & 0x0101);
        EXPECT_EQ(o.cpu.x, kKeg);
        EXPECT_EQ(o.cpu.y, 0x5555);
    }
    for (const auto& [flags, wall] :
         {std::pair<uint16_t, bool>{0x0002, true}, {0x0003, true}, {0xFD02, true}, {0x0202, false},
          {0x0200, false}, {0x0000, false}, {0x0001, false}}) {
        SCOPED_TRACE(testing::Message() << "wall flags " << flags);
        wram_word(wram::SpriteCollisionFlags + kKeg, flags);
        Outcome o = run_translated(lbl::CODE_BFD33F, Entry{});
        EXPECT_EQ(o.cpu.flag_c, wall ? 1 : 0);
        EXPECT_EQ(o.cpu.y, flags);
        EXPECT_EQ(o.cpu.x, kKeg);
        EXPECT_EQ(o.cpu.a, (flags & 0x0002) && (flags & 0x0200) ? 2 : 0);
    }
}

// The impact sound for type $22 only; the carry-clear exit changes nothing
// else.
TEST_F(KegShareMotionTest, ImpactSoundAndCarryClearExit) {
    for (uint16_t type : {0x22, 0x24, 0x26, 0x27, 0x00}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        wram_word(wram::SpriteType + kKeg, type);
        Entry e;
        e.x = kKeg;
        Outcome o = run_translated(lbl::CODE_BFD212, e);
        EXPECT_EQ(a_of(o, lbl::Sound_QueueSFX), type == 0x22 ? std::vector<uint16_t>{2} : std::vector<uint16_t>{});
        EXPECT_EQ(o.cpu.x, kKeg);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    Entry e;
    e.a = 0x1111, e.x = 0x2222, e.y = 0x3333, e.flags = 0x01 | 0x80;
    Outcome o = run_translated(lbl::CODE_BFD210, e);
    EXPECT_EQ(o.cpu.flag_c, 0);
    EXPECT_EQ(o.cpu.a, 0x1111);
    EXPECT_EQ(o.cpu.x, 0x2222);
    EXPECT_EQ(o.cpu.y, 0x3333);
    EXPECT_EQ(o.cpu.flag_n, 1);
}

// The airborne step's bounce: half the negated saved speed from $0100 on,
// with the sound for type $22; slower or rising landings, and frames
// without a landing, end in the carry-clear exit.
TEST_F(KegShareMotionTest, AirborneStepBouncesOnHardLandings) {
    struct Case {
        uint16_t type, saved, flags, left;
        bool bounce;
        uint16_t after;
    };
    const Case cases[] = {
        {0x22, 0xFF00, 0x0001, 0xFFFF, true, 0x0080}, {0x22, 0xFF01, 0x0001, 0xFFFF, false, 0xFFFF},
        {0x22, 0xF800, 0x0001, 0x0000, true, 0x0400}, {0x24, 0xF800, 0x0001, 0x0000, true, 0x0400},
        {0x22, 0x0200, 0x0001, 0x0000, false, 0x0000}, {0x22, 0x0000, 0x0001, 0x0000, false, 0x0000},
        {0x22, 0xF800, 0x0101, 0xF800, false, 0xF800}, {0x22, 0xF800, 0x0000, 0xF890, false, 0xF890},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " saved " << c.saved << " flags " << c.flags);
        wram_word(wram::SpriteType + kKeg, c.type);
        wram_word(wram::SpriteYSpeed + kKeg, c.saved);
        step_ = [c](RecompCpu* cpu) {
            set(cpu, wram::SpriteYSpeed + kKeg, c.left);
            set(cpu, wram::SpriteCollisionFlags + kKeg, c.flags);
        };
        Outcome o = run_translated(lbl::CODE_BFD1EA, Entry{});
        EXPECT_EQ(o.cpu.flag_c, c.bounce ? 1 : 0);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), c.after);
        EXPECT_EQ(word(o, wram::ScratchPosition), c.saved);
        EXPECT_EQ(a_of(o, lbl::Sound_QueueSFX).size(), c.bounce && c.type == 0x22 ? 1u : 0u);
        EXPECT_EQ(o.calls[0].s, 0x01F8); // the saved speed pushed between the JSR and the JSL
        EXPECT_EQ(o.cpu.x, kKeg);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// The rolling step's own gravity: $FFB0 a frame, floored at $F800, after
// clearing a speed the keg left the ground with; the rate index 2.
TEST_F(KegShareMotionTest, RollingStepGravity) {
    struct Case {
        uint16_t speed, flags, after;
    };
    const Case cases[] = {{0x0000, 0x0000, 0xFFB0}, {0xF850, 0x0000, 0xF800}, {0xF820, 0x0000, 0xF800},
                          {0x0030, 0x0000, 0xFFE0}, {0xF000, 0x0100, 0xFFB0}, {0x0400, 0x0101, 0x03B0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " flags " << c.flags);
        wram_word(wram::SpriteYSpeed + kKeg, c.speed);
        wram_word(wram::SpriteCollisionFlags + kKeg, c.flags);
        Outcome o = run_translated(lbl::CODE_BFD221, Entry{});
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), c.after);
        EXPECT_EQ(call_names(o), (Names{"CODE_BFB191", "Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB",
                                        "CODE_BFA575", "Anim_Advance"}));
        EXPECT_EQ(o.calls[0].a, 0x0002);
        EXPECT_EQ(o.calls[0].y, kKeg);
        EXPECT_EQ(o.cpu.flag_c, 0);
        EXPECT_EQ(word(o, wram::ScratchPosition), c.speed);
    }
    // A landing in the rolling step bounces on the speed saved at entry.
    wram_word(wram::SpriteYSpeed + kKeg, 0xF800);
    wram_word(wram::SpriteCollisionFlags + kKeg, 0x0000);
    step_ = [](RecompCpu* cpu) { set(cpu, wram::SpriteCollisionFlags + kKeg, 0x0001); };
    Outcome o = run_translated(lbl::CODE_BFD221, Entry{});
    EXPECT_EQ(o.cpu.flag_c, 1);
    EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), 0x0400);
    EXPECT_EQ(a_of(o, lbl::Sound_QueueSFX), std::vector<uint16_t>{2});
    EXPECT_EQ(o.cpu.x, kKeg);
}

// The turn-back: a new wall contact flips the facing and sets both speeds
// to $0380 away from the wall (negated when the facing bit is now set).
TEST_F(KegShareMotionTest, TurnBackAtANewWallContact) {
    struct Case {
        uint16_t attr, flags, type;
        bool turns;
        uint16_t attr_after, speed;
    };
    const Case cases[] = {{0x3A10, 0x0002, 0x22, true, 0x7A10, 0xFC80}, {0x7A10, 0x0003, 0x22, true, 0x3A10, 0x0380},
                          {0x3A10, 0x0202, 0x22, false, 0x3A10, 0x0180}, {0xBFFF, 0x0002, 0x24, true, 0xFFFF, 0xFC80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attr " << c.attr << " flags " << c.flags);
        wram_word(wram::SpriteAttributes + kKeg, c.attr);
        wram_word(wram::SpriteCollisionFlags + kKeg, c.flags);
        wram_word(wram::SpriteType + kKeg, c.type);
        Outcome o = run_translated(lbl::CODE_BFD1C3, Entry{});
        EXPECT_EQ(o.cpu.flag_c, c.turns ? 1 : 0);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kKeg), c.attr_after);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kKeg), c.speed);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kKeg), c.turns ? c.speed : 0x0200);
        EXPECT_EQ(a_of(o, lbl::Sound_QueueSFX).size(), c.turns && c.type == 0x22 ? 1u : 0u);
        EXPECT_EQ(o.cpu.x, kKeg);
    }
}

// Over frames: a keg dropped from 80 pixels lands, rebounds at half its
// falling speed on every hard landing (one sound each for type $22, none
// for $24), comes to rest on a landing slower than $FF00, then turns back
// once at a wall it touches for several frames.
TEST_F(KegShareMotionTest, FallsBouncesRestsAndTurnsOnce) {
    for (uint16_t type : {0x22, 0x24}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        wram_word(wram::SpriteType + kKeg, type);
        wram_word(wram::SpriteYSpeed + kKeg, 0);
        wram_word(wram::SpriteCollisionFlags + kKeg, 0);
        int32_t height = 80 * 256; // 8.8 above the ground
        step_ = [&height](RecompCpu* cpu) {
            uint16_t v = static_cast<uint16_t>(get(cpu, wram::SpriteYSpeed + kKeg) + 0xFF90);
            if ((v & 0x8000) && v < 0xF800) v = 0xF800;
            uint16_t flags = static_cast<uint16_t>((get(cpu, wram::SpriteCollisionFlags + kKeg) & 0xFF) << 8);
            height += static_cast<int16_t>(v);
            if (height <= 0) height = 0, flags |= 1, v = 0;
            set(cpu, wram::SpriteYSpeed + kKeg, v);
            set(cpu, wram::SpriteCollisionFlags + kKeg, flags);
        };
        Outcome o = run_translated(lbl::CODE_BFD1EA, Entry{});
        int bounces = 0, sounds = 0, landings = 0;
        bool resting = false;
        for (int f = 0; f < 400 && !resting; ++f) {
            if (f > 0) {
                Entry e = routine_test::continuing(o);
                Outcome n = run_translated(lbl::CODE_BFD1EA, e);
                o = std::move(n);
            }
            sounds += static_cast<int>(a_of(o, lbl::Sound_QueueSFX).size());
            const uint16_t saved = word(o, wram::ScratchPosition);
            if ((word(o, wram::SpriteCollisionFlags + kKeg) & 0x0101) != 0x0001) continue;
            ++landings;
            if (o.cpu.flag_c) {
                ++bounces;
                EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), static_cast<uint16_t>(-saved) >> 1);
            } else {
                EXPECT_GT(saved, 0xFF00); // the landing slower than a pixel per frame
                resting = true;
            }
        }
        EXPECT_TRUE(resting);
        EXPECT_GE(bounces, 2);
        EXPECT_EQ(landings, bounces + 1);
        EXPECT_EQ(sounds, type == 0x22 ? bounces : 0);

        // At a wall for four frames: one turn.
        int turns = 0;
        Outcome w = o;
        for (uint16_t flags : {0x0103, 0x0303, 0x0303, 0x0303}) {
            w.wram[wram::SpriteCollisionFlags + kKeg] = static_cast<uint8_t>(flags);
            w.wram[wram::SpriteCollisionFlags + kKeg + 1] = static_cast<uint8_t>(flags >> 8);
            Outcome n = run_translated(lbl::CODE_BFD1C3, routine_test::continuing(w));
            turns += n.cpu.flag_c;
            w = std::move(n);
        }
        EXPECT_EQ(turns, 1);
        EXPECT_EQ(word(w, wram::SpriteXSpeed + kKeg), 0xFC80);
    }
}

class KegShareBarrierTest : public KegShareTest {
protected:
    bool stubs_the_step() const override { return false; }
};

// The airborne step stops in every block: its own, those of the translated
// movement step it calls, and the one after that call.
TEST_F(KegShareBarrierTest, AirborneStepYieldsInEveryBlock) {
    std::vector<uint32_t> blocks;
    for (const auto& p : yield_points(lbl::CODE_BFD1EA, Entry{})) blocks.push_back(p.block);
    ASSERT_GT(blocks.size(), 3u);
    EXPECT_EQ(blocks.front(), 0xBFD1EA);
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 0xBFCF1D), 1); // inside the movement step
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 0xBFD1F4), 1); // after its JSL
    expect_every_yield_resumes(lbl::CODE_BFD1EA, Entry{});
    Outcome o = run_translated(lbl::CODE_BFD1EA, Entry{});
    EXPECT_EQ(call_names(o), (Names{"CODE_BFB12B", "CODE_BFB18C", "Sprite_CycleCollisionFlags",
                                    "Sprite_TerrainCollisionB", "CODE_BFA575", "Anim_Advance"}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

} // namespace
