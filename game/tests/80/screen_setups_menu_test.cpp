// Screen set-ups: the player-mode menu (its set-up and its frame routine) and
// the game-over screen set-up, over a fixture cartridge whose picture sources
// hold recognisable bytes.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kNewPress = wram::JoypadState + 4; // pad 1's new presses
// This word goes up by one in a frame without a new press. At 1200 it starts the fade-out, and
// once the screen is dark its value decides which exit the menu takes.
constexpr uint16_t kIdleFrames = 0x056D;

// Reads a little-endian word from the live CPU's memory. The stubs need it because they run in the
// middle of a routine, before there is an Outcome to pass to word().
uint16_t wram16(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void put16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}
// True if the write occurred at least once, at any position. It proves neither order nor that the
// value was the register's last one; tests that need the order compare the whole io vector.
bool wrote(const Outcome& o, IoWrite w) { return std::find(o.io.begin(), o.io.end(), w) != o.io.end(); }

// ---- The menu's frame routine ---------------------------------------------------

class ModeMenuFrameTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80E094, lbl::CODE_80E165, lbl::CODE_80C955, lbl::CODE_80AF77});
        rom(0x80E08B, {0x10, 0x20, 0x30}); // BG2VOFS per mode
        rom(0x80E08E, {0xA1, 0xA2, 0xA3}); // channel 1's table, high byte
        rom(0x80E091, {0xB1, 0xB2, 0xB3}); // and low byte
        rom(0x80E163, {0x80, 0xFD});       // after the WAI: BRA back to it (not listed)
        // The pad reader: the new presses scripted for the frame (FrameCounter
        // is already incremented when it runs).
        stub(lbl::CODE_80C157, StubReturn::kRts, [this](RecompCpu* cpu) {
            // The stub must store 0 when nothing is scripted for the frame. Otherwise the word
            // would keep its old value and one press would count again in later frames.
            auto it = presses.find(wram16(cpu, wram::FrameCounter));
            put16(cpu, kNewPress, it == presses.end() ? 0 : it->second);
        });
        stub(lbl::CODE_8083B1, StubReturn::kRts, [](RecompCpu* cpu) {
            put16(cpu, wram::EntranceNumber, 235);
            put16(cpu, wram::ReturnEntranceNumber, 236);
        });
        stub(lbl::CODE_B99036, StubReturn::kRtl);
        stub(lbl::CODE_80C9B4, StubReturn::kRts);
        stub(lbl::CODE_80E225, StubReturn::kRts);
        // Low byte: brightness 15. High byte: no fade running. The choice cases below show that
        // the menu takes input only at exactly this value.
        wram_word(wram::InidispShadow, 0x000F); // choosing
        // Deliberately not 0x01FF, so that the stack pointer a frame ends with shows that the
        // routine resets the stack itself.
        entry.s = 0x01E0;
    }
    std::map<uint16_t, uint16_t> presses; // FrameCounter after the increment -> new presses
    Entry entry;
};

TEST_F(ModeMenuFrameTest, TheFrameRegistersFollowTheMode) {
    wram_word(wram::PlayerModeFlag, 1);
    wram_word(wram::InidispShadow, 0x0007);
    wram_word(wram::FrameCounter, 0x0041);
    Outcome o = run_differential(lbl::CODE_80E094, entry);
    EXPECT_TRUE(o.wai_stop);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // The comparison covers order and count, so an extra write fails too. Mode 1 selects the
    // second entry of each fixture table: 0x20 goes to 0x2110, 0xB2 and 0xA2 form the table
    // address 0xA2B2 for channel 1, and 0x420C = 0x02 enables that channel. The scroll registers
    // take two writes each, low byte first. The closing 0x2100 write is the brightness from the
    // shadow.
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x2102, 0x00}, {0x2103, 0x00}, {0x2111, 0x00}, {0x2112, 0x00},
                                          {0x2111, 0x00}, {0x2112, 0x00}, {0x420C, 0x02}, {0x210F, 0x00},
                                          {0x210F, 0x00}, {0x210D, 0x00}, {0x210D, 0x00}, {0x210E, 0xFF},
                                          {0x210E, 0x00}, {0x2110, 0x20}, {0x2110, 0x00}, {0x4312, 0xB2},
                                          {0x4313, 0xA2}, {0x2100, 0x07}}));
    EXPECT_EQ(word(o, wram::FrameCounter), 0x0042);
    EXPECT_EQ(call_names(o), Names{"CODE_80C157"});
    EXPECT_EQ(run_direct(CODE_80E094_M0X0, lbl::CODE_80E094, entry).result, 0) << "the WAI outside the scheduler";
    expect_every_yield_resumes(lbl::CODE_80E094, entry);
}

TEST_F(ModeMenuFrameTest, TheChoiceMovesOnlyOnceTheFadeHasEnded) {
    struct Case {
        uint16_t fade_word, mode, press, mode_after;
        bool fade_out;
    };
    // Up adds one and Down subtracts one, modulo 3. With both pressed in mode 1, Down gives 0 and
    // Up brings it back to 1; in mode 0, Down wraps to 2 and Up wraps to 0. FrameCounter starts at
    // 0 here, so the press is scripted under key 1.
    const Case cases[] = {
        {0x000F, 0, 0x0400, 2, false}, // Down wraps 0 -> 2
        {0x000F, 0, 0x2000, 2, false}, // Select acts as Down
        {0x000F, 2, 0x0800, 0, false}, // Up wraps 2 -> 0
        {0x000F, 1, 0x0400, 0, false},
        {0x000F, 1, 0x0800, 2, false},
        {0x000F, 1, 0x0C00, 1, false}, // Up and Down in one frame
        {0x000F, 0, 0x0C00, 0, false}, // down with its wrap, then up with its wrap
        {0x000F, 1, 0x433F, 1, false}, // Y, L, R, Left, Right and pad bits that are no button
        {0x000F, 1, 0x0080, 1, true},  // A confirms
        {0x000F, 2, 0x8000, 2, true},  // B
        {0x000F, 0, 0x1000, 0, true},  // Start
        {0x000F, 1, 0x0040, 1, true},  // X
        {0x020F, 0, 0x0480, 0, false}, // brightness 15 but the fade not cleared yet: no input
        {0x0205, 0, 0x0480, 0, false}, // fading in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fade_word << " " << c.mode << " " << c.press);
        wram_word(wram::InidispShadow, c.fade_word);
        wram_word(wram::PlayerModeFlag, c.mode);
        presses[1] = c.press;
        Outcome o = run_differential(lbl::CODE_80E094, entry);
        EXPECT_EQ(word(o, wram::PlayerModeFlag), c.mode_after);
        // A started fade-out is compared as a whole word. The negative check looks at the low byte
        // alone, so it also catches 0x82 below a non-zero high byte.
        if (c.fade_out) EXPECT_EQ(word(o, wram::BrightnessFadeControl), 0x0082);
        else EXPECT_NE(o.wram[wram::BrightnessFadeControl], 0x82);
        EXPECT_EQ(word(o, kIdleFrames), c.press ? 0 : 1) << "any new press clears the idle count";
        EXPECT_TRUE(o.wai_stop);
    }
}

TEST_F(ModeMenuFrameTest, TheIdleTimeOutAtExactly1200) {
    struct Case {
        uint16_t idle, fade_word, press, idle_after;
        bool fade_out;
    };
    // The fade-out starts when the count equals 1200, not when it is at or above it. From 1199 the
    // count reaches 1200 and the fade starts; from 1200 it goes on to 1201 and no second start is
    // requested, so a fade already running is left alone.
    const Case cases[] = {
        {1198, 0x000F, 0x0000, 1199, false},
        {1198, 0x000F, 0x0400, 0, false},  // a press below 1200 restarts the count
        {1199, 0x000F, 0x0000, 1200, true},
        {1199, 0x000F, 0x0080, 1200, true}, // the press does not reset it in that frame
        {1199, 0x0203, 0x0000, 1200, true}, // whatever the brightness
        {1200, 0x0203, 0x0000, 1201, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idle);
        wram_word(kIdleFrames, c.idle);
        wram_word(wram::InidispShadow, c.fade_word);
        presses[1] = c.press;
        Outcome o = run_differential(lbl::CODE_80E094, entry);
        EXPECT_EQ(word(o, kIdleFrames), c.idle_after);
        EXPECT_EQ(o.wram[wram::BrightnessFadeControl] == 0x82, c.fade_out);
    }
}

TEST_F(ModeMenuFrameTest, BothExitsOnceTheFadeOutHasEnded) {
    // Brightness 0 with no fade running is the state after a finished fade-out. The idle count
    // then selects the exit: 3 is below the limit and means a confirm, while 1300 means the
    // time-out, as the count keeps rising while the screen fades.
    wram_word(wram::InidispShadow, 0x0000);
    wram_word(wram::PlayerModeFlag, 2);
    // A marker value: the CODE_8083B1 stub replaces it with 235 on the way to the new game, and
    // the time-out path must leave it as it is.
    wram_word(wram::EntranceNumber, 0x0017);
    // The caller's frame lies just above the reset stack, so that the exits'
    // stand-ins return to it.
    entry.tail_jump = true;
    entry.s = 0x0201;
    // A confirm ended the menu: the new game.
    wram_word(kIdleFrames, 3);
    Outcome o = run_differential(lbl::CODE_80E094, entry);
    ASSERT_EQ(call_names(o), (Names{"CODE_80C157", "CODE_8083B1", "CODE_80E225"}));
    // The JSR has pushed two bytes below 0x01FF. The final exit is reached by jumps, which push
    // nothing, so its S below is 0x01FF again.
    EXPECT_EQ(o.calls[1].s, 0x01FD) << "called from the reset stack";
    EXPECT_EQ(o.calls[2].a, 0x0000) << "map screen 0 through CODE_80E165";
    EXPECT_EQ(o.calls[2].s, 0x01FF) << "the jumps hand the frame over";
    EXPECT_EQ(word(o, wram::EntranceNumber), 235);
    EXPECT_EQ(word(o, 0x0527), 1);
    EXPECT_EQ(word(o, wram::PlayerModeFlag), 2);
    expect_every_yield_resumes(lbl::CODE_80E094, entry);
    // The time-out: song 9, then the shared screen initialiser.
    wram_word(kIdleFrames, 1300);
    o = run_differential(lbl::CODE_80E094, entry);
    ASSERT_EQ(call_names(o), (Names{"CODE_80C157", "CODE_B99036", "CODE_80C9B4"}));
    EXPECT_EQ(o.calls[1].a, 0x0009);
    EXPECT_EQ(word(o, wram::EntranceNumber), 0x0017);
    // Bit 7 is the PPU's forced blank; the low four bits hold brightness 15. The PPU state read
    // here is that of the latest run, the time-out.
    EXPECT_EQ(console->ppu->inidisp, 0x8F) << "display off before either exit";
}

// ---- The set-ups ---------------------------------------------------------------------

class ScreenSetUpTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80DE7B, lbl::CODE_80DF7E, lbl::CODE_80C955, lbl::CODE_80C1C9, lbl::CODE_80C1E4,
                      lbl::CODE_80A8AD, lbl::CODE_80A1F4, lbl::DMA_UploadToVRAM_Far,
                      lbl::Palette_DMAUploadFromBankB9, lbl::CODE_B88261});
        stub(lbl::CODE_B99036, StubReturn::kRtl);
        stub(lbl::CODE_80CC94, StubReturn::kRts);
        rom(0x80C1E2, {0x80, 0xFD}); // the idle loop after the screen start's WAI: BRA $C1E1
        // With 0x80 the VRAM address steps by one word after each write to the high data byte,
        // which the word uploads checked below depend on.
        io_init(0x2115, 0x80);
        console_init([](ConsoleState* c) { c->nmi_flag = 0; });
        // Both words start non-zero so that a zero after a set-up proves that the set-up cleared
        // them.
        wram_word(kIdleFrames, 0x1234);
        wram_word(wram::FrameCounter, 0x4321);
    }
    // Marks at the first and last word of a source.
    void mark(uint32_t src, uint32_t bytes, uint16_t first, uint16_t last) {
        rom_word(src, first);
        // The offset wraps inside the bank and never carries into the bank byte. For 0xC468AA with
        // 0x7000 bytes the last word is at 0xC4D8A8.
        rom_word((src & 0xFF0000) | ((src + bytes - 2) & 0xFFFF), last);
    }
    // Checks resumption at a spread of yield points instead of all of them, since the uploads
    // produce many. The first yield in block `must` is added by hand, because the sampling could
    // step over it; a block that never yields makes the final check fail.
    void expect_sampled_yields(const KitLabel& r, const Entry& e, uint32_t must) {
        auto all = yield_points(r, e);
        std::vector<uint64_t> deadlines;
        // The stride keeps the sample at 30 or fewer: 300 yield points give a stride of 11 and 28
        // samples.
        for (size_t i = 0; i < all.size(); i += all.size() / 30 + 1) deadlines.push_back(all[i].deadline);
        for (const routine_test::YieldPoint& p : all)
            if (p.block == must) {
                deadlines.push_back(p.deadline);
                break;
            }
        auto stops = expect_yields_resume_at(r, e, deadlines);
        EXPECT_NE(std::find(stops.begin(), stops.end(), must), stops.end()) << std::hex << must;
    }
    Entry entry;
};

TEST_F(ScreenSetUpTest, TheGameOverScreen) {
    // Sizes are in bytes while VRAM addresses count words. 0x7000 bytes are 0x3800 words, so this
    // picture fills 0x1000 to 0x47FF, and the 0x0700 bytes of the next source fill 0x7C00 to
    // 0x7F7F. Checking both ends catches a wrong start as well as a wrong length.
    mark(0xC468AA, 0x7000, 0x1111, 0x1112);
    mark(0xF87728, 0x0700, 0x2221, 0x2222);
    mark(0xB9B7E3, 0x0200, 0x0333, 0x7334);
    entry.tail_jump = true;
    entry.jsl = true;
    Outcome o = run_differential(lbl::CODE_80DE7B, entry);
    EXPECT_TRUE(o.wai_stop) << "the run ends at the screen starter's wait";
    EXPECT_EQ(call_names(o), Names{"CODE_B99036"});
    EXPECT_EQ(o.calls[0].a, 0x000F) << "song 15";
    // The registers have to agree with the upload targets: 0x210B = 0x01 puts BG1's tiles at word
    // 0x1000, and 0x2107 = 0x7C puts its map at word 0x7C00.
    for (IoWrite w : {IoWrite{0x2105, 0x01}, {0x2106, 0x00}, {0x212C, 0x01}, {0x212D, 0x00}, {0x210B, 0x01},
                      {0x210C, 0x00}, {0x2107, 0x7C}, {0x2108, 0x78}, {0x2103, 0x80}, {0x420D, 0x01}})
        EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
    EXPECT_EQ(o.vram[0x1000], 0x1111);
    EXPECT_EQ(o.vram[0x47FF], 0x1112);
    EXPECT_EQ(o.vram[0x7C00], 0x2221);
    EXPECT_EQ(o.vram[0x7F7F], 0x2222);
    EXPECT_EQ(console->ppu->mem.cgram[0] & 0x7FFF, 0x0333);
    EXPECT_EQ(console->ppu->mem.cgram[255] & 0x7FFF, 0x7334);
    // Brightness 0 with 2 in the high byte: the screen starts dark with the fade-in already
    // requested.
    EXPECT_EQ(word(o, wram::InidispShadow), 0x0200);
    EXPECT_EQ(o.wram[0x051C], 0x00);
    EXPECT_EQ(word(o, wram::FrameCounter), 0);
    EXPECT_EQ(word(o, 0x1C), 0xDEF9) << "the frame routine that follows the set-up";
    expect_sampled_yields(lbl::CODE_80DE7B, entry, 0x80DEBA);
}

TEST_F(ScreenSetUpTest, ThePlayerModeMenuScreen) {
    mark(0xEFB89E, 0x2C20, 0x1001, 0x1002);
    mark(0xC96A77, 0x3400, 0x2001, 0x2002);
    mark(0xEF8DBE, 0x2600, 0x3001, 0x3002);
    // These are tile map words, whose palette number sits in bits 10 to 12. The set-up ORs in
    // 0x1C00: 0xE3FF becomes 0xFFFF, 0x0400 becomes 0x1C00 and 0x0001 becomes 0x1C01, so the other
    // bits must survive.
    mark(0xEFB29E, 0x0600, 0xE3FF, 0x0001); // palette bits forced to 7
    rom_word(0xEFB29E + 2, 0x0400);
    mark(0xEF86BE, 0x0700, 0x4001, 0x4002);
    mark(0xEF7FBE, 0x0700, 0x5001, 0x5002);
    mark(0xB9D463, 0x0200, 0x0111, 0x0222);
    // Dirties both ends of the gap behind each of the three tile maps. The maps stop short of the
    // next 0x400-word boundary, so without a clear the old contents would show as stray tiles.
    for (uint16_t w : {0x7780, 0x77FF, 0x7B00, 0x7BFF, 0x7F80, 0x7FFF}) vram_word(w, 0x9999);
    entry.tail_jump = true;
    Outcome o = run_differential(lbl::CODE_80DF7E, entry);
    EXPECT_TRUE(o.wai_stop);
    EXPECT_EQ(call_names(o), Names{"CODE_80CC94"});
    // BG1 and BG3 are on the main screen and BG2 on the sub screen; 0x2131 = 0x25 adds the sub
    // screen to BG1, BG3 and the backdrop. Channel 1 is aimed at 0x212D, the sub screen's layer
    // switch, with its table at 0xE078 in bank 0. The frame routine later changes the table
    // address to suit the mode and enables the channel.
    for (IoWrite w : {IoWrite{0x2105, 0x01}, {0x2106, 0x00}, {0x212C, 0x05}, {0x212D, 0x02}, {0x210B, 0x04},
                      {0x210C, 0x02}, {0x2107, 0x74}, {0x2108, 0x78}, {0x2109, 0x7C}, {0x210A, 0x00},
                      {0x2130, 0x02}, {0x2131, 0x25}, {0x4310, 0x00}, {0x4311, 0x2D}, {0x4312, 0x78},
                      {0x4313, 0xE0}, {0x4314, 0x00}, {0x4317, 0x00}, {0x2103, 0x80}, {0x420D, 0x01}})
        EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
    EXPECT_FALSE(wrote(o, {0x420C, 0x02})) << "HDMA stays off";
    const std::pair<uint16_t, uint16_t> words[] = {
        {0x0000, 0x1001}, {0x160F, 0x1002}, {0x2000, 0x2001}, {0x39FF, 0x2002}, {0x4000, 0x3001},
        {0x52FF, 0x3002}, {0x7800, 0xFFFF}, {0x7801, 0x1C00}, {0x7AFF, 0x1C01}, {0x7400, 0x4001},
        {0x777F, 0x4002}, {0x7C00, 0x5001}, {0x7F7F, 0x5002}, {0x7780, 0x0000}, {0x77FF, 0x0000},
        {0x7B00, 0x0000}, {0x7BFF, 0x0000}, {0x7F80, 0x0000}, {0x7FFF, 0x0000}};
    for (auto [at, v] : words) EXPECT_EQ(o.vram[at], v) << std::hex << at;
    EXPECT_EQ(console->ppu->mem.cgram[0] & 0x7FFF, 0x0111);
    EXPECT_EQ(console->ppu->mem.cgram[255] & 0x7FFF, 0x0222);
    EXPECT_EQ(word(o, wram::InidispShadow), 0x0200);
    EXPECT_EQ(word(o, kIdleFrames), 0);
    EXPECT_EQ(word(o, wram::FrameCounter), 0);
    // The low 16 bits of CODE_80E094, the frame routine tested above.
    EXPECT_EQ(word(o, 0x1C), 0xE094);
    expect_sampled_yields(lbl::CODE_80DF7E, entry, 0x80DFF7);
}

// ---- Scenario: the menu from its set-up to the new game -----------------------------

TEST_F(ModeMenuFrameTest, FromTheSetUpThroughAChoiceToTheNewGame) {
    rom_listings({lbl::CODE_80DF7E, lbl::CODE_80C1C9, lbl::CODE_80C1E4, lbl::CODE_80A1F4, lbl::DMA_UploadToVRAM_Far,
                  lbl::Palette_DMAUploadFromBankB9, lbl::CODE_B88261});
    stub(lbl::CODE_80CC94, StubReturn::kRts);
    rom(0x80C1E2, {0x80, 0xFD}); // the idle loop after the screen start's WAI
    io_init(0x2115, 0x80);
    console_init([](ConsoleState* c) { c->nmi_flag = 0; });
    wram_word(wram::PlayerModeFlag, 0);
    Entry e;
    e.tail_jump = true;
    Outcome prev = run_translated(lbl::CODE_80DF7E, e);
    ASSERT_TRUE(prev.wai_stop);
    // Frame by frame as the NMI enters the frame routine.
    presses[5] = 0x0400;  // during the fade-in: ignored
    presses[40] = 0x0400; // Down: mode 0 -> 2
    presses[41] = 0x0080; // A: the fade-out
    std::vector<Outcome> frames;
    // The set-up plus at most 199 frames fit, so push_back never reallocates and references into
    // the vector stay valid.
    frames.reserve(200);
    frames.push_back(prev);
    int fade_in_end = -1;
    for (int f = 1; f < 200; ++f) {
        Entry next = routine_test::continuing(frames.back());
        next.s = 0x0201; // the caller's frame just above the reset stack (see above)
        next.m8 = next.x8 = false; // as the NMI code enters the frame routine
        next.db = 0x80;
        frames.push_back(run_translated(lbl::CODE_80E094, next));
        const Outcome& o = frames.back();
        // Records only the first frame that reaches full brightness with the fade cleared, the
        // earliest point at which a press can count.
        if (fade_in_end < 0 && word(o, wram::InidispShadow) == 0x000F) fade_in_end = f;
        if (!call_names(o).empty() && call_names(o).back() == "CODE_80E225") break;
    }
    const Outcome& last = frames.back();
    ASSERT_EQ(call_names(last).back(), "CODE_80E225") << "the menu left";
    EXPECT_GT(frames.size(), 70u) << "after the fade-out";
    EXPECT_GT(fade_in_end, 0);
    EXPECT_LT(fade_in_end, 40) << "the fade-in ends before the choice";
    // This also proves that the press in frame 5 was ignored. Had it counted, the mode would have
    // gone from 0 to 2 there and from 2 to 1 here.
    EXPECT_EQ(word(frames[40], wram::PlayerModeFlag), 2);
    EXPECT_EQ(frames[41].wram[wram::BrightnessFadeControl], 0x82);
    EXPECT_EQ(last.calls.back().a, 0);
    EXPECT_EQ(word(last, wram::EntranceNumber), 235);
    EXPECT_EQ(word(last, wram::PlayerModeFlag), 2);
}

} // namespace
