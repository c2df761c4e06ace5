// The frame OAM and HUD pass of a level frame: the extra slots, the banana
// counter with its digits, the HUD letters, the effect list and the pass
// itself between the margin-proxy hooks.
#include "host_calls.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"
#include "wram/vblank_hud.h"

#include <algorithm>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

int g_injects = 0;
int g_restores = 0;
void count_inject(RecompCpu*) { ++g_injects; }
void count_restore(RecompCpu*) { ++g_restores; }

class OamHudPassTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // OamHighBitTable: entry n's bits are in the high-table word $0400 + 2 (n / 8),
        // its size bit is bit 2 (n % 8) + 1.
        for (int n = 0; n < 128; ++n) {
            // Four bytes per entry, the address of the high-table word and then the size bit.
            // Entry 5 gets $0400 and 2 << 10 = $0800; entry 9 gets $0402 and 2 << 2 = $0008.
            rom_word(0x80A543u + 4u * static_cast<uint32_t>(n), static_cast<uint16_t>(0x0400 + 2 * (n / 8)));
            rom_word(0x80A545u + 4u * static_cast<uint32_t>(n), static_cast<uint16_t>(2u << (2 * (n % 8))));
        }
        stub(lbl::CODE_BDF1F0, StubReturn::kRtl, [](RecompCpu* c) { c->a = 0x0400; });
        stub(lbl::CODE_B6A84B, StubReturn::kRtl);
        // Carry clear reports a found slot. The carry is held both in flag_c and in bit 0 of p, so
        // a stub has to set the two alike.
        stub(lbl::CODE_B58037, StubReturn::kRtl, [](RecompCpu* c) {
            c->flag_c = 0;
            c->p = static_cast<uint8_t>(c->p & ~1);
            c->a = 0;
        });
        stub(lbl::CODE_B88344, StubReturn::kRtl);
        stub(lbl::CODE_B8B529, StubReturn::kRtl);
        stub(lbl::CODE_B88708, StubReturn::kRtl);
        stub(lbl::CODE_BBA849, StubReturn::kRtl);
        // Stands for a drawing routine that adds four OAM entries: Y is the write position, and 16
        // bytes further on is where the next writer starts.
        stub(lbl::CODE_BCB38E, StubReturn::kRtl, [](RecompCpu* c) { c->y = static_cast<uint16_t>(c->y + 0x10); });
        wram_word(wram::OamWritePointer, 0x0200);
        wram_word(wram::HudCounterAttr, 0x3000);
        g_injects = g_restores = 0;
    }
    // The frame's next run: the pass resets the OAM write pointer every frame.
    static Outcome next_frame(Outcome o) {
        // Low byte first: the pointer goes back to $0200. The outcome came in by value, so the
        // caller's copy keeps its own pointer for later checks.
        o.wram[wram::OamWritePointer] = 0x00;
        o.wram[wram::OamWritePointer + 1] = 0x02;
        return o;
    }
};

TEST_F(OamHudPassTest, CounterDigitLayouts) {
    struct Case {
        uint8_t units, tens, hundreds;
        std::vector<uint8_t> digits;
    };
    // Leading zeros are left out, but a 0 after a drawn digit stays: 105 gives 1, 0, 5, while 47
    // has no hundreds digit. The units are drawn even when the number is 0.
    const Case cases[] = {{0, 0, 0, {0}}, {7, 4, 0, {4, 7}}, {5, 0, 1, {1, 0, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.hundreds) << int(c.tens) << int(c.units));
        wram_byte(0x052B, c.units);
        wram_byte(0x052C, c.tens);
        wram_byte(0x052D, c.hundreds);
        wram_word(wram::HudCounterTimer, 10);
        wram_word(wram::FrameCounter, 9); // icon frame $1E4
        Outcome o = run_differential(lbl::CODE_80A3BD, Entry{});
        EXPECT_EQ(word(o, wram::OamWritePointer), 0x0200 + 4 + 8 * c.digits.size());
        EXPECT_EQ(word(o, wram::HudCounterTimer), 9);
        // The first word of an entry holds X in its low byte and Y in its high byte, so the icon
        // sits at (16, 8).
        EXPECT_EQ(word(o, 0x0200), 0x0810);
        EXPECT_EQ(word(o, 0x0202), 0x31E4);
        EXPECT_EQ(word(o, 0x0400), 0x0002) << "the icon's size bit";
        for (size_t k = 0; k < c.digits.size(); ++k) {
            const uint16_t at = static_cast<uint16_t>(0x0204 + 8 * k);
            EXPECT_EQ(word(o, at), 0x0820 + 8 * k);
            // The upper half is tile $66 + digit; the lower half is 16 tiles further on and 8
            // pixels lower on screen. A 7 uses tiles $6D and $7D.
            EXPECT_EQ(word(o, at + 2), 0x3066 + c.digits[k]);
            EXPECT_EQ(word(o, at + 4), 0x1020 + 8 * k);
            EXPECT_EQ(word(o, at + 6), 0x3076 + c.digits[k]);
        }
    }
    // The attribute is fetched once while it is 0.
    wram_word(wram::HudCounterAttr, 0);
    Outcome o = run_differential(lbl::CODE_80A3BD, Entry{});
    EXPECT_EQ(word(o, wram::HudCounterAttr), 0x3400);
    EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BDF1F0"});
    expect_every_yield_resumes(lbl::CODE_80A3BD, Entry{});
}

TEST_F(OamHudPassTest, FiveBananasAreCountedAndShownFor64Frames) {
    wram_word(wram::BananaCount, 12);
    wram_word(wram::HudCounterDigits, 7);
    // The units byte repeats the shown number 7. The counter steps the digit bytes along with
    // HudCounterDigits, so the two have to start out in agreement.
    wram_byte(0x052B, 7);
    Outcome o = run_differential(lbl::HUD_UpdateBananaCounter, Entry{});
    expect_every_yield_resumes(lbl::HUD_UpdateBananaCounter, Entry{});
    int drawn = word(o, wram::OamWritePointer) != 0x0200;
    std::vector<Outcome> frames;
    frames.reserve(80);
    frames.push_back(o);
    for (int f = 1; f < 70; ++f) {
        Outcome n = next_frame(frames.back());
        frames.push_back(run_translated(lbl::HUD_UpdateBananaCounter, routine_test::continuing(n)));
        if (word(frames.back(), wram::OamWritePointer) != 0x0200) {
            // With no gap so far, frame f finds exactly f earlier frames drawn; a frame without
            // the counter would leave the count behind f for good.
            EXPECT_EQ(drawn, f) << "drawn in consecutive frames";
            ++drawn;
        }
    }
    // One banana is counted per frame. The fifth run leaves 59 on the timer, and 59 more drawn
    // frames bring it to 0: 5 + 59 = 64.
    EXPECT_EQ(drawn, 64);
    EXPECT_EQ(word(frames[4], wram::HudCounterDigits), 12);
    EXPECT_EQ(frames[4].wram[0x052B], 2);
    EXPECT_EQ(frames[4].wram[0x052C], 1);
    EXPECT_EQ(word(frames.back(), wram::HudCounterTimer), 0);
}

TEST_F(OamHudPassTest, TheHundredthBananaIsALife) {
    wram_word(wram::BananaCount, 150);
    wram_word(wram::HudCounterDigits, 99);
    wram_byte(0x052B, 9);
    wram_byte(0x052C, 9);
    wram_word(wram::LivesDisplaySlot, 0x0036);
    Outcome o = run_differential(lbl::HUD_UpdateBananaCounter, Entry{});
    // The step from 99 takes 100 off the count, 150 to 50, and puts the shown number back to 0;
    // the remaining 50 are then counted up one per frame.
    EXPECT_EQ(word(o, wram::BananaCount), 50);
    EXPECT_EQ(word(o, wram::HudCounterDigits), 0);
    EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_B6A84B"});
    Outcome f = o;
    for (int i = 0; i < 50; ++i) f = run_translated(lbl::HUD_UpdateBananaCounter, routine_test::continuing(next_frame(f)));
    EXPECT_EQ(word(f, wram::HudCounterDigits), 50);
    EXPECT_EQ(f.wram[0x052B], 0);
    EXPECT_EQ(f.wram[0x052C], 5);
    // Without a lives display the life is left pending; a bit-10 level wraps 999 without one.
    wram_word(wram::LivesDisplaySlot, 0);
    // This run starts from the fixture's memory, not from the earlier outcome, so the count is 150
    // and the shown number 99 again.
    o = run_differential(lbl::HUD_UpdateBananaCounter, Entry{});
    EXPECT_EQ(word(o, wram::LivesDisplaySlot), 0xFFFF);
    EXPECT_TRUE(o.calls.empty());
    wram_word(wram::LevelFlags, 0x0400);
    wram_word(wram::BananaCount, 1500);
    wram_word(wram::HudCounterDigits, 999);
    wram_byte(0x052B, 9);
    wram_byte(0x052C, 9);
    wram_byte(0x052D, 9);
    o = run_differential(lbl::HUD_UpdateBananaCounter, Entry{});
    EXPECT_EQ(word(o, wram::HudCounterDigits), 0);
    // In such a level no hundred is taken off the count; only the shown number wraps.
    EXPECT_EQ(word(o, wram::BananaCount), 1500);
    EXPECT_EQ(word(o, wram::HudCounterTimer), 59);
    expect_every_yield_resumes(lbl::HUD_UpdateBananaCounter, Entry{});
}

TEST_F(OamHudPassTest, LetterDisplayStep) {
    struct Case {
        uint16_t timer, flags;
        uint16_t timer_after, flags_after;
        std::vector<uint16_t> scripts; // Y of each spawn, in order
    };
    // The low byte of the flags holds the letters collected, the high byte those on display. With
    // bit 15 of the timer set, each collected letter not yet on display is spawned: $0405 has bits
    // 0 and 2 collected and bit 2 displayed, so only bit 0 spawns, with script $8771. A timer that
    // runs out clears the high byte.
    const Case cases[] = {
        {0, 0x0F0F, 0, 0x0F0F, {}},
        {1, 0x0F0F, 0, 0x000F, {}},
        {120, 0x0F0F, 119, 0x0F0F, {}},
        {0x8000, 0x0000, 120, 0x0000, {}},
        {0xFFFF, 0x0405, 120, 0x0505, {0x8771}},
        {0xFFFF, 0x000F, 120, 0x0F0F, {0x8771, 0x875B, 0x8745, 0x872F}},
        {0x9000, 0x0200, 120, 0x0200, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timer << " " << c.flags);
        wram_word(wram::LetterDisplayTimer, c.timer);
        wram_word(wram::LetterFlags, c.flags);
        wram_word(wram::CurrentSpriteSlot, 0x1234);
        Outcome o = run_differential(lbl::CODE_80A743, Entry{});
        EXPECT_EQ(word(o, wram::LetterDisplayTimer), c.timer_after);
        EXPECT_EQ(word(o, wram::LetterFlags), c.flags_after);
        std::vector<uint16_t> ys;
        for (const auto& call : o.calls) ys.push_back(call.y);
        EXPECT_EQ(ys, c.scripts);
        if (c.timer & 0x8000) {
            EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 0);
        }
    }
    // A letter pickup shows the collected letters for 120 frames, then the flags clear.
    wram_word(wram::LetterDisplayTimer, 0xFFFF);
    wram_word(wram::LetterFlags, 0x0003);
    wram_word(wram::SpawnedSpriteSlot, 0x0036);
    Outcome f = run_differential(lbl::CODE_80A743, Entry{});
    EXPECT_EQ(word(f, wram::SpriteState + 0x36), 2);
    expect_every_yield_resumes(lbl::CODE_80A743, Entry{});
    // The first run sets the timer to 120, the next 119 bring it down to 1, and the run after the
    // loop reaches 0 and clears the display bits.
    for (int i = 1; i < 120; ++i) {
        f = run_translated(lbl::CODE_80A743, routine_test::continuing(f));
        ASSERT_EQ(word(f, wram::LetterFlags), 0x0303) << i;
    }
    f = run_translated(lbl::CODE_80A743, routine_test::continuing(f));
    EXPECT_EQ(word(f, wram::LetterDisplayTimer), 0);
    EXPECT_EQ(word(f, wram::LetterFlags), 0x0003);
}

TEST_F(OamHudPassTest, ExtraSlotsAndEffectList) {
    wram_word(wram::SpriteType + 0x34, 1);
    // The high bytes are the screen position, and the low bytes are dropped without rounding:
    // $12FF and $80FF give X $12 and Y $80, the word $8012.
    wram_word(wram::SpriteXPos + 0x34, 0x12FF);
    wram_word(wram::SpriteYPos + 0x34, 0x80FF);
    wram_word(wram::SpriteAttributes + 0x34, 0x3A60);
    wram_word(wram::SpriteType + 0x72, 5);
    wram_word(wram::SpriteXPos + 0x72, 0xF800);
    wram_word(wram::SpriteYPos + 0x72, 0x1000);
    wram_word(wram::OamWritePointer, 0x0210);
    Entry e;
    e.db = 0x7E;
    Outcome o = run_differential(lbl::CODE_80A503, e);
    EXPECT_EQ(word(o, 0x0210), 0x8012);
    EXPECT_EQ(word(o, 0x0212), 0x3A60);
    EXPECT_EQ(word(o, 0x0214), 0x10F8);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0218);
    EXPECT_EQ(word(o, 0x0400), 0x0A00) << "size bits of entries 4 and 5, no x bit 8";
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 0x72);
    expect_every_yield_resumes(lbl::CODE_80A503, e);

    // Effect list: scene mode 3, camera (100, 50).
    wram_word(wram::SceneMode, 3);
    wram_word(wram::CameraX, 100);
    wram_word(wram::CameraY, 50);
    wram_word(wram::OamWritePointer, 0x0200);
    // Three parallel word lists: the tile and attribute word, then X and Y in quarter pixels. 4 *
    // 110 is pixel 110, which less the camera's 100 gives 10; 70 - 50 gives 20, hence $140A. The
    // words at offsets 0 and 4 are not set and draw nothing.
    wram_word(0x7F36B5 + 2, 0x2100);
    wram_word(0x7F36FD + 2, 4 * 110);
    wram_word(0x7F3745 + 2, 4 * 70);
    wram_word(0x7F36B5 + 6, 0x2200);
    wram_word(0x7F36FD + 6, 4 * 99);  // screen x -1
    wram_word(0x7F3745 + 6, 4 * 50);
    o = run_differential(lbl::CODE_80A49D, Entry{});
    EXPECT_EQ(word(o, 0x0200), 0x140A);
    EXPECT_EQ(word(o, 0x0202), 0x2100);
    EXPECT_EQ(word(o, 0x0204), 0x00FF);
    EXPECT_EQ(word(o, 0x0206), 0x2200);
    EXPECT_EQ(word(o, 0x0400), 0x0004) << "x bit 8 of the second entry";
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0208);
    expect_every_yield_resumes(lbl::CODE_80A49D, Entry{});
    // Room for one last entry. The second effect has to be dropped, since the high table begins at
    // $0400 and a further entry would overwrite it.
    wram_word(wram::OamWritePointer, 0x03FC);
    o = run_differential(lbl::CODE_80A49D, Entry{});
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0400);
    EXPECT_EQ(word(o, 0x03FC), 0x140A);
    wram_word(wram::SceneMode, 2);
    o = run_differential(lbl::CODE_80A49D, Entry{});
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x03FC);
}

TEST_F(OamHudPassTest, AnOamBuildPutsTheWritersInOrderAndHidesTheRest) {
    host_hook(host_call::margin_proxies_inject, count_inject);
    host_hook(host_call::margin_proxies_restore, count_restore);
    wram_word(wram::SpritePassCountdown, 5);
    wram_word(wram::MarkedSpriteSlot, 4);
    wram_word(wram::SpriteXPos + 4, 0x0103);
    wram_word(wram::CameraX, 0x0100);
    // The marker's Y is subtracted from the reference, $0200 - $0150 = $B0, while its X is the
    // position less the camera, $0103 - $0100 = 3.
    wram_word(wram::sprite_slots::YReference, 0x0200);
    wram_word(wram::SpriteYPos + 4, 0x0150);
    wram_word(wram::SpriteType + 0x40, 1);
    wram_word(wram::SpriteXPos + 0x40, 0x2000);
    wram_word(wram::SpriteYPos + 0x40, 0x3000);
    wram_word(wram::HudCounterTimer, 30);
    wram_word(wram::SceneMode, 4);
    wram_word(wram::FadeState, 1);
    // Filled with ones, so that a pass which does not clear the high table shows: the old bits
    // would stay set.
    for (uint16_t a = 0x0400; a < 0x0420; a += 2) wram_word(a, 0xFFFF);
    Outcome o = run_differential(lbl::OAM_BeginFrameAndDrawHUD, Entry{});
    EXPECT_EQ(g_injects, 1);
    EXPECT_EQ(g_restores, 1);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B88344", "CODE_BCB38E", "CODE_B8B529", "CODE_B88708",
                                                       "CODE_BBA849"}));
    EXPECT_EQ(o.calls[1].x, 0xB003) << "marker at screen (3, $B0)";
    EXPECT_EQ(o.calls[1].y, 0x0200);
    EXPECT_EQ(word(o, 0x0210), 0x3020) << "the extra slot after the marker";
    EXPECT_EQ(word(o, 0x0214), 0x0810) << "then the counter icon";
    // $0200 + 16 bytes from the marker stub + 4 for the slot + 4 for the icon + 8 for the digit 0
    // = $0220.
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0220) << "marker, one slot, icon and one digit";
    EXPECT_EQ(word(o, 0x3C), 0x0014);
    EXPECT_EQ(word(o, 0x0404), 0x0000);
    EXPECT_EQ(word(o, 0x0400), 0x0A00) << "size bits of the slot and the icon only";
    // The frame routine hides the rest.
    Outcome h = run_translated(lbl::CODE_80A203, routine_test::continuing(o));
    for (uint16_t a = 0x0220; a < 0x0400; a += 4) ASSERT_EQ(word(h, a), 0xF0FF) << a;
    EXPECT_EQ(word(h, 0x021C), 0x1020);

    // A yield due at $80:A1B9 restores first; none is injected then.
    g_injects = g_restores = 0;
    auto points = yield_points(lbl::OAM_BeginFrameAndDrawHUD, Entry{});
    auto at = std::find_if(points.begin(), points.end(), [](const auto& p) { return p.block == 0x80A1B9; });
    ASSERT_NE(at, points.end());
    // The search for yield points came after the first reset, so whatever it added to the counters
    // is dropped before the run that is checked.
    g_injects = g_restores = 0;
    run_translated(lbl::OAM_BeginFrameAndDrawHUD, Entry{}, at->deadline);
    EXPECT_EQ(g_injects, 0);
    EXPECT_EQ(g_restores, 1);
    expect_every_yield_resumes(lbl::OAM_BeginFrameAndDrawHUD, Entry{});
}

TEST_F(OamHudPassTest, LetterSpawnSetsTheDisplayBitEvenWithoutASlot) {
    struct Case {
        uint16_t a, flags, flags_after;
        bool free_slot;
    };
    // A is byte-swapped and merged into the flags: $0004 turns $0105 into $0505, and $0102 turns 0
    // into $0201, so A's high byte lands among the collected letters. The last case finds no slot
    // and gets its display bit all the same.
    for (Case c : {Case{0x0001, 0x0001, 0x0101, true}, Case{0x0004, 0x0105, 0x0505, true},
                   Case{0x0102, 0x0000, 0x0201, true}, Case{0x0001, 0x0001, 0x0101, false}}) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.flags << " " << c.free_slot);
        stub(lbl::CODE_B58037, StubReturn::kRtl, [free = c.free_slot](RecompCpu* cpu) {
            cpu->flag_c = free ? 0 : 1;
            cpu->p = static_cast<uint8_t>(free ? cpu->p & ~1 : cpu->p | 1);
            kit_wr16(cpu, 0x7E0086, free ? 0x0038 : 0x0000);
        });
        wram_word(wram::LetterFlags, c.flags);
        wram_word(wram::SpriteState + 0x38, 0x0009);
        Entry e;
        e.a = c.a;
        e.y = 0x8771;
        Outcome o = run_differential(lbl::CODE_80A7A8, e);
        EXPECT_EQ(word(o, wram::LetterFlags), c.flags_after);
        EXPECT_EQ(word(o, wram::SpriteState + 0x38), c.free_slot ? 2 : 9);
        EXPECT_EQ(o.calls.at(0).y, 0x8771);
    }
}

} // namespace
