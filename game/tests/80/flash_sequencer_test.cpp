// The flash levels' palette: the colour-table loaders (CODE_80ADA2,
// CODE_80AC8B), the scripted palette flash sequencer
// (FX_ScriptedPaletteFlashSequencer) with its block move that stops inside
// itself, the flash starts (CODE_80AF2F, CODE_80AF53), the per-frame
// palette work (CODE_80AFBA) and a flash level's start from loader to
// flash step.
#include "routine_harness.h"
#include "snes/system/console.h"
#include "wram/fades.h"
#include "wram/level_setup.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/vblank_hud.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

uint32_t off(uint32_t long_addr) { return 0x10000u + (long_addr & 0xFFFF); } // bank $7F in Outcome::wram
uint16_t colour(const Outcome& o, int n) { return word(o, off(wram::ColourBuffer) + 2 * n); }
uint16_t value(const Outcome& o, int n, int ch) { return word(o, off(wram::FadeChannelValues) + 6 * n + 2 * ch); }
uint16_t target(const Outcome& o, int n, int ch) { return word(o, off(wram::FadeChannelTargets) + 6 * n + 2 * ch); }
uint16_t rebuilt(const Outcome& o, int n) {
    return static_cast<uint16_t>(((value(o, n, 0) >> 8) & 0x1F) | (value(o, n, 1) & 0x03E0) | (value(o, n, 2) & 0x7C00));
}

constexpr uint32_t kFlashSchedule = 0x81917E;
constexpr uint32_t kSoundSchedule = 0x81907E;
constexpr uint32_t kLevelPalette = 0xB9A1FC;
constexpr uint16_t kGapWord = 0x1F80; // counted in by the bytes before the fade core (FlashLoaderTest)

class FlashSequencerTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::FX_ScriptedPaletteFlashSequencer, lbl::CODE_80AFCF, lbl::CODE_80AFBA,
                      lbl::CODE_80AEF8, lbl::CODE_81CF9F, lbl::CODE_81CFA3, lbl::CODE_81CFDF, lbl::CODE_81CFE3});
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        stub(lbl::CODE_B6B092, StubReturn::kRtl);
        // The sprite palette slots of the fade tables' owner: references taken
        // for every occupied slot, dropped again on the flash's last step.
        stub(lbl::CODE_B6B0E8, StubReturn::kRtl, [](RecompCpu* cpu) {
            uint16_t mask = 0;
            for (int k = 0; k < 8; ++k) {
                uint8_t* id = &cpu->wram[wram::sprite_slots::PaletteIds + 2 * k];
                uint8_t* count = &cpu->wram[wram::sprite_slots::PaletteCounts + 2 * k];
                if (id[0] | id[1]) {
                    if (++count[0] == 0) ++count[1];
                    mask = static_cast<uint16_t>(mask | (0x100 << k));
                }
            }
            cpu->wram[wram::SpritePaletteRowMask] = static_cast<uint8_t>(mask);
            cpu->wram[wram::SpritePaletteRowMask + 1] = static_cast<uint8_t>(mask >> 8);
        });
        stub(lbl::CODE_B6B0D0, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t mask = static_cast<uint16_t>(cpu->wram[wram::SpritePaletteRowMask] |
                                                        cpu->wram[wram::SpritePaletteRowMask + 1] << 8);
            for (int k = 7; k >= 0; --k) {
                if (!(mask & (0x100 << k))) continue;
                uint8_t* count = &cpu->wram[wram::sprite_slots::PaletteCounts + 2 * k];
                uint16_t c = static_cast<uint16_t>((count[0] | count[1] << 8) - 1);
                count[0] = static_cast<uint8_t>(c);
                count[1] = static_cast<uint8_t>(c >> 8);
                if (c == 0) {
                    cpu->wram[wram::sprite_slots::PaletteIds + 2 * k] = 0;
                    cpu->wram[wram::sprite_slots::PaletteIds + 2 * k + 1] = 0;
                }
            }
        });
    }
    void stub_colour_steps() {
        stub(lbl::CODE_81CF9F, StubReturn::kRtl);
        stub(lbl::CODE_81CFDF, StubReturn::kRtl);
    }
    void entry_in(int n, uint16_t r, uint16_t g, uint16_t b) {
        wram_word(wram::FadeChannelValues + 6 * n, r);
        wram_word(wram::FadeChannelValues + 6 * n + 2, g);
        wram_word(wram::FadeChannelValues + 6 * n + 4, b);
    }
    void steps_in(int n, uint16_t r, uint16_t g, uint16_t b) {
        wram_word(wram::FadeChannelSteps + 6 * n, r);
        wram_word(wram::FadeChannelSteps + 6 * n + 2, g);
        wram_word(wram::FadeChannelSteps + 6 * n + 4, b);
    }
    // The flash schedule with only byte `marked` set (frames marked - 1 and
    // marked flash, marked + 1 restores) and an empty sound schedule.
    void schedules(int marked) {
        for (int i = 0; i < 256; ++i) {
            rom(kFlashSchedule + static_cast<uint32_t>(i), {static_cast<uint8_t>(i == marked ? 1 : 0)});
            rom(kSoundSchedule + static_cast<uint32_t>(i), {0});
        }
    }
};

TEST_F(FlashSequencerTest, NothingOutsideSceneModeZero) {
    wram_word(wram::SceneMode, 1);
    wram_word(wram::FadeState, 0x0004);
    wram_word(wram::FlashCurrentPosition, 32);
    Entry e;
    e.db = 0x7E;
    Outcome o = run_differential(lbl::FX_ScriptedPaletteFlashSequencer, e);
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(word(o, wram::FadeState), 0x0004);
    expect_every_yield_resumes(lbl::FX_ScriptedPaletteFlashSequencer, e);
}

TEST_F(FlashSequencerTest, FlashFadePhasesByFrame) {
    stub_colour_steps();
    schedules(-1);
    entry_in(0, 0x1000, 0x0200, 0x4000);
    entry_in(185, 0xFFF0, 0x0010, 0x4000);
    entry_in(186, 0x1000, 0x0200, 0x4000);
    entry_in(371, 0x1000, 0x0200, 0x4000);
    for (int n : {0, 185, 186, 371}) steps_in(n, 0x0020, 0x0020, 0xFF80);

    struct Case {
        uint16_t frame, requested, current;
        int low, high;       // step applied to entries 0-185 / 186-371: +1, -1 or 0
        const char* call;    // the colour step called, or null
    };
    const Case cases[] = {
        {8, 0, 32, +1, 0, nullptr},         {9, 0, 32, 0, +1, nullptr},
        {10, 0, 32, 0, 0, "CODE_81CF9F"},   {11, 0, 32, 0, 0, "CODE_81CFDF"},
        {12, 0, 32, 0, 0, nullptr},         {15, 0, 32, 0, 0, nullptr},
        {8, 32, 0, -1, 0, nullptr},         {9, 32, 0, 0, -1, nullptr},
        {8, 0x8000, 0, +1, 0, nullptr},     {10, 5, 5, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.requested << " " << c.current);
        wram_word(wram::FrameCounter, c.frame);
        wram_word(wram::FlashRequestedPosition, c.requested);
        wram_word(wram::FlashCurrentPosition, c.current);
        Outcome o = run_differential(lbl::FX_ScriptedPaletteFlashSequencer, Entry{});
        EXPECT_EQ(value(o, 0, 0), 0x1000 + 0x20 * c.low);
        EXPECT_EQ(value(o, 0, 1), 0x0200 + 0x20 * c.low);
        EXPECT_EQ(value(o, 0, 2), 0x4000 - 0x80 * c.low); // the passes take the words two at a time
        EXPECT_EQ(value(o, 186, 0), 0x1000 + 0x20 * c.high);
        EXPECT_EQ(value(o, 371, 0), 0x1000 + 0x20 * c.high);
        if (c.low > 0) {
            EXPECT_EQ(value(o, 185, 0), 0x0010); // 16-bit wrap
        }
        if (c.low < 0) {
            EXPECT_EQ(value(o, 185, 1), 0xFFF0);
        }
        EXPECT_EQ(word(o, wram::FlashCurrentPosition), c.current);
        EXPECT_EQ(call_names(o), c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
    wram_word(wram::FrameCounter, 9);
    expect_every_yield_resumes(lbl::FX_ScriptedPaletteFlashSequencer, Entry{});
}

TEST_F(FlashSequencerTest, FlashFrameColoursBandCopyAndItsMoveStoppedInside) {
    schedules(0x40);
    const uint16_t in[] = {0x7FFF, 0x001F, 0x03E0, 0x0421, 0x3C00, 0x4000, 0x0000};
    const uint16_t out[] = {0x7DEF, 0x000F, 0x01E0, 0x0800, 0x7800, 0x7C00, 0x0000};
    for (int k = 0; k < 7; ++k) rom_word(kLevelPalette + 2u * static_cast<uint32_t>(k + 1), in[k]);
    rom_word(kLevelPalette, 0x7FFF); // colour 0 is not read
    for (uint32_t i = 0; i < 321; ++i) rom(0xB9946A + i, {static_cast<uint8_t>(i * 7 + 1)});
    wram_word(wram::ColourBuffer, 0x1111);
    wram_word(wram::ColourBuffer + 2 * 112, 0x2222);
    wram_byte(0x1C85, 0x5A);
    wram_word(wram::FadeState, 0x0004);
    wram_word(wram::FadeRequestedLevel, 0x0001);
    wram_word(wram::FrameCounter, 0x0140); // index $40: a flash frame, even: no sound check
    wram_word(wram::ColourBufferPending, 2);

    Outcome o = run_differential(lbl::FX_ScriptedPaletteFlashSequencer, Entry{});
    for (int k = 0; k < 7; ++k) EXPECT_EQ(colour(o, k + 1), out[k]) << k;
    EXPECT_EQ(colour(o, 0), 0x1111);
    EXPECT_EQ(colour(o, 112), 0x2222);
    EXPECT_EQ(o.wram[0x1B44], 1);
    EXPECT_EQ(o.wram[0x1C84], static_cast<uint8_t>(320 * 7 + 1));
    EXPECT_EQ(o.wram[0x1C85], 0x5A);
    EXPECT_EQ(word(o, wram::ColourBufferPending), 3);
    EXPECT_EQ(word(o, wram::FadeRequestedLevel), 0x0201);
    EXPECT_EQ(word(o, wram::FadeState), 0x0004); // never ends on a flash frame
    EXPECT_EQ(o.cpu.db, 0x80);

    // Deadlines that fall inside the block move: it stops at $80:B0C9 with
    // the move's state in A, X and Y, and the interpreter finishes it.
    uint64_t at_move = 0;
    int stops_in_move = 0;
    for (const routine_test::YieldPoint& p : yield_points(lbl::FX_ScriptedPaletteFlashSequencer, Entry{}))
        if (p.block == 0x80B0C9 && stops_in_move++ == 0) at_move = p.deadline;
    EXPECT_EQ(stops_in_move, 321); // the block's start and every byte but the last
    ASSERT_NE(at_move, 0u);
    const std::vector<uint64_t> inside = {at_move + 300, at_move + 6000, at_move + 13000};
    for (uint32_t stop : expect_yields_resume_at(lbl::FX_ScriptedPaletteFlashSequencer, Entry{}, inside))
        EXPECT_EQ(stop, 0x80B0C9u);
    for (uint64_t d : inside) {
        Outcome cut = run_translated(lbl::FX_ScriptedPaletteFlashSequencer, Entry{}, d);
        EXPECT_EQ(cut.stop_pc, 0x80B0C9u);
        const int moved = cut.cpu.x - 0x946A;
        EXPECT_GT(moved, 0);
        EXPECT_LT(moved, 321);
        EXPECT_EQ(cut.cpu.a, 0x0140 - moved);
        EXPECT_EQ(cut.cpu.y, 0x1B44 + moved);
        EXPECT_EQ(cut.wram[0x1B44u + static_cast<uint32_t>(moved) - 1], static_cast<uint8_t>((moved - 1) * 7 + 1));
        EXPECT_EQ(cut.wram[0x1B44u + static_cast<uint32_t>(moved)], 0);
    }
}

TEST_F(FlashSequencerTest, RestoreSoundsAndTheScriptsEnd) {
    stub_colour_steps();
    schedules(0x40);
    for (uint32_t k = 0; k < 71; ++k) rom_word(0xB99658 + 2 * k, static_cast<uint16_t>(0x0100 + k));
    wram_word(wram::FadeState, 0x0106);
    wram_word(wram::FadeRequestedLevel, 0x0000);

    // Frame $41 follows the flash of $40: the restore, then the end.
    wram_word(wram::FrameCounter, 0x0041);
    rom(kSoundSchedule + 0x00, {1}); // index ((65 >> 1) - 32) AND $FF = 0
    Outcome o = run_differential(lbl::FX_ScriptedPaletteFlashSequencer, Entry{});
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"Sound_QueueSFX_Alt_Far", "Sound_QueueSFX_Alt2_Far",
                                                       "CODE_81CF9F"}));
    EXPECT_EQ(o.calls[0].a, 0x003C);
    EXPECT_EQ(o.calls[1].a, 0x003D);
    EXPECT_EQ(word(o, 0x1B44), 0x0100);
    EXPECT_EQ(word(o, 0x1B44 + 5 * 70), 0x0100 + 70);
    EXPECT_EQ(word(o, wram::FadeState), 0x0102);
    EXPECT_EQ(word(o, wram::FadeRequestedLevel), 0x0000);
    expect_every_yield_resumes(lbl::FX_ScriptedPaletteFlashSequencer, Entry{});

    // Frame 1: the sound index is $E0; another song playing: no sound.
    schedules(-1);
    rom(kSoundSchedule + 0xE0, {1});
    wram_word(wram::FrameCounter, 0x0001);
    wram_word(wram::FadeState, 0x0004);
    wram_word(wram::FadeRequestedLevel, 0x0004); // the script goes on
    Outcome s = run_differential(lbl::FX_ScriptedPaletteFlashSequencer, Entry{});
    EXPECT_EQ(call_names(s).size(), 2u);
    EXPECT_EQ(word(s, wram::FadeState), 0x0004);
    wram_word(wram::CurrentSongNumber, 0x0010);
    EXPECT_EQ(call_names(run_differential(lbl::FX_ScriptedPaletteFlashSequencer, Entry{})).size(), 2u);
    wram_word(wram::CurrentSongNumber, 0x0011);
    EXPECT_TRUE(run_differential(lbl::FX_ScriptedPaletteFlashSequencer, Entry{}).calls.empty());
    wram_word(wram::FrameCounter, 0x0002); // even: no sound check
    wram_word(wram::CurrentSongNumber, 0);
    EXPECT_TRUE(run_differential(lbl::FX_ScriptedPaletteFlashSequencer, Entry{}).calls.empty());

    // FrameCounter $0100: flash index 0, restore index $FF, whose word reads
    // the first byte of the next routine ($81:927E), never zero.
    schedules(-1);
    wram_word(wram::FrameCounter, 0x0100);
    EXPECT_EQ(call_names(run_differential(lbl::FX_ScriptedPaletteFlashSequencer, Entry{})),
              std::vector<std::string>{"CODE_81CF9F"});
}

class FlashLoaderTest : public FlashSequencerTest {
protected:
    void SetUp() override {
        FlashSequencerTest::SetUp();
        rom_word(kLevelPalette, 0x7FFF);
        for (int b = 25; b <= 31; ++b) rom_word(kLevelPalette + 2u * static_cast<uint32_t>(b - 24), static_cast<uint16_t>(b << 10));
        rom_word(kLevelPalette + 16, 0x7C00);
        rom_word(kLevelPalette + 18, 0x83E0); // green, bit 15 set
        rom_word(0xB996E9 + 5 * 71, 0x001F); // entry 311: red 31
        rom_word(0xB998ED + 5 * 29, 0x7FFF); // entry 371
        rom_word(0xB995CA, 0x1234);
        rom_word(0xB99658, 0x4321);
        entry_in(112, 0xAAAA, 0xBBBB, 0xCCCC);
        entry_in(239, 0xAAAA, 0xBBBB, 0xCCCC);
        wram_word(wram::FadeChannelTargets + 6 * 200, 0xDDDD);
        // The 14 bytes before the fade core that no listing holds, which the
        // brighter loader runs on through in the interpreter: in place of the
        // cartridge's own, INC $1F80 (DB is $80 again after the PLB at
        // $80:AEE9) and 11 NOPs up to the core, so that a loader that skips
        // them leaves the word as it was.
        rom(0x80AEEA, {0xEE, static_cast<uint8_t>(kGapWord), static_cast<uint8_t>(kGapWord >> 8)});
        for (uint32_t a = 0x80AEED; a <= 0x80AEF7; ++a) rom(a, {0xEA});
        wram_word(kGapWord, 0x4567);
    }
    Outcome load(const KitLabel& loader) {
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        return run_translated(loader, e);
    }
};

TEST_F(FlashLoaderTest, TargetRulesOfBothLoaders) {
    Outcome b = load(lbl::CODE_80ADA2);
    EXPECT_EQ(value(b, 0, 0), 0x1F00);
    EXPECT_EQ(value(b, 0, 2), 0x7C00);
    EXPECT_EQ(target(b, 0, 0), 0x1740);
    EXPECT_EQ(target(b, 0, 1), 0x0260);
    EXPECT_EQ(target(b, 0, 2), 0x1800);
    const uint16_t blues[] = {31, 0, 1, 3, 4, 5, 6}; // blue 25-31: floor(5b / 4), less 32 from 26 on
    for (int i = 0; i < 7; ++i) EXPECT_EQ(target(b, 1 + i, 2), blues[i] << 10) << i;
    EXPECT_EQ(target(b, 9, 1), 0x0260);
    EXPECT_EQ(value(b, 9, 1), 0x03E0);
    EXPECT_EQ(target(b, 311, 0), 0x3E00);
    EXPECT_EQ(value(b, 311, 0), 0x1F00);
    EXPECT_EQ(target(b, 371, 2), 0x3C00);
    EXPECT_EQ(target(b, 240, 0), 0x1400);
    EXPECT_EQ(target(b, 240, 1), 0x0220);
    EXPECT_EQ(value(b, 112, 0), 0xAAAA);
    EXPECT_EQ(value(b, 239, 2), 0xCCCC);
    EXPECT_EQ(target(b, 200, 0), 0xDDDD);
    EXPECT_EQ(word(b, 0x4C), 0x05A0);
    EXPECT_EQ(word(b, wram::FlashRequestedPosition), 32);
    EXPECT_EQ(word(b, wram::FlashCurrentPosition), 32);
    EXPECT_EQ(word(b, kGapWord), 0x4568) << "the bytes before the fade core ran";
    EXPECT_EQ(b.cpu.db, 0x80);

    Outcome d = load(lbl::CODE_80AC8B);
    EXPECT_EQ(target(d, 0, 0), 0x1360);
    EXPECT_EQ(target(d, 0, 1), 0x0260);
    EXPECT_EQ(target(d, 0, 2), 0x4C00);
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(target(d, 8, ch), 0) << ch;                          // pure blue
    EXPECT_EQ(target(d, 9, 1), 0x0260);
    EXPECT_EQ(target(d, 9, 2), 0x4C00);                                                         // pure green
    EXPECT_EQ(target(d, 311, 0), 0);
    EXPECT_EQ(target(d, 371, 2), 0);
    EXPECT_EQ(value(d, 371, 2), 0x7C00);
    EXPECT_EQ(target(d, 240, 0), 0x0100);
    EXPECT_EQ(target(d, 240, 2), 0x4000);
    EXPECT_EQ(value(d, 112, 1), 0xBBBB);
    EXPECT_EQ(word(d, 0x4C), 0x05A0);
    EXPECT_EQ(word(d, kGapWord), 0x4567) << "the darker loader's own bytes meet the fade core";
    EXPECT_EQ(d.cpu.db, 0x80);
    // Both loaders are listings (the brighter one partial, its last bytes
    // before the fade core run in the interpreter): the interpreter on their
    // bytes agrees, and forced yields resume.
    Entry e;
    e.jsl = true;
    e.db = 0x7E;
    for (const KitLabel* l : {&lbl::CODE_80AC8B, &lbl::CODE_80ADA2}) {
        SCOPED_TRACE(l->name);
        const Outcome o = run_differential(*l, e);
        std::vector<uint64_t> deadlines;
        for (uint64_t i = 1; i <= 12; ++i) deadlines.push_back(o.cpu.master_clock * i / 13);
        const auto at = expect_yields_resume_at(*l, e, deadlines);
        EXPECT_GT(std::set<uint32_t>(at.begin(), at.end()).size(), 3u) << "stops in the passes and the fade core";
        // No stretch between two yield points is longer than a frame: each of
        // deadlines an eighth of a frame apart stops the run at the first
        // point at or after it, so the stretch holding it is at most the
        // clocks to that stop plus the step.
        constexpr uint64_t kFrame = 357368, kStep = kFrame / 8;
        const uint64_t end = o.cpu.master_clock, start = end - o.clocks;
        uint64_t seen = 0;
        for (uint64_t dl = start + kStep; dl < end; dl += kStep) {
            const Outcome y = run_translated(*l, e, dl);
            seen = std::max(seen, (y.wai_stop ? end : y.cpu.master_clock) - dl);
        }
        std::printf("[loader] %s: run %llu clocks, a deadline's stop at most %llu after it (step %llu)\n", l->name,
                    static_cast<unsigned long long>(o.clocks), static_cast<unsigned long long>(seen),
                    static_cast<unsigned long long>(kStep));
        EXPECT_LE(seen + kStep, kFrame);
    }
}

// A flash level's start (the display set-up CODE_B985F0): the loader, the
// flash start's 256 sequencer steps, the colours and the flash step. The
// references the start takes are dropped once, on the fade's last step.
TEST_F(FlashLoaderTest, FlashLevelStartRunsTheWholeFade) {
    wram_word(wram::sprite_slots::PaletteIds + 2 * 1, 0xC000);
    wram_word(wram::sprite_slots::PaletteCounts + 2 * 1, 1);
    wram_word(wram::sprite_slots::PaletteIds + 2 * 3, 0xC100);
    wram_word(wram::sprite_slots::PaletteCounts + 2 * 3, 2);
    wram_word(wram::FrameCounter, 0x1234);
    Outcome o = load(lbl::CODE_80ADA2);

    Entry start = routine_test::continuing(o);
    start.jsl = true;
    Outcome s = run_translated(lbl::CODE_80AF2F, start);
    EXPECT_EQ(word(s, wram::FrameCounter), 0);
    EXPECT_EQ(word(s, wram::FadeState), 0x0002);
    EXPECT_EQ(word(s, wram::FadeRequestedLevel), 0x0002);
    EXPECT_EQ(word(s, wram::FlashCurrentPosition), 0);
    EXPECT_EQ(word(s, wram::FlashRequestedPosition), 0);
    EXPECT_EQ(word(s, wram::sprite_slots::PaletteCounts + 2 * 1), 1);
    EXPECT_EQ(word(s, wram::sprite_slots::PaletteCounts + 2 * 3), 2);
    EXPECT_EQ(word(s, wram::sprite_slots::PaletteIds + 2 * 3), 0xC100);
    int drops = 0;
    for (const std::string& n : call_names(s)) drops += n == "CODE_B6B0D0";
    EXPECT_EQ(drops, 1);
    for (int n : {0, 9, 100, 240, 311, 371})
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(value(s, n, ch), target(s, n, ch)) << n << " " << ch; // plain words: exact
    EXPECT_EQ(colour(s, 1), rebuilt(s, 1));
    EXPECT_EQ(colour(s, 239), rebuilt(s, 239));
    EXPECT_EQ(s.cpu.db, 0x80);

    Entry rest = routine_test::continuing(s);
    rest.jsl = true;
    Outcome c = run_differential(lbl::CODE_81CF9F, rest);
    Entry step = routine_test::continuing(c);
    step.jsl = true;
    Outcome f = run_differential(lbl::CODE_81CFDF, step);
    EXPECT_EQ(word(f, wram::FlashCurrentPosition), 0);
    EXPECT_EQ(word(f, wram::FlashRequestedPosition), 0);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(word(f, 0x1B44 + 5 * 71), rebuilt(f, 311));
    EXPECT_EQ(word(f, 0x1DE5), rebuilt(f, 371));
    EXPECT_EQ(word(f, 0x1DE5), 0x3FFE); // red 31 * 2 shows as 30, green 31, blue 15
}

// Under the scheduler the flash start hands a frame back at every frame
// deadline of its 256 sequencer steps (about 30 frames of console time),
// where one uninterrupted step would keep the frame loop from presenting,
// pumping audio and reading input for all of them; resumed in the
// interpreter at each, the run ends in the uninterrupted run's state.
TEST_F(FlashLoaderTest, FlashStartGivesAFrameBackAtEveryDeadline) {
    wram_word(wram::sprite_slots::PaletteIds + 2 * 1, 0xC000);
    wram_word(wram::sprite_slots::PaletteCounts + 2 * 1, 1);
    wram_word(wram::FrameCounter, 0x1234);
    Outcome o = load(lbl::CODE_80ADA2);
    Entry start = routine_test::continuing(o);
    start.jsl = true;
    const Outcome whole = run_translated(lbl::CODE_80AF2F, start);
    constexpr uint64_t kFrame = 1364 * 262; // master clocks of one frame
    std::vector<uint64_t> deadlines;
    for (uint64_t d = kFrame; d < whole.clocks; d += kFrame) deadlines.push_back(d); // the run's own frames
    EXPECT_GE(deadlines.size(), 28u);
    EXPECT_LE(deadlines.size(), 32u);
    const auto stops = expect_yields_resume_at(lbl::CODE_80AF2F, start, deadlines);
    EXPECT_EQ(stops.size(), deadlines.size()) << "every deadline stops the run";
}

// The flash start entered as the frame loop runs game code: a frame entry
// per console frame, each with its deadline at the frame's end, resumed where
// the last one stopped. The start and its 256 sequencer steps take 10,893,882
// master clocks, 30.48 frames of 357,368: the first 30 frame entries return
// with the routine stopped in its loop (in the sequencer step a pass calls or
// the colour steps that one calls), the 31st with its RTL reached, and the
// registers, flags, WRAM, VRAM, I/O writes and calls at the end are the
// uninterrupted run's. (The end's master clock is later: resumed code is
// interpreted, which charges WRAM accesses at their slow speed.)
TEST_F(FlashLoaderTest, FlashStartRunsOverThirtyFramesOfTheFrameLoop) {
    wram_word(wram::sprite_slots::PaletteIds + 2 * 1, 0xC000);
    wram_word(wram::sprite_slots::PaletteCounts + 2 * 1, 1);
    wram_word(wram::FrameCounter, 0x1234);
    Outcome o = load(lbl::CODE_80ADA2);
    Entry start = routine_test::continuing(o);
    start.jsl = true;
    const Outcome whole = run_translated(lbl::CODE_80AF2F, start);
    ASSERT_EQ(whole.clocks, 10893882u);

    const routine_test::FrameRun run = run_scheduled_frames(lbl::CODE_80AF2F, start, kClocksPerFrame, 40);
    EXPECT_TRUE(run.returned);
    EXPECT_EQ(run.frames, 31);
    EXPECT_EQ(run.stops.size(), 30u);
    expect_same_state(whole, run.outcome, "CODE_80AF2F over the frame loop");
    EXPECT_EQ(word(run.outcome, wram::FadeState), 0x0002);
}

TEST_F(FlashSequencerTest, PerFramePaletteWorkQueuesTheSpriteRows) {
    wram_word(wram::SceneMode, 1); // the sequencer step does nothing
    struct Case {
        uint16_t pending, state;
        bool queued;
    };
    for (Case c : {Case{0, 0x0002, false}, Case{1, 0x0004, false}, Case{1, 0x0007, false},
                   Case{0x8000, 0x0002, true}, Case{3, 0x0000, true}}) {
        SCOPED_TRACE(testing::Message() << c.pending << " " << c.state);
        wram_word(wram::ColourBufferPending, c.pending);
        wram_word(wram::FadeState, c.state);
        Entry e;
        e.db = 0x7E;
        Outcome o = run_differential(lbl::CODE_80AFBA, e);
        EXPECT_EQ(call_names(o), c.queued ? std::vector<std::string>{"CODE_B6B092"} : std::vector<std::string>{});
        EXPECT_EQ(word(o, wram::ColourBufferPending), c.pending);
        EXPECT_EQ(o.cpu.db, 0x80);
    }
    expect_every_yield_resumes(lbl::CODE_80AFBA, Entry{});
}

} // namespace

namespace {

// Both flash starts: one reference round, 256 sequencer steps seeing
// FrameCounter 0 to 255, then FrameCounter 0 and the start's mode.
TEST_F(FlashSequencerTest, FlashStartsRunTheSequencerForEveryFrameOfThePeriod) {
    std::vector<uint16_t> seen;
    stub(lbl::FX_ScriptedPaletteFlashSequencer, StubReturn::kRts, [&seen](RecompCpu* cpu) {
        seen.push_back(static_cast<uint16_t>(cpu->wram[wram::FrameCounter] | cpu->wram[wram::FrameCounter + 1] << 8));
    });
    struct Case {
        const KitLabel& start;
        uint16_t mode;
    };
    for (const Case& c : {Case{lbl::CODE_80AF2F, 0x0002}, Case{lbl::CODE_80AF53, 0x0007}}) {
        SCOPED_TRACE(c.start.name);
        seen.clear();
        wram_word(wram::FrameCounter, 0x1234);
        wram_word(wram::FadeState, 0x0001);
        wram_word(wram::FadeRequestedLevel, 0x0001);
        wram_word(wram::FlashRequestedPosition, 0x0020);
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        Outcome o = run_translated(c.start, e);
        ASSERT_EQ(seen.size(), 256u);
        for (uint16_t f = 0; f < 256; ++f) EXPECT_EQ(seen[f], f);
        EXPECT_EQ(word(o, wram::FrameCounter), 0);
        EXPECT_EQ(word(o, wram::FadeState), c.mode);
        EXPECT_EQ(word(o, wram::FadeRequestedLevel), c.mode);
        EXPECT_EQ(word(o, wram::FlashRequestedPosition), 0);
        EXPECT_EQ(call_names(o).front(), "CODE_B6B0E8");
        EXPECT_EQ(call_names(o).size(), 257u);
    }
}

// Each pass of the flash start's loop is a block of its own: the walk stops
// at the call and after it in every one of the 256 passes (the effect body
// held the barrier over all of them), and every stop resumes in the
// interpreter to the uninterrupted run's state.
TEST_F(FlashSequencerTest, FlashStartYieldsAtEveryPassOfItsLoop) {
    stub(lbl::FX_ScriptedPaletteFlashSequencer, StubReturn::kRts);
    Entry e;
    e.jsl = true;
    e.db = 0x7E;
    int calls = 0, returns = 0;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_80AF2F, e)) {
        calls += p.block == 0x80AF3B;
        returns += p.block == 0x80AF3E;
    }
    EXPECT_EQ(calls, 256);
    EXPECT_EQ(returns, 256);
    expect_every_yield_resumes(lbl::CODE_80AF2F, e);
}

} // namespace
