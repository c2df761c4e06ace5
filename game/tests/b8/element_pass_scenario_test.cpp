// The element pass across its pieces: a level built by CODE_B8B580, then
// frames of the window test CODE_B8B7CF and the OAM output pass CODE_B8B89F
// (walk, drawing body, update body, collection steps and placements) as the
// camera moves; the hero's box over the formation; a frame that fills OAM.
#include "element_array_fixture.h"

#include <string>

namespace {

using namespace element_fixture;
using Names = std::vector<std::string>;

std::vector<uint8_t> bytes_at(const Outcome& o, uint32_t a, size_t n) {
    return std::vector<uint8_t>(o.wram.begin() + a, o.wram.begin() + a + n);
}

class ElementPassScenarioTest : public ElementArrayTest {
protected:
    void SetUp() override {
        ElementArrayTest::SetUp();
        rom_listings({lbl::CODE_B8B7CF, lbl::CODE_B8BC1E, lbl::CODE_B8BC43, lbl::CODE_B8BC68, lbl::CODE_B8BC94});
        for (uint16_t k = 0; k <= 32; k += 2) rom_word(0xB8BCD8 + k, 0xFFFF); // drawing row masks
        for (uint16_t k = 0; k <= 30; k += 2) rom_word(0xB8BCFA + k, 0xFFFF);
        for (uint16_t k = 0; k <= 30; k += 2) rom_word(0xB8BD1A + k, 0xFFFF); // contact row masks
        for (uint16_t k = 0; k <= 30; k += 2) rom_word(0xB8BD3A + k, 0xFFFF);
        for (uint16_t c = 0; c < 32; ++c) {
            rom_word(0xB8BD9C + 2u * c, static_cast<uint16_t>(8 * c));
            rom(0xB8BD5C + 2u * c, {0x00, 0x00});
        }
        for (int s = 0; s < 256; ++s) {
            const int low = s ? __builtin_ctz(static_cast<unsigned>(s)) : 0;
            rom(0xB8BDDE + s, {static_cast<uint8_t>(s & (s - 1))});
            rom(0xB8BFDE + s, {static_cast<uint8_t>(8 * low)});
            rom(0xB8BEDE + s, {static_cast<uint8_t>(8 * (low + 8))});
        }
        rom(0xB8B910, {0x00, 0x03, 0x0F, 0x3F});
        rom(0xB8B914, {0x01, 0x04, 0x10, 0x40});
        stub(lbl::CODE_B58037, StubReturn::kRtl, [this](RecompCpu* cpu) {
            kit_wr16(cpu, 0x7E0086, next_slot_);
            kit_wr16(cpu, 0x7E0000u + 0x0D45 + next_slot_, 0x0033);
            ++spawns_;
            next_slot_ = static_cast<uint16_t>(next_slot_ + 2);
            cpu->flag_c = 0;
            cpu->a = 0;
            cpu->db = 0xB5;
        });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::CODE_BFD8DA, StubReturn::kRtl);
        // One formation of two columns at (x $100, y $80): rows 0 and 1, then row 0.
        level({{0x0100, 0x0080, 0, false}}, {{2, 1, {0x0003, 0x0001}}});
    }
    // One frame: the camera words, an empty OAM shadow, then the window test and the pass.
    Outcome frame(const Outcome& prev, uint16_t bx, uint16_t cy, uint16_t pointer = 0x0200) {
        Outcome p = prev;
        auto put = [&p](uint32_t a, uint16_t v) {
            p.wram[a] = static_cast<uint8_t>(v);
            p.wram[a + 1] = static_cast<uint8_t>(v >> 8);
        };
        put(wram::ElementWindowX, bx);
        put(wram::ElementWindowY, cy);
        put(wram::OamWritePointer, pointer);
        for (uint32_t a = 0x0200; a < 0x0420; ++a) p.wram[a] = a >= 0x0400 ? 0x00 : 0xF0;
        hold_ = p;
        Entry e = routine_test::continuing(hold_);
        e.jsl = true;
        e.db = 0x80;
        window_ = run_translated(lbl::CODE_B8B7CF, e);
        Entry f = routine_test::continuing(window_);
        f.jsl = true;
        f.db = 0x80;
        f.dead_stack = true;
        return run_translated(lbl::CODE_B8B89F, f);
    }
    uint16_t next_slot_ = 0x0040;
    int spawns_ = 0;
    Outcome hold_, window_;
};

TEST_F(ElementPassScenarioTest, FramesAsTheCameraMoves) {
    Outcome built = build();
    Outcome a = frame(built, 0x0080, 0x0040);
    // Column 1 (row 0) first, then column 0 (rows 0, 1).
    EXPECT_EQ(bytes_at(a, 0x0200, 2), (std::vector<uint8_t>{0x88, 0x40}));
    EXPECT_EQ(bytes_at(a, 0x0204, 2), (std::vector<uint8_t>{0x80, 0x40}));
    EXPECT_EQ(bytes_at(a, 0x0208, 2), (std::vector<uint8_t>{0x80, 0x48}));
    EXPECT_EQ(a.wram[0x0203], 0x71);
    EXPECT_EQ(a.wram[0x0400], 0x2A); // three large entries
    EXPECT_EQ(word(a, wram::OamWritePointer), 0x020C);
    EXPECT_EQ(a.wram[0x020C], 0xF0);
    // The camera moves right by $40 and down by 8: the entries follow.
    Outcome b = frame(a, 0x00C0, 0x0048, 0x0204);
    EXPECT_EQ(bytes_at(b, 0x0204, 2), (std::vector<uint8_t>{0x48, 0x38}));
    EXPECT_EQ(word(b, wram::OamWritePointer), 0x0210);
    EXPECT_EQ(b.wram[0x0400], 0xA8); // the first entry's field cleared, three more in
    EXPECT_EQ(spawns_, 0);
}

TEST_F(ElementPassScenarioTest, TheHerosBoxCollects) {
    Outcome built = build();
    Outcome p = built;
    auto put = [&p](uint32_t a, uint16_t v) {
        p.wram[a] = static_cast<uint8_t>(v);
        p.wram[a + 1] = static_cast<uint8_t>(v >> 8);
    };
    put(0xC5, 0x0100); // left, top, width, height in element coordinates: column 0
    put(0xC7, 0x0080);
    put(0xC9, 0x0008);
    put(0xCB, 0x0008);
    put(0x0895, 0x0040);
    put(0x1B23, 0x0000);
    put(0x088B, 0x0080);
    Outcome o = frame(p, 0x0080, 0x0040);
    EXPECT_EQ(word(o, 0x7ED000), 0x0000); // both items of column 0 taken
    EXPECT_EQ(word(o, 0x7ED002), 0x0001);
    EXPECT_EQ(spawns_, 2);
    EXPECT_EQ(call_names(o), (Names{"CODE_B58037", "Sound_QueueSFX_Far", "CODE_B58037", "Sound_QueueSFX_Far"}));
    EXPECT_EQ(o.calls[1].a, 33);
    EXPECT_EQ(word(o, 0x052F), 60);
    // The sprites at the items' screen positions: x $80, y $40 and $48.
    EXPECT_EQ(word(o, 0x0B19 + 0x40), 0x8000);
    EXPECT_EQ(word(o, 0x0BC1 + 0x40), 0x4000);
    EXPECT_EQ(word(o, 0x0BC1 + 0x42), 0x4800);
    // The items were drawn in this frame before they were taken.
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x020C);
}

TEST_F(ElementPassScenarioTest, AFrameThatFillsOam) {
    Outcome built = build();
    Outcome o = frame(built, 0x0080, 0x0040, 0x03F8);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0400);
    EXPECT_EQ(bytes_at(o, 0x03F8, 2), (std::vector<uint8_t>{0x88, 0x40}));
    EXPECT_EQ(bytes_at(o, 0x03FC, 2), (std::vector<uint8_t>{0x80, 0x40}));
    for (uint32_t a = 0x0400; a < 0x041F; ++a) EXPECT_EQ(o.wram[a], 0x00) << std::hex << a;
    EXPECT_EQ(o.wram[0x041F], 0xA0);
    EXPECT_EQ(o.wram[0x0420], hold_.wram[0x0420]);
    int port = 0;
    for (const auto& w : o.io) port += w.addr == 0x2180;
    EXPECT_EQ(port, 8);
}

} // namespace
