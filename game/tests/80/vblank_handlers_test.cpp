// The VBlank handlers with the standard VBlank work: the 16-bit store of
// DmaEnableShadow, the uploads in their order, INIDISP and the scroll
// register pairs, in the order each handler writes them.
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/level_frame.h"
#include "wram/shared.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;
using Io = std::vector<IoWrite>;

// Runs VBlank handlers with their uploads stubbed and compares the hardware writes they make, in
// order, with a list built by hand. The fixture's helpers serve that list: opening() gives the DMA
// enable and brightness writes many handlers begin with, and pair() adds one 16-bit value as two
// writes to the same register. A test sets the camera and the shadow variables, runs a handler and
// checks the writes, the stub calls and the WRAM it leaves. The last test sweeps the yield points,
// and there the state set for one handler stays in force for the next.
class VblankHandlerTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80905C, lbl::CODE_8090C3, lbl::CODE_809137, lbl::CODE_809196, lbl::CODE_8091F5,
                      lbl::CODE_809278, lbl::CODE_809326, lbl::CODE_8093B5, lbl::CODE_809446, lbl::CODE_8094CC,
                      lbl::CODE_809543, lbl::CODE_8095B6, lbl::CODE_809604, lbl::CODE_8096C4});
        // The wave table: byte t is 4 t, so the wave value is t / 2.
        for (uint32_t t = 0; t < 64; ++t) rom(0x808BA8 + t, {static_cast<uint8_t>(4 * t)});
        // These routines are reached by long calls and the next group by short ones. The return
        // kind has to match the call: RTL pulls three bytes and RTS two, so a mix-up would
        // unbalance the stack and return to a wrong address.
        for (const KitLabel* l : {&lbl::NorSpr_ProcessGraphicsDMAQueue, &lbl::Level_DMATilemapColumnToVRAM,
                                  &lbl::CODE_818A6F, &lbl::CODE_8188A8, &lbl::CODE_818AE9})
            stub(*l, StubReturn::kRtl);
        for (const KitLabel* l :
             {&lbl::CODE_80A2CD, &lbl::CODE_80B749, &lbl::HDMA_SetupWaterlineGradient, &lbl::CODE_80B38B})
            stub(*l, StubReturn::kRts);
        stub(lbl::DMA_UploadToVRAM_Far, StubReturn::kRtl);
        // The fixed colour by bit 9 of GameStateFlags.
        stub(lbl::CODE_80B375, StubReturn::kRts, [](RecompCpu* cpu) {
            bool set = kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)) & 0x0200;
            kit_wr8(cpu, kit_abs(cpu, 0x2132), set ? 0xE4 : 0xFE);
        });
    }
    // x goes to $088B and y to $0895, the scroll words from which the handlers derive their
    // background offsets.
    void camera(uint16_t cx, uint16_t cy) {
        wram_word(0x088B, cx);
        wram_word(0x0895, cy);
    }
    // The scroll registers take their value in two writes to one address, low byte first. The
    // expected list therefore needs two entries with the same register number.
    static void pair(Io& io, uint16_t reg, uint16_t v) {
        io.push_back({reg, static_cast<uint8_t>(v)});
        io.push_back({reg, static_cast<uint8_t>(v >> 8)});
    }
    // The 16-bit store of DmaEnableShadow and INIDISP.
    static Io opening(uint16_t dma, uint8_t inidisp) {
        // The 16-bit store reaches two neighbouring registers, so pair() builds both bytes and the
        // second is moved on to $420C. For $3C00 this gives $420B = $00, $420C = $3C, followed by
        // the brightness write.
        Io io;
        pair(io, 0x420B, dma);
        io[1].addr = 0x420C;
        io.push_back({0x2100, inidisp});
        return io;
    }
    Entry entry;
};

// Camera x and y for the tests whose expected offsets are computed from these two words alone.
struct ScrollCase {
    uint16_t cx, cy;
};

TEST_F(VblankHandlerTest, CallsInOrder) {
    // The order matters to the handlers that insert work: CODE_8090C3 places two calls between the
    // graphics queue and the column upload, so it cannot be described as this list plus a tail.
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
    // Both width flags are clear on return, so the accumulator and the index registers are 16 bits
    // wide.
    EXPECT_EQ(o.cpu.p & 0x30, 0x00);
    // The long calls push the return bank $80 and their last byte.
    EXPECT_EQ(o.calls[0].s, 0x01FA);
    EXPECT_EQ(o.calls[0].pb, 0x81);
}

TEST_F(VblankHandlerTest, Handler905C) {
    // The vertical offset of the second background is y / 8, held at $1F. The shift is unsigned,
    // so $FFFF gives $1FFF and ends at the limit and not at a negative offset.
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
        // $FEF8 halved is $7F7C. An arithmetic shift would keep the sign and write $FF as the high
        // byte, which the two checks on $210F tell apart.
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
        // With bit 7 set the screen is blanked; the handler passes the shadow on unchanged,
        // blanking bit and brightness together.
        wram_byte(wram::InidispShadow, 0x8F);
        Outcome o = run_differential(lbl::CODE_8090C3, entry);
        Io want = opening(0x0000, 0x8F);
        pair(want, 0x210D, c.cx);
        // The order differs from the other handlers: both horizontal offsets first, then both
        // vertical ones. The third background gets half of each, with no limit, so y $8001 gives
        // $4000.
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
    // The y values surround the point where half of y outgrows a byte: $01FF gives $FF, $0201
    // gives $0100 and so $00. The high write for the second background's vertical offset stays 0.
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

TEST_F(VblankHandlerTest, Handler91F5) {
    // The first background moves at twice the camera's speed, computed with the word below camera
    // x as a fraction. $0100 with $8000 doubles to $0201, and $0123 with $7FFF to $0246, as the
    // fraction's top bit is clear. The bit pushed out at the top is lost: $8000 gives 0.
    struct Case {
        uint16_t cx, cf, cy;
        uint8_t bg1h_lo, bg1h_hi;
    } cases[] = {{0x0100, 0x8000, 0x0123, 0x01, 0x02}, {0x8000, 0x0000, 0x00F7, 0x00, 0x00},
                 {0x0123, 0x7FFF, 0x00F8, 0x46, 0x02}, {0x0301, 0xFFFF, 0xFFFF, 0x03, 0x06}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cx);
        camera(c.cx, c.cy);
        wram_word(0x0889, c.cf);
        wram_byte(wram::InidispShadow, 0x0F);
        Outcome o = run_differential(lbl::CODE_8091F5, entry);
        EXPECT_EQ(call_names(o), (Names{"NorSpr_ProcessGraphicsDMAQueue", "Level_DMATilemapColumnToVRAM",
                                        "CODE_818A6F", "CODE_80A2CD"}));
        Io want = opening(0x0000, 0x0F);
        pair(want, 0x210F, c.cx);
        pair(want, 0x2110, c.cy);
        want.push_back({0x210D, c.bg1h_lo});
        want.push_back({0x210D, c.bg1h_hi});
        pair(want, 0x2111, c.cx >> 1);
        pair(want, 0x2112, std::min(c.cy >> 3, 0x1F));
        pair(want, 0x210E, c.cy);
        EXPECT_EQ(o.io, want);
        EXPECT_EQ(word(o, 0x0889), c.cf) << "the word below camera x is only read";
    }
}

TEST_F(VblankHandlerTest, TileAnimationFrames) {
    // The frame counter picks the frame (from the last to the first) on
    // frames with FrameCounter AND 3 = 3.
    const std::pair<uint16_t, int> cases[] = {{3, 0x65DE}, {7, 0x625E}, {11, 0x5EDE}, {15, 0x5B5E}, {19, 0x65DE},
                                              {0xFFFF, 0x5B5E}, {0, -1}, {1, -1}, {2, -1}, {4, -1}};
    // A marker in the scratch pointer: on frames without an upload it must survive, so the handler
    // may not prepare a source address it does not use.
    wram_word(wram::ScratchPointer, 0x7777);
    for (auto [fc, source] : cases) {
        SCOPED_TRACE(fc);
        wram_word(wram::FrameCounter, fc);
        Outcome o = run_differential(lbl::CODE_809278, entry);
        if (source < 0) {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(word(o, wram::ScratchPointer), 0x7777);
            EXPECT_EQ(o.io.size(), 4u) << "the BG2 pairs only";
            continue;
        }
        ASSERT_EQ(call_names(o), Names{"DMA_UploadToVRAM_Far"});
        EXPECT_EQ(o.calls[0].a, source);
        EXPECT_EQ(o.calls[0].x, 0x00F9);
        EXPECT_EQ(o.calls[0].y, 0x0380);
        ASSERT_GE(o.io.size(), 2u);
        // The VRAM address $7000 has to be set before the upload writes there, so it comes ahead
        // of the scroll pairs in the list.
        EXPECT_EQ(o.io[0], (IoWrite{0x2116, 0x00}));
        EXPECT_EQ(o.io[1], (IoWrite{0x2117, 0x70}));
    }
}

TEST_F(VblankHandlerTest, Handler9326) {
    // fc picks the upload: frame (fc >> 2) AND 7 from $D3:n x $C0 to VRAM
    // $3160 when fc AND 3 = 0; its subroutine uploads its own when fc AND
    // 3 = 3; the other two frames upload nothing.
    struct Case {
        uint16_t fc, cx, cy;
        int source;  // this handler's upload, -1 none
        bool sub_upload;
    } cases[] = {{0x0000, 0x0301, 0x00F7, 0x0000, false}, {0x0004, 0x0100, 0x00F8, 0x00C0, false},
                 {0x001C, 0x0000, 0x0400, 0x0540, false}, {0x0020, 0x0301, 0xFFFF, 0x0000, false},
                 {0xFFFC, 0x0123, 0x0123, 0x0540, false}, {0x0001, 0x0301, 0x00F7, -1, false},
                 {0x0002, 0x0301, 0x00F7, -1, false},     {0x0003, 0x0301, 0x00F7, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fc);
        camera(c.cx, c.cy);
        wram_byte(wram::InidispShadow, 0x0F);
        wram_word(wram::FrameCounter, c.fc);
        Outcome o = run_differential(lbl::CODE_809326, entry);
        Names want_calls{"NorSpr_ProcessGraphicsDMAQueue", "Level_DMATilemapColumnToVRAM", "CODE_818A6F",
                         "CODE_80A2CD"};
        // Both kinds of upload go through the same stub, so each adds one more call of the same
        // name; the two never fall on the same frame.
        if (c.source >= 0 || c.sub_upload) want_calls.push_back("DMA_UploadToVRAM_Far");
        EXPECT_EQ(call_names(o), want_calls);
        Io tail;
        if (c.source >= 0) {
            ASSERT_EQ(o.calls.size(), 5u);
            EXPECT_EQ(o.calls[4].a, c.source);
            EXPECT_EQ(o.calls[4].x, 0x00D3);
            EXPECT_EQ(o.calls[4].y, 0x00C0);
            // The source is three times the value left in the scratch pointer: frame 7 leaves 7 *
            // $40 = $01C0 there, and three times that is $0540.
            EXPECT_EQ(word(o, wram::ScratchPointer), c.source / 3);
            tail.push_back({0x2116, 0x60});
            tail.push_back({0x2117, 0x31});
        }
        tail.push_back({0x2100, 0x0F});
        pair(tail, 0x210D, c.cx);
        pair(tail, 0x210E, c.cy);
        pair(tail, 0x2111, c.cx >> 1);
        pair(tail, 0x2112, std::min(c.cy >> 3, 0x1F));
        ASSERT_GE(o.io.size(), tail.size());
        // The comparison starts from the end of the list, because what comes before the brightness
        // write differs from frame to frame with the uploads.
        EXPECT_EQ(Io(o.io.end() - static_cast<std::ptrdiff_t>(tail.size()), o.io.end()), tail);
    }
    // The block clocks: the opening, the call of the subroutine and the
    // upload path against the listing's cycle counts are checked by the
    // build; the stops of both paths resume in the interpreter.
    for (uint16_t fc : {0x0000, 0x0001, 0x0003}) {
        SCOPED_TRACE(fc);
        wram_word(wram::FrameCounter, fc);
        expect_every_yield_resumes(lbl::CODE_809326, entry);
    }
}

TEST_F(VblankHandlerTest, TheBg2LayerFollowsTheObject) {
    // Horizontal: picture column $80 on the object, parked at $0100 far out of view.
    const struct {
        uint16_t cx, ox, h;
    } hcases[] = {{0x0200, 0x0240, 0x0040}, {0x0200, 0x0340, 0xFF40}, {0x0200, 0x0341, 0x0100},
                  {0x0200, 0x01C1, 0x00BF}, {0x0200, 0x01C0, 0x0100}, {0x0000, 0xFE00, 0x0100}};
    // Counter 1 selects no tile upload, so the four writes of the two offset pairs are the whole
    // list and can be checked by index.
    wram_word(wram::FrameCounter, 1);
    for (auto c : hcases) {
        SCOPED_TRACE(c.ox);
        wram_word(0x088B, c.cx);
        wram_word(0xDD, c.ox);
        Outcome o = run_differential(lbl::CODE_809278, entry);
        ASSERT_EQ(o.io.size(), 4u);
        EXPECT_EQ(o.io[0], (IoWrite{0x210F, static_cast<uint8_t>(c.h)}));
        EXPECT_EQ(o.io[1], (IoWrite{0x210F, static_cast<uint8_t>(c.h >> 8)}));
    }
    // Vertical: v = oy - $01C0 + cy, and the layer table form it selects.
    enum Form { kLowerOn, kAllOn, kUpperOn, kOff };
    // Pairs of line count and layer value, ended by 0, where $17 has the layer on and $15 has it
    // off. A form with one pair is four bytes long, so the markers $AA and $BB behind it must
    // still be there; a form with two pairs overwrites them.
    const uint8_t forms[4][6] = {{0x70, 0x15, 0x01, 0x17, 0x00, 0x00},
                                 {0x01, 0x17, 0x00, 0x00, 0xAA, 0xBB},
                                 {0x70, 0x17, 0x01, 0x15, 0x00, 0x00},
                                 {0x01, 0x15, 0x00, 0x00, 0xAA, 0xBB}};
    // Rows sit on both sides of each change: $007F still shows the upper part and $0080 nothing,
    // $FF1F nothing and $FF20 the lower part, and from $FF80 to $FFFF the layer is on throughout.
    const std::pair<uint16_t, Form> vcases[] = {{0x0000, kUpperOn}, {0x007F, kUpperOn}, {0x0080, kOff},
                                                {0xFF1F, kOff},     {0xFF20, kLowerOn}, {0xFF7F, kLowerOn},
                                                {0xFF80, kAllOn},   {0xFFFF, kAllOn},   {0x8000, kOff}};
    for (auto [v, form] : vcases) {
        SCOPED_TRACE(v);
        wram_word(0x0895, 0x0100);
        // Solves v = oy - $01C0 + y for the object, with y at $0100. The cast wraps to 16 bits, so
        // the negative offsets work too.
        wram_word(0xDF, static_cast<uint16_t>(v + 0x01C0 - 0x0100));
        wram_byte(0x068B, 0xAA);
        wram_byte(0x068C, 0xBB);
        Outcome o = run_differential(lbl::CODE_809278, entry);
        ASSERT_EQ(o.io.size(), 4u);
        EXPECT_EQ(o.io[2], (IoWrite{0x2110, static_cast<uint8_t>(v)}));
        EXPECT_EQ(o.io[3], (IoWrite{0x2110, static_cast<uint8_t>(v >> 8)}));
        EXPECT_EQ(std::vector<uint8_t>(o.wram.begin() + 0x0687, o.wram.begin() + 0x068D),
                  std::vector<uint8_t>(forms[form], forms[form] + 6));
    }
}

TEST_F(VblankHandlerTest, Handler9446) {
    struct Case {
        uint16_t cx, cf, cy;
        uint8_t bg1h_lo, bg1h_hi;
    } cases[] = {{0x0100, 0x8000, 0x00F7, 0x01, 0x02}, {0x8000, 0x0000, 0x00F8, 0x00, 0x00},
                 {0x0123, 0x7FFF, 0x0400, 0x46, 0x02}};
    for (const Case& c : cases) {
        for (uint16_t flags : {0x0000, 0x0200}) {
            SCOPED_TRACE(c.cx);
            SCOPED_TRACE(flags);
            camera(c.cx, c.cy);
            wram_word(0x0889, c.cf);
            wram_word(wram::GameStateFlags, flags);
            wram_byte(wram::InidispShadow, 0x0F);
            Outcome o = run_differential(lbl::CODE_809446, entry);
            EXPECT_EQ(call_names(o), (Names{"NorSpr_ProcessGraphicsDMAQueue", "Level_DMATilemapColumnToVRAM",
                                            "CODE_818A6F", "CODE_80A2CD", "CODE_80B375"}));
            Io want;
            // opening() does not fit here, because the fixed colour is written between the DMA
            // enable and the brightness. The colour byte comes from the stub and follows bit 9 of
            // the flags.
            pair(want, 0x420B, 0);
            want[1].addr = 0x420C;
            want.push_back({0x2132, static_cast<uint8_t>(flags ? 0xE4 : 0xFE)});
            want.push_back({0x2100, 0x0F});
            pair(want, 0x210F, c.cx);
            pair(want, 0x2110, c.cy);
            want.push_back({0x210D, c.bg1h_lo});
            want.push_back({0x210D, c.bg1h_hi});
            pair(want, 0x2111, c.cx >> 1);
            pair(want, 0x2112, std::min(c.cy >> 3, 0x1F));
            pair(want, 0x210E, c.cy);
            EXPECT_EQ(o.io, want);
        }
    }
}

TEST_F(VblankHandlerTest, Handlers94CCAnd9543) {
    const ScrollCase cases[] = {{0x0301, 0x00F7}, {0xFEF8, 0x00F8}, {0x1234, 0x0400},
                                {0x0000, 0x0180}, {0x0005, 0x0200}, {0xFFFF, 0x0100}};
    for (const ScrollCase& c : cases) {
        for (const KitLabel* l : {&lbl::CODE_8094CC, &lbl::CODE_809543}) {
            SCOPED_TRACE(l->name);
            SCOPED_TRACE(c.cy);
            camera(c.cx, c.cy);
            wram_byte(wram::InidispShadow, 0x0F);
            Outcome o = run_differential(*l, entry);
            Io want = opening(0x0000, 0x0F);
            pair(want, 0x210D, c.cx);
            pair(want, 0x210E, c.cy);
            // Half and a quarter of x are cut to a byte: $FEF8 gives $7C from $7F7C and $BE from
            // $3FBE. The high write of both is 0.
            pair(want, 0x210F, (c.cx >> 1) & 0xFF);
            pair(want, 0x2111, (c.cx >> 2) & 0xFF);
            // The two handlers differ in this one value. One holds y / 8 at $1F, the other
            // subtracts $0180 first and keeps the low byte. The cast makes the subtraction wrap at
            // 16 bits, so y $0100 becomes $FF80 and gives $F0.
            uint16_t v = l == &lbl::CODE_8094CC ? std::min(c.cy >> 3, 0x1F)
                                                : ((static_cast<uint16_t>(c.cy - 0x0180) >> 3) & 0xFF);
            pair(want, 0x2110, v);
            pair(want, 0x2112, 0);
            EXPECT_EQ(o.io, want);
        }
    }
    // The offset form's worked values.
    for (auto [cy, v] : {std::pair<uint16_t, uint8_t>{0x0180, 0x00}, {0x0200, 0x10}, {0x0100, 0xF0}}) {
        camera(0, cy);
        Outcome o = run_differential(lbl::CODE_809543, entry);
        // Three opening writes and six pairs make 15, and the pair for $2110 is the fifth of them,
        // at 11 and 12.
        ASSERT_EQ(o.io.size(), 15u);
        EXPECT_EQ(o.io[11], (IoWrite{0x2110, v}));
        EXPECT_EQ(o.io[12], (IoWrite{0x2110, 0x00}));
    }
}

TEST_F(VblankHandlerTest, Handler95B6) {
    const struct {
        uint16_t cx, cf, half, twice;
    } cases[] = {{0x0301, 0x8000, 0x0180, 0x0603}, {0x8000, 0x0000, 0x4000, 0x0000}, {0x0123, 0x7FFF, 0x0091, 0x0246}};
    for (auto c : cases) {
        SCOPED_TRACE(c.cx);
        camera(c.cx, 0x0123);
        wram_word(0x0889, c.cf);
        wram_byte(wram::InidispShadow, 0x0F);
        Outcome o = run_differential(lbl::CODE_8095B6, entry);
        EXPECT_EQ(call_names(o), (Names{"NorSpr_ProcessGraphicsDMAQueue", "Level_DMATilemapColumnToVRAM",
                                        "CODE_818A6F", "CODE_80A2CD"}));
        Io want = opening(0x0000, 0x0F);
        // This handler writes a single background's scroll. The others are left in WRAM, half of x
        // at $0688 and twice x, with the fraction's top bit, at $068B: $0301 with $8000 gives
        // $0180 and $0603.
        pair(want, 0x210D, c.cx);
        pair(want, 0x210E, 0x0123);
        EXPECT_EQ(o.io, want);
        EXPECT_EQ(word(o, 0x0688), c.half);
        EXPECT_EQ(word(o, 0x068B), c.twice);
        EXPECT_EQ(o.cpu.p & 0x30, 0x00);
    }
}

TEST_F(VblankHandlerTest, TheWaveHandler) {
    // The wave position t is half the frame number, rising to 63, falling back to 0 and then
    // repeating negated; bg3v is $10 plus the wave value. Frame $1C: t = 14, value 7, so $17. At
    // -17 the sum is -1 and is written as the byte $FF. The split is $5C plus (n / 4) AND 7 in
    // these rows.
    struct Case {
        const char* what;
        uint16_t n, shake, cx, cf;
        uint8_t split, bg3v;
        uint16_t camera_y, bg3h;
    } cases[] = {
        {"frame 0", 0x0000, 0, 0x0100, 0x0000, 0x5C, 0x10, 0x0017, 0x0280},
        {"frame 3", 0x0003, 0, 0xFFC0, 0x0000, 0x5C, 0x10, 0x0017, 0x0000},
        {"frame $1C", 0x001C, 0, 0x0000, 0x8000, 0x63, 0x17, 0x001B, 0x0081},
        {"frame $20", 0x0020, 0, 0x0000, 0x0000, 0x5C, 0x18, 0x001B, 0x0080},
        {"t = 63 rising", 0x007E, 0, 0x0000, 0x0000, 0x63, 0x2F, 0x001F, 0x0080},
        {"t = 63 falling", 0x0080, 0, 0x0000, 0x0000, 0x5C, 0x2F, 0x001F, 0x0080},
        {"t = 0 falling", 0x00FE, 0, 0x0000, 0x0000, 0x63, 0x10, 0x0017, 0x0080},
        {"t = 0 negated", 0x0100, 0, 0x0000, 0x0000, 0x5C, 0x10, 0x0017, 0x0080},
        {"w = -16", 0x0140, 0, 0x0000, 0x0000, 0x5C, 0x00, 0x000F, 0x0080},
        {"w = -17", 0x0144, 0, 0x0000, 0x0000, 0x5D, 0xFF, 0x0000, 0x0080},
        {"shake down", 0x0000, 0xFFF8, 0x0000, 0x0000, 0x5C, 0x10, 0x000F, 0x0080},
        {"shake up", 0x0000, 0x0005, 0x0000, 0x0000, 0x5C, 0x10, 0x001C, 0x0080},
        {"shake far down", 0x0000, 0xFF00, 0x0000, 0x0000, 0x5C, 0x10, 0x0000, 0x0080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::FrameCounter, c.n);
        wram_word(wram::ShakeOffsetY, c.shake);
        camera(c.cx, 0x0345);
        wram_word(0x0889, c.cf);
        // A marker in both bytes of the table entry, so that the split's low byte and the 0 above
        // it must both have been written.
        wram_word(0x7F0400, 0xAAAA);
        wram_byte(wram::InidispShadow, 0x0F);
        Outcome o = run_differential(lbl::CODE_809604, entry);
        EXPECT_EQ(call_names(o), (Names{"NorSpr_ProcessGraphicsDMAQueue", "CODE_80A2CD"}));
        Io want = opening(0x0000, 0x0F);
        pair(want, 0x210D, c.cx);
        // The register gets the y of before the run, $0345, while $0895 ends with the new value.
        // The new height thus reaches the register at the next VBlank at the earliest.
        pair(want, 0x210E, 0x0345);
        pair(want, 0x2112, c.bg3v);
        pair(want, 0x2111, c.bg3h);
        EXPECT_EQ(o.io, want);
        // $7F0400 lies in the second 64 KB of WRAM, which is index $10400 in the flat array.
        EXPECT_EQ(o.wram[0x10400], c.split);
        EXPECT_EQ(o.wram[0x10401], 0x00);
        EXPECT_EQ(word(o, 0x0895), c.camera_y);
        // The shake offset is used up by one run and cleared; left in place it would be added
        // again on the next frame.
        EXPECT_EQ(word(o, wram::ShakeOffsetY), 0);
        EXPECT_EQ(word(o, 0x0688), c.cx >> 1);
    }
}

TEST_F(VblankHandlerTest, TheColourRequest) {
    // The whole word decides whether there is a request, but the low byte alone is the colour
    // index: $0100 and $FF00 both upload to colour 0, and just $0000 uploads nothing.
    const struct {
        uint16_t request;
        int cgadd; // -1: no upload
    } cases[] = {{0x0000, -1}, {0x0100, 0x00}, {0x0041, 0x41}, {0xFF00, 0x00}};
    for (auto c : cases) {
        SCOPED_TRACE(c.request);
        wram_word(0x7F36BD, c.request);
        for (uint32_t k = 0; k < 4; ++k) wram_byte(0x7F36BF + k, static_cast<uint8_t>(0xC1 + k));
        camera(0x0301, 0x0123);
        wram_byte(wram::InidispShadow, 0x0F);
        Outcome o = run_differential(lbl::CODE_8096C4, entry);
        EXPECT_EQ(call_names(o), (Names{"NorSpr_ProcessGraphicsDMAQueue", "CODE_80A2CD"}));
        Io want;
        pair(want, 0x420B, 0);
        want[1].addr = 0x420C;
        if (c.cgadd >= 0) {
            want.push_back({0x2121, static_cast<uint8_t>(c.cgadd)});
            // Four bytes are two colours, sent low byte first. They come before the brightness
            // write in the expected order.
            for (uint8_t k = 0; k < 4; ++k) want.push_back({0x2122, static_cast<uint8_t>(0xC1 + k)});
        }
        want.push_back({0x2100, 0x0F});
        pair(want, 0x210D, 0x0301);
        // The vertical offset is the fixed value $FFFF; the camera's y of $0123 plays no part in
        // this handler.
        pair(want, 0x210E, 0xFFFF);
        EXPECT_EQ(o.io, want);
        EXPECT_EQ(word(o, 0x136BD), c.request) << "the request stays";
    }
}

TEST_F(VblankHandlerTest, Handler93B5) {
    const ScrollCase cases[] = {{0x0301, 0x0123}, {0xFEF8, 0xFFFF}, {0x0000, 0x0000}};
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.cx);
        camera(c.cx, c.cy);
        wram_word(0x1DF5, 0x4567);
        wram_byte(0x1DF9, 0x12);
        wram_byte(0x1DFB, 0x34);
        wram_byte(wram::InidispShadow, 0x0F);
        // 32 different bytes, $40 to $5F, so that a wrong start, length or order of the colour
        // upload would show in CGRAM below.
        for (uint32_t k = 0; k < 32; ++k) wram_byte(0x7F0000 + k, static_cast<uint8_t>(0x40 + k));
        Outcome o = run_differential(lbl::CODE_8093B5, entry);
        EXPECT_EQ(call_names(o), (Names{"NorSpr_ProcessGraphicsDMAQueue", "Level_DMATilemapColumnToVRAM",
                                        "CODE_818A6F", "CODE_80A2CD"}));
        Io want;
        pair(want, 0x420B, 0);
        want[1].addr = 0x420C;
        // Register pairs written by 16-bit stores, in this order. Channel 0 is prepared to send
        // $20 bytes from offset 0 in bank $7F to $2122, and the channel must be complete before
        // $420B starts it. The word from $1DF5 goes to both $4352 and $4308.
        for (auto [reg, v] : {std::pair<uint16_t, uint16_t>{0x4352, 0x4567}, {0x4302, 0x0000}, {0x4308, 0x4567},
                              {0x4305, 0x0020}, {0x4300, 0x2200}}) {
            want.push_back({reg, static_cast<uint8_t>(v)});
            want.push_back({static_cast<uint16_t>(reg + 1), static_cast<uint8_t>(v >> 8)});
        }
        want.push_back({0x4304, 0x7F});
        want.push_back({0x2121, 0x00});
        want.push_back({0x420B, 0x01});
        pair(want, 0x2111, 0x0012);
        pair(want, 0x2112, 0x0034);
        want.push_back({0x2100, 0x0F});
        pair(want, 0x210D, c.cx);
        pair(want, 0x210E, c.cy & 0xFF);
        pair(want, 0x210F, c.cx >> 1);
        pair(want, 0x2110, (c.cy >> 1) & 0xFF);
        EXPECT_EQ(o.io, want);
        // The 16 colours reached CGRAM.
        EXPECT_EQ(console->ppu->mem.cgram[0] & 0x7FFF, 0x4140);
        EXPECT_EQ(console->ppu->mem.cgram[15] & 0x7FFF, 0x5F5E & 0x7FFF);
    }
}

TEST_F(VblankHandlerTest, EveryYieldPointResumesInTheInterpreter) {
    camera(0x0301, 0x00F7);
    for (const KitLabel* l : {&lbl::CODE_80905C, &lbl::CODE_8090C3, &lbl::CODE_809137, &lbl::CODE_809196}) {
        SCOPED_TRACE(l->name);
        expect_every_yield_resumes(*l, entry);
    }
    // With y at $0200 the limit on y / 8 is exceeded, while $00F7 above stays below it at $1E, so
    // both sides of that branch are resumed for CODE_80905C.
    camera(0x0301, 0x0200);
    expect_every_yield_resumes(lbl::CODE_80905C, entry);
    expect_every_yield_resumes(lbl::CODE_8091F5, entry);
    for (const KitLabel* l : {&lbl::CODE_809446, &lbl::CODE_8094CC, &lbl::CODE_809543}) {
        SCOPED_TRACE(l->name);
        expect_every_yield_resumes(*l, entry);
    }
    expect_every_yield_resumes(lbl::CODE_8095B6, entry);
    expect_every_yield_resumes(lbl::CODE_8093B5, entry);
    // One frame each for the rising, the negated and the falling part of the wave, which take
    // different paths through the handler.
    for (uint16_t n : {0x0000, 0x0144, 0x0080}) {
        SCOPED_TRACE(n);
        wram_word(wram::FrameCounter, n);
        expect_every_yield_resumes(lbl::CODE_809604, entry);
    }
    wram_word(wram::ShakeOffsetY, 0x0040);
    expect_every_yield_resumes(lbl::CODE_809604, entry);
    // Swept first without a colour request and again with one below, because the upload adds
    // blocks that the short path never enters.
    expect_every_yield_resumes(lbl::CODE_8096C4, entry);
    wram_word(0x7F36BD, 0x0041);
    expect_every_yield_resumes(lbl::CODE_8096C4, entry);
    camera(0x0301, 0x00F0);
    expect_every_yield_resumes(lbl::CODE_809446, entry);
    expect_every_yield_resumes(lbl::CODE_8094CC, entry);
    // Every form of the layer table, an upload frame among them.
    wram_word(wram::FrameCounter, 3);
    for (uint16_t oy : {0x01C0, 0x0300, 0x0100, 0x0150}) {
        SCOPED_TRACE(oy);
        wram_word(0xDF, oy);
        expect_every_yield_resumes(lbl::CODE_809278, entry);
    }
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_809278, entry)) stops.push_back(p.block);
    // Uses the stops of the last state above, where the counter 3 selects an upload frame; on
    // another frame this block would not be reached.
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x8092A6u), stops.end()) << "a stop after the upload";
}

} // namespace
