// The VBlank handlers with the standard VBlank work: the 16-bit store of
// DmaEnableShadow, the uploads in their order, INIDISP and the scroll
// register pairs, in the order each handler writes them.
#include "listing_check.h"
#include "routine_harness.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;
using Io = std::vector<IoWrite>;

// $80:905C-$80:91F4.
const std::vector<uint8_t> kVblankBytes = {
    // $80:905C CODE_80905C
    0xAD, 0x03, 0x1B,        // LDA $1B03
    0x8D, 0x0B, 0x42,        // STA $420B
    0x22, 0xB0, 0x8C, 0x81,  // JSL $81:8CB0
    0x22, 0x3F, 0x88, 0x81,  // JSL $81:883F
    0x22, 0x6F, 0x8A, 0x81,  // JSL $81:8A6F
    0x20, 0xCD, 0xA2,        // JSR $A2CD
    0x20, 0x49, 0xB7,        // JSR $B749
    0xE2, 0x20,              // SEP #$20
    0xAD, 0x1A, 0x05,        // LDA $051A
    0x8D, 0x00, 0x21,        // STA $2100
    0xC2, 0x20,              // REP #$20
    0xE2, 0x20,              // SEP #$20
    0xAD, 0x8B, 0x08,        // LDA $088B
    0x8D, 0x0D, 0x21,        // STA $210D
    0xAD, 0x8C, 0x08,        // LDA $088C
    0x8D, 0x0D, 0x21,        // STA $210D
    0xAD, 0x95, 0x08,        // LDA $0895
    0x8D, 0x0E, 0x21,        // STA $210E
    0xAD, 0x96, 0x08,        // LDA $0896
    0x8D, 0x0E, 0x21,        // STA $210E
    0xC2, 0x20,              // REP #$20
    0xAD, 0x8B, 0x08,        // LDA $088B
    0x4A,                    // LSR A
    0xE2, 0x20,              // SEP #$20
    0x8D, 0x0F, 0x21,        // STA $210F
    0xEB,                    // XBA
    0x8D, 0x0F, 0x21,        // STA $210F
    0xC2, 0x20,              // REP #$20
    0xAD, 0x95, 0x08,        // LDA $0895
    0x4A,                    // LSR A
    0x4A,                    // LSR A
    0x4A,                    // LSR A
    0xC9, 0x1F, 0x00,        // CMP #$001F
    0x30, 0x03,              // BMI $90B7
    0xA9, 0x1F, 0x00,        // LDA #$001F
    0xE2, 0x20,              // SEP #$20
    0x8D, 0x10, 0x21,        // STA $2110
    0xEB,                    // XBA
    0x8D, 0x10, 0x21,        // STA $2110
    0xC2, 0x20,              // REP #$20
    0x60,                    // RTS
    // $80:90C3 CODE_8090C3
    0xAD, 0x03, 0x1B,        // LDA $1B03
    0x8D, 0x0B, 0x42,        // STA $420B
    0x22, 0xB0, 0x8C, 0x81,  // JSL $81:8CB0
    0x22, 0xA8, 0x88, 0x81,  // JSL $81:88A8
    0x22, 0xE9, 0x8A, 0x81,  // JSL $81:8AE9
    0x22, 0x3F, 0x88, 0x81,  // JSL $81:883F
    0x22, 0x6F, 0x8A, 0x81,  // JSL $81:8A6F
    0x20, 0xCD, 0xA2,        // JSR $A2CD
    0xE2, 0x20,              // SEP #$20
    0xAD, 0x1A, 0x05,        // LDA $051A
    0x8D, 0x00, 0x21,        // STA $2100
    0xC2, 0x20,              // REP #$20
    0xAD, 0x8B, 0x08,        // LDA $088B
    0xE2, 0x20,              // SEP #$20
    0x8D, 0x0D, 0x21,        // STA $210D
    0xEB,                    // XBA
    0x8D, 0x0D, 0x21,        // STA $210D
    0xEB,                    // XBA
    0x8D, 0x0F, 0x21,        // STA $210F
    0xEB,                    // XBA
    0x8D, 0x0F, 0x21,        // STA $210F
    0xAD, 0x95, 0x08,        // LDA $0895
    0x8D, 0x0E, 0x21,        // STA $210E
    0xAD, 0x96, 0x08,        // LDA $0896
    0x8D, 0x0E, 0x21,        // STA $210E
    0xAD, 0x95, 0x08,        // LDA $0895
    0x8D, 0x10, 0x21,        // STA $2110
    0xAD, 0x96, 0x08,        // LDA $0896
    0x8D, 0x10, 0x21,        // STA $2110
    0xC2, 0x20,              // REP #$20
    0xAD, 0x8B, 0x08,        // LDA $088B
    0x4A,                    // LSR A
    0xE2, 0x20,              // SEP #$20
    0x8D, 0x11, 0x21,        // STA $2111
    0xEB,                    // XBA
    0x8D, 0x11, 0x21,        // STA $2111
    0xC2, 0x20,              // REP #$20
    0xAD, 0x95, 0x08,        // LDA $0895
    0x4A,                    // LSR A
    0xE2, 0x20,              // SEP #$20
    0x8D, 0x12, 0x21,        // STA $2112
    0xEB,                    // XBA
    0x8D, 0x12, 0x21,        // STA $2112
    0xC2, 0x20,              // REP #$20
    0x60,                    // RTS
    // $80:9137 CODE_809137
    0xAD, 0x03, 0x1B,        // LDA $1B03
    0x8D, 0x0B, 0x42,        // STA $420B
    0x22, 0xB0, 0x8C, 0x81,  // JSL $81:8CB0
    0x22, 0x3F, 0x88, 0x81,  // JSL $81:883F
    0x22, 0x6F, 0x8A, 0x81,  // JSL $81:8A6F
    0x20, 0xCD, 0xA2,        // JSR $A2CD
    0x20, 0x06, 0xB2,        // JSR $B206
    0x20, 0x49, 0xB7,        // JSR $B749
    0xE2, 0x20,              // SEP #$20
    0xAD, 0x1A, 0x05,        // LDA $051A
    0x8D, 0x00, 0x21,        // STA $2100
    0xC2, 0x20,              // REP #$20
    0xE2, 0x20,              // SEP #$20
    0xAD, 0x8B, 0x08,        // LDA $088B
    0x8D, 0x0D, 0x21,        // STA $210D
    0xAD, 0x8C, 0x08,        // LDA $088C
    0x8D, 0x0D, 0x21,        // STA $210D
    0xAD, 0x95, 0x08,        // LDA $0895
    0x8D, 0x0E, 0x21,        // STA $210E
    0xAD, 0x96, 0x08,        // LDA $0896
    0x8D, 0x0E, 0x21,        // STA $210E
    0xC2, 0x20,              // REP #$20
    0xAD, 0x8B, 0x08,        // LDA $088B
    0x4A,                    // LSR A
    0xE2, 0x20,              // SEP #$20
    0x8D, 0x0F, 0x21,        // STA $210F
    0xEB,                    // XBA
    0x8D, 0x0F, 0x21,        // STA $210F
    0xC2, 0x20,              // REP #$20
    0xAD, 0x95, 0x08,        // LDA $0895
    0x4A,                    // LSR A
    0xE2, 0x20,              // SEP #$20
    0x8D, 0x10, 0x21,        // STA $2110
    0x9C, 0x10, 0x21,        // STZ $2110
    0xC2, 0x20,              // REP #$20
    0x60,                    // RTS
    // $80:9196 CODE_809196
    0xAD, 0x03, 0x1B,        // LDA $1B03
    0x8D, 0x0B, 0x42,        // STA $420B
    0x22, 0xB0, 0x8C, 0x81,  // JSL $81:8CB0
    0x22, 0x3F, 0x88, 0x81,  // JSL $81:883F
    0x22, 0x6F, 0x8A, 0x81,  // JSL $81:8A6F
    0x20, 0xCD, 0xA2,        // JSR $A2CD
    0x20, 0x8B, 0xB3,        // JSR $B38B
    0x20, 0x49, 0xB7,        // JSR $B749
    0xE2, 0x20,              // SEP #$20
    0xAD, 0x1A, 0x05,        // LDA $051A
    0x8D, 0x00, 0x21,        // STA $2100
    0xC2, 0x20,              // REP #$20
    0xE2, 0x20,              // SEP #$20
    0xAD, 0x8B, 0x08,        // LDA $088B
    0x8D, 0x0D, 0x21,        // STA $210D
    0xAD, 0x8C, 0x08,        // LDA $088C
    0x8D, 0x0D, 0x21,        // STA $210D
    0xAD, 0x95, 0x08,        // LDA $0895
    0x8D, 0x0E, 0x21,        // STA $210E
    0xAD, 0x96, 0x08,        // LDA $0896
    0x8D, 0x0E, 0x21,        // STA $210E
    0xC2, 0x20,              // REP #$20
    0xAD, 0x8B, 0x08,        // LDA $088B
    0x4A,                    // LSR A
    0xE2, 0x20,              // SEP #$20
    0x8D, 0x0F, 0x21,        // STA $210F
    0xEB,                    // XBA
    0x8D, 0x0F, 0x21,        // STA $210F
    0xC2, 0x20,              // REP #$20
    0xAD, 0x95, 0x08,        // LDA $0895
    0x4A,                    // LSR A
    0xE2, 0x20,              // SEP #$20
    0x8D, 0x10, 0x21,        // STA $2110
    0x9C, 0x10, 0x21,        // STZ $2110
    0xC2, 0x20,              // REP #$20
    0x60,                    // RTS
};

class VblankHandlerTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom(0x80905C, kVblankBytes);
        for (const KitLabel* l : {&lbl::NorSpr_ProcessGraphicsDMAQueue, &lbl::Level_DMATilemapColumnToVRAM,
                                  &lbl::CODE_818A6F, &lbl::CODE_8188A8, &lbl::CODE_818AE9})
            stub(*l, StubReturn::kRtl);
        for (const KitLabel* l :
             {&lbl::CODE_80A2CD, &lbl::CODE_80B749, &lbl::HDMA_SetupWaterlineGradient, &lbl::CODE_80B38B})
            stub(*l, StubReturn::kRts);
    }
    void camera(uint16_t cx, uint16_t cy) {
        wram_word(0x088B, cx);
        wram_word(0x0895, cy);
    }
    static void pair(Io& io, uint16_t reg, uint16_t v) {
        io.push_back({reg, static_cast<uint8_t>(v)});
        io.push_back({reg, static_cast<uint8_t>(v >> 8)});
    }
    // The 16-bit store of DmaEnableShadow and INIDISP.
    static Io opening(uint16_t dma, uint8_t inidisp) {
        Io io;
        pair(io, 0x420B, dma);
        io[1].addr = 0x420C;
        io.push_back({0x2100, inidisp});
        return io;
    }
    Entry entry;
};

struct ScrollCase {
    uint16_t cx, cy;
};

TEST_F(VblankHandlerTest, CallsInOrder) {
    const Names standard = {"NorSpr_ProcessGraphicsDMAQueue", "Level_DMATilemapColumnToVRAM", "CODE_818A6F",
                            "CODE_80A2CD"};
    auto with = [&](Names a, std::initializer_list<const char*> more) {
        for (const char* m : more) a.push_back(m);
        return a;
    };
    EXPECT_EQ(call_names(run_differential(lbl::CODE_80905C, entry)), with(standard, {"CODE_80B749"}));
    EXPECT_EQ(call_names(run_differential(lbl::CODE_8090C3, entry)),
              (Names{"NorSpr_ProcessGraphicsDMAQueue", "CODE_8188A8", "CODE_818AE9", "Level_DMATilemapColumnToVRAM",
                     "CODE_818A6F", "CODE_80A2CD"}));
    EXPECT_EQ(call_names(run_differential(lbl::CODE_809137, entry)),
              with(standard, {"HDMA_SetupWaterlineGradient", "CODE_80B749"}));
    Outcome o = run_differential(lbl::CODE_809196, entry);
    EXPECT_EQ(call_names(o), with(standard, {"CODE_80B38B", "CODE_80B749"}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.cpu.p & 0x30, 0x00);
    // The long calls push the return bank $80 and their last byte.
    EXPECT_EQ(o.calls[0].s, 0x01FA);
    EXPECT_EQ(o.calls[0].pb, 0x81);
}

TEST_F(VblankHandlerTest, Handler905C) {
    const ScrollCase cases[] = {{0x0000, 0x00F7}, {0xFEF8, 0x00F8}, {0x1234, 0x0100}, {0x0301, 0xFFFF}};
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.cx);
        camera(c.cx, c.cy);
        wram_word(wram::DmaEnableShadow, 0x3C00);
        wram_byte(wram::InidispShadow, 0x0F);
        Outcome o = run_differential(lbl::CODE_80905C, entry);
        Io want = opening(0x3C00, 0x0F);
        pair(want, 0x210D, c.cx);
        pair(want, 0x210E, c.cy);
        pair(want, 0x210F, c.cx >> 1);
        pair(want, 0x2110, std::min(c.cy >> 3, 0x1F));
        EXPECT_EQ(o.io, want);
    }
    // The limit, by its worked values.
    for (auto [cy, v] : {std::pair<uint16_t, uint8_t>{0x00F7, 0x1E}, {0x00F8, 0x1F}, {0x0100, 0x1F}, {0xFFFF, 0x1F}}) {
        camera(0xFEF8, cy);
        Outcome o = run_differential(lbl::CODE_80905C, entry);
        ASSERT_EQ(o.io.size(), 11u);
        EXPECT_EQ(o.io[7], (IoWrite{0x210F, 0x7C})) << "a logical shift";
        EXPECT_EQ(o.io[8], (IoWrite{0x210F, 0x7F}));
        EXPECT_EQ(o.io[9], (IoWrite{0x2110, v}));
        EXPECT_EQ(o.io[10], (IoWrite{0x2110, 0x00}));
    }
}

TEST_F(VblankHandlerTest, Handler90C3) {
    const ScrollCase cases[] = {{0x0301, 0x0123}, {0xFFFF, 0x8001}, {0x0000, 0x0000}};
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.cx);
        camera(c.cx, c.cy);
        wram_byte(wram::InidispShadow, 0x8F);
        Outcome o = run_differential(lbl::CODE_8090C3, entry);
        Io want = opening(0x0000, 0x8F);
        pair(want, 0x210D, c.cx);
        pair(want, 0x210F, c.cx);
        pair(want, 0x210E, c.cy);
        pair(want, 0x2110, c.cy);
        pair(want, 0x2111, c.cx >> 1);
        pair(want, 0x2112, c.cy >> 1);
        EXPECT_EQ(o.io, want);
    }
    // The worked example: BG3 at ($80, $01) and ($91, $00).
    camera(0x0301, 0x0123);
    Outcome o = run_differential(lbl::CODE_8090C3, entry);
    EXPECT_EQ(std::vector<IoWrite>(o.io.end() - 4, o.io.end()),
              (Io{{0x2111, 0x80}, {0x2111, 0x01}, {0x2112, 0x91}, {0x2112, 0x00}}));
}

TEST_F(VblankHandlerTest, Handlers9137And9196) {
    const ScrollCase cases[] = {{0x0301, 0x0201}, {0xFEF8, 0x01FF}, {0x0000, 0xFFFF}};
    for (const KitLabel* l : {&lbl::CODE_809137, &lbl::CODE_809196}) {
        for (const ScrollCase& c : cases) {
            SCOPED_TRACE(l->name);
            SCOPED_TRACE(c.cy);
            camera(c.cx, c.cy);
            wram_word(wram::DmaEnableShadow, 0x0800);
            wram_byte(wram::InidispShadow, 0x0F);
            Outcome o = run_differential(*l, entry);
            Io want = opening(0x0800, 0x0F);
            pair(want, 0x210D, c.cx);
            pair(want, 0x210E, c.cy);
            pair(want, 0x210F, c.cx >> 1);
            pair(want, 0x2110, (c.cy >> 1) & 0xFF);
            EXPECT_EQ(o.io, want);
        }
    }
}

TEST_F(VblankHandlerTest, EveryYieldPointResumesInTheInterpreter) {
    camera(0x0301, 0x00F7);
    for (const KitLabel* l : {&lbl::CODE_80905C, &lbl::CODE_8090C3, &lbl::CODE_809137, &lbl::CODE_809196}) {
        SCOPED_TRACE(l->name);
        expect_every_yield_resumes(*l, entry);
    }
    camera(0x0301, 0x0200);
    expect_every_yield_resumes(lbl::CODE_80905C, entry);
}

TEST_F(VblankHandlerTest, TheFixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_80905C", "CODE_8090C3", "CODE_809137", "CODE_809196"},
                                           [this](uint32_t a) { return rom_byte(a); });
}

} // namespace
