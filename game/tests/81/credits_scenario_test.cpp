// The credits sequencer over frames, with the callees outside it stubbed
// (spawn entries, palette allocator and release, slot release, the shared
// state routine, the restart): each frame runs the main routine of every
// occupied slot through far entry CODE_81D307, as the sprite pass does,
// then the frame routine's caption update (CODE_81D30C) or the other
// screen's text roll (CODE_81D311).
#include "credits_fixture.h"
#include "wram/credits.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace credits_test;

constexpr uint16_t kController = 0x0010;

class CreditsScenarioTest : public CreditsTest {
protected:
    void SetUp() override {
        CreditsTest::SetUp();
        const uint16_t services[] = {0xD323, 0xD441, 0xD373, 0xEEA1};
        for (int i = 0; i < 4; ++i) rom_word(0x81D31B + 2 * i, services[i]);
        const uint16_t states[] = {0xD471, 0xD4CE, 0xD5AD, 0xD5EA, 0xD605, 0xD623, 0xD63C, 0xD657, 0xD665,
                                   0xD692, 0xD6C7, 0xD6EC, 0xD6FB, 0xD70A, 0xD719, 0xD728, 0xD810};
        for (int s = 0; s < 17; ++s) rom_word(0x81D44F + 2 * s, states[s]);
        const uint16_t sub15[] = {0xD73A, 0xD76E, 0xD796, 0xD7BA, 0xD7F6};
        for (int i = 0; i < 5; ++i) rom_word(0x81D730 + 2 * i, sub15[i]);
        rom_word(0x81D818, 0xD81C);
        rom_word(0x81D81A, 0xD84A);
        const uint16_t handlers[] = {0xD94F, 0xD95A, 0xD977, 0xD981, 0xD992, 0xD9A3, 0xD9B4, 0xD9C5, 0xD9D5};
        for (int i = 0; i < 9; ++i) rom_word(0x81D9E6 + 2 * i, handlers[i]);
        // Every object's script: frame 1 for 10 ticks, frame 2 for 10, again.
        rom(0x81E300, {0x0A, 0x01, 0x00, 0x0A, 0x02, 0x00, 0x80});

        // A spawn gives the next free slot of a small pool, a type word and
        // its VRAM blocks (one, or three from CODE_B58041).
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) { spawn(cpu, 1); });
        stub(lbl::CODE_B58041, StubReturn::kRtl, [this](RecompCpu* cpu) { spawn(cpu, 3); });
        stub(lbl::CODE_BDF1F0, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x0600; });
        stub(lbl::CODE_BDF2D6, StubReturn::kRtl);
        stub_release();
        // The shared state routine moves the object by its x velocity.
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t slot = static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8);
            auto at = [&](uint16_t f) { return static_cast<uint16_t>(cpu->wram[f + slot] | cpu->wram[f + slot + 1] << 8); };
            const uint16_t x = static_cast<uint16_t>(at(wram::SpriteXPos) + (static_cast<int16_t>(at(wram::SpriteXSpeed)) >> 8));
            cpu->wram[wram::SpriteXPos + slot] = static_cast<uint8_t>(x);
            cpu->wram[wram::SpriteXPos + slot + 1] = static_cast<uint8_t>(x >> 8);
            cpu->x = slot;
        });
        stub(lbl::CODE_B89618, StubReturn::kRtl);
        clock_cap(0); // frames are counted by the scenario itself
        wram_word(wram::OamWritePointer, 0x0200);
    }
    void spawn(RecompCpu* cpu, int blocks) {
        uint16_t slot = 0;
        for (uint16_t s = 0x12; s <= 0x1C; s += 2)
            if ((cpu->wram[wram::SpriteType + s] | cpu->wram[wram::SpriteType + s + 1]) == 0) {
                slot = s;
                break;
            }
        cpu->wram[0x86] = static_cast<uint8_t>(slot);
        cpu->wram[0x87] = 0;
        cpu->wram[wram::SpriteType + slot] = 0x77;
        const int first = next_block_;
        next_block_ += blocks;
        for (int k = first; k < first + blocks; ++k) {
            cpu->wram[kBlocks + 2 * k] = static_cast<uint8_t>(slot);
            cpu->wram[kBlocks + 2 * k + 1] = 0;
        }
        const uint16_t attr = static_cast<uint16_t>(32 * first);
        cpu->wram[wram::SpriteAttributes + slot] = static_cast<uint8_t>(attr);
        cpu->wram[wram::SpriteAttributes + slot + 1] = static_cast<uint8_t>(attr >> 8);
        cpu->db = 0xB5;
        cpu->a = 0;
        cpu->flag_c = 0;
    }
    static Entry far_call(const Outcome* previous) {
        Entry e = previous ? routine_test::continuing(*previous) : Entry{};
        e.jsl = true;
        e.d = 0;
        e.db = 0x80;
        return e;
    }
    // One frame of the credits screen: every occupied slot's main routine,
    // then the caption update (or, with `other_screen`, the text roll).
    void frame(bool other_screen = false) {
        std::vector<uint16_t> slots;
        if (!started_) slots.push_back(kController); // the fixture's one occupied slot
        for (uint16_t s = 0x10; s <= 0x1C && started_; s += 2)
            if (word(o_, wram::SpriteType + s) != 0) slots.push_back(s);
        if (!other_screen)
            for (uint16_t s : slots) {
                if (started_) { // the fixture starts with the controller's
                    o_.wram[wram::CurrentSpriteSlot] = static_cast<uint8_t>(s);
                    o_.wram[wram::CurrentSpriteSlot + 1] = 0;
                }
                step(lbl::CODE_81D307);
            }
        if (started_) { // the OAM pass's reset (the fixture starts with it)
            o_.wram[wram::OamWritePointer] = 0x00;
            o_.wram[wram::OamWritePointer + 1] = 0x02;
        }
        step(other_screen ? lbl::CODE_81D311 : lbl::CODE_81D30C);
        drawn_ = word(o_, wram::OamWritePointer) - 0x0200;
        const uint16_t fc = static_cast<uint16_t>(word(o_, wram::FrameCounter) + 1);
        o_.wram[wram::FrameCounter] = static_cast<uint8_t>(fc);
        o_.wram[wram::FrameCounter + 1] = static_cast<uint8_t>(fc >> 8);
        ++frames_;
    }
    void step(const KitLabel& entry) {
        Outcome next = run_translated(entry, far_call(started_ ? &o_ : nullptr));
        started_ = true;
        for (const auto& n : call_names(next)) calls_[n]++;
        o_ = std::move(next);
    }
    uint16_t w(uint32_t a) const { return word(o_, a); }
    uint16_t state() const { return word(o_, wram::SpriteState + kController); }

    Outcome o_;
    bool started_ = false;
    int next_block_ = 4;
    int frames_ = 0;
    int drawn_ = 0;
    std::map<std::string, int> calls_;
};

TEST_F(CreditsScenarioTest, CreditsScreenFromSetUpToRestart) {
    // The spawn list: a state-4 object that leaves at once, the state-9
    // object with the caption, a state-7 object, then the end record.
    const std::vector<uint16_t> list = {
        0,      4, 0x001C, 0, 0xFC00, 0x0011, 0x849C, 0xE300, 0,      // x $E4, leaving
        1,      9, 0x0020, 0, 0x0400, 0x0022, 0x849C, 0xE300, 0xE100, // x $E8, the caption
        0,      7, 0x0168, 0, 0x0400, 0x0033, 0x849C, 0xE300, 0,      // x $230, leaving
        0x8000, 0x0070};
    for (size_t i = 0; i < list.size(); ++i) rom_word(0x81D9FA + 2 * static_cast<uint32_t>(i), list[i]);
    rom_word(0x81E100, 0xE200);
    rom(0x81E200, {0x41, 0xC2});
    // The closing text: two lines of 443 characters up to $81:F3E7.
    std::vector<uint8_t> text(886, 0x41);
    text[442] = 0xC1;
    text[885] = 0xC1;
    rom(0x81F071, text);
    rom(0x81F3E7, {0xFF}); // what follows the text is no $00 (a blank line)
    std::vector<uint8_t> font(1536, 0x5A);
    rom(0xE9D6DC, font);
    io_init(0x2115, 0x80);
    wram_word(wram::SpriteType + kController, 0x0077);
    for (int k = 0; k < 16; ++k) wram_word(kBlocks + 2 * k, 0x00AA);

    // Set-up: the font, blocks 13 to 15 reserved, the caption off.
    step(lbl::CODE_81D302);
    EXPECT_EQ(o_.vram[0x1A00], 0x5A5A);
    EXPECT_EQ(w(0x1A8D), 0xFFFF);

    // State 0, then the spawn list one record per due frame.
    frame();
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(w(wram::CaptionAttribute), 0x0007);
    EXPECT_EQ(w(wram::CaptionColourIndex), 0x00B1);
    EXPECT_EQ(w(0x1A6F), 0);
    EXPECT_EQ(w(0x1A89), 0xFFFE);
    EXPECT_EQ(w(wram::SpriteState + 2), 12);
    int max_level = 0, caption_frames = 0;
    bool faded_out = false;
    while (state() == 1 && frames_ < 20) frame();
    EXPECT_EQ(state(), 2);
    EXPECT_EQ(calls_["CODE_B5804C"], 2);
    EXPECT_EQ(calls_["CODE_B58041"], 1);
    EXPECT_EQ(w(wram::CaptionLine), 0xE200);
    EXPECT_EQ(calls_["CODE_BDF488"], 1); // the state-4 object left at x < $E0

    // The objects steer the caption: state 9 fades it in, state 10 in and out.
    while (state() == 2 && frames_ < 400) {
        frame();
        const int level = w(wram::CaptionLevel);
        if (level > max_level) max_level = level;
        if (level && w(wram::CaptionLine) == 0xE200) {
            ++caption_frames;
            EXPECT_EQ(drawn_, 8) << "frame " << frames_;
            EXPECT_EQ(w(wram::CaptionColours), level | level << 5 | level << 10);
        }
        if (max_level == 31 && level == 0) faded_out = true;
    }
    EXPECT_EQ(max_level, 31);
    EXPECT_TRUE(faded_out);
    EXPECT_GT(caption_frames, 40);
    EXPECT_EQ(calls_["CODE_BDF488"], 3); // every object removed
    EXPECT_EQ(calls_["CODE_BDF2D6"], 3);
    for (int k = 0; k < 13; ++k) EXPECT_EQ(w(kBlocks + 2 * k), 0) << k;

    // State 2 has started the closing roll at full brightness.
    EXPECT_EQ(state(), 3);
    EXPECT_EQ(w(wram::CaptionLine), 0xF071);
    while (w(wram::CaptionLine) != 0 && frames_ < 1200) {
        frame();
        EXPECT_EQ(calls_["CODE_B89618"], 0);
    }
    EXPECT_EQ(w(wram::CaptionLine), 0);
    EXPECT_EQ(w(wram::TextRollLine), 0xF3E7);
    o_.wram[wram::EntranceNumber] = 0x12;
    o_.wram[wram::ReturnEntranceNumber] = 0x34;
    o_.wram[0x0565] = 0x56;
    frame();
    EXPECT_EQ(calls_["CODE_B89618"], 1);
    EXPECT_EQ(w(wram::EntranceNumber), 0);
    EXPECT_EQ(w(wram::ReturnEntranceNumber), 0);
    EXPECT_EQ(w(0x0563), 0x0016);
    EXPECT_EQ(w(0x0565), 0);
}

TEST_F(CreditsScenarioTest, WalkingPairExchangesDisplayWordsAndLeaves) {
    // A state-15 object walking right from x $180 and a state-16 object
    // walking left from x $200; the end record keeps the controller waiting.
    const std::vector<uint16_t> list = {
        0,      15, 0x00B8, 0, 0x0400, 0x0100, 0x849C, 0xE1BC, 0, //
        0,      16, 0x0138, 0, 0xFC00, 0x00D8, 0x849C, 0xE1BC, 0, //
        0x8000, 0x0400};
    for (size_t i = 0; i < list.size(); ++i) rom_word(0x81D9FA + 2 * static_cast<uint32_t>(i), list[i]);
    // The scripts the sub-states start turn the objects with the flip toggle
    // (a long call, whose return the cartridge code at $81:D911 continues,
    // here a stand-in that goes on stepping) and set their speed through
    // the script switches.
    rom(0x81D911, {0xA6, 0x82, 0xA4, 0x8A, 0x4C, 0xF9, 0xD8}); // LDX $82; LDY $8A; JMP $D8F9
    rom(0x81E1BC, {0x0A, 0x01, 0x00, 0x80});
    rom(0x81E834, {0x81, 0x8A, 0xEE, 0x81, 0x83, 0x89, 0xE8}); // flip; speed by facing
    rom(0x81E89F, {0x83, 0xAF, 0xEA});                         // speed $FE00
    rom(0x81EC54, {0x83, 0x89, 0xE8});                         // speed by facing
    rom(0x81EABD, {0x81, 0x8A, 0xEE, 0x81, 0x83, 0x89, 0xE8}); // flip; speed by facing
    wram_word(wram::SpriteType + kController, 0x0077);
    wram_word(wram::SpriteState + kController, 1);
    wram_word(kRecordPointer + kController, 0xD9FA);
    frame();
    frame();
    ASSERT_EQ(calls_["CODE_B5804C"], 2);
    const uint16_t walker15 = 0x12, walker16 = 0x14;
    ASSERT_EQ(w(wram::SpriteState + walker15), 15);
    ASSERT_EQ(w(wram::SpriteState + walker16), 16);
    uint16_t sub15 = 0, sub16 = 0;
    while ((w(wram::SpriteType + walker15) || w(wram::SpriteType + walker16)) && frames_ < 400) {
        frame();
        if (w(wram::SpriteType + walker15)) sub15 = std::max(sub15, w(kSubState + walker15));
        if (w(wram::SpriteType + walker16)) sub16 = std::max(sub16, w(kSubState + walker16));
    }
    EXPECT_LT(frames_, 400);
    EXPECT_EQ(sub15, 4);
    EXPECT_EQ(sub16, 1);
    EXPECT_EQ(w(wram::CreditsWalkerSlot15), walker15);
    EXPECT_EQ(w(wram::CreditsWalkerSlot16), walker16);
    EXPECT_EQ(w(kDisplayWord + walker15), 0x00D8); // exchanged on sub-state 3's arrival
    EXPECT_EQ(w(kDisplayWord + walker16), 0x0100);
    EXPECT_EQ(calls_["CODE_BDF488"], 2);
    EXPECT_EQ(calls_["CODE_BDF2D6"], 2);
    EXPECT_EQ(w(kBlocks + 8), 0);  // block 4
    EXPECT_EQ(w(kBlocks + 10), 0); // block 5
    EXPECT_EQ(state(), 2);
}

TEST_F(CreditsScenarioTest, MinigameRollFromRequestToEnd) {
    std::vector<uint8_t> text(146, 0x42);
    text[71] = 0xC2;
    text[145] = 0xC3;
    rom(0x81EFDE, text);
    rom(0x81F070, {0xFF}); // what follows the text is no $00 (a blank line)
    wram_word(wram::CaptionLine, 1); // the minigame's request
    frame(true);
    EXPECT_EQ(w(wram::CaptionLine), 2);
    EXPECT_GT(drawn_, 0);
    int frames_drawn = 1;
    while (w(wram::CaptionLine) != 0 && frames_ < 1000) {
        frame(true);
        if (drawn_ > 0) ++frames_drawn;
    }
    EXPECT_EQ(w(wram::CaptionLine), 0);
    EXPECT_EQ(w(wram::TextRollLine), 0xF070);
    EXPECT_GT(frames_drawn, 400);
    // Idle afterwards: nothing drawn.
    frame(true);
    EXPECT_EQ(drawn_, 0);
    EXPECT_EQ(w(wram::CaptionLine), 0);
}

} // namespace
