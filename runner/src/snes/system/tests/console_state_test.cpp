/*
 * Checks the console's snapshot: its size, the place of fields in it, a save and load round trip,
 * an older layout, out-of-range values and a truncated load. console_save_state does both
 * directions, the stream deciding whether bytes are written or read. The tests address the image
 * by fixed offsets, so the constants below must follow the order and sizes of the sections, and
 * the fixture's cartridge must keep its 2 KiB SRAM.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "snes/system/console.h"
#include "console_test_support.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"

namespace {

// Section sizes of a snapshot's console part with a 2 KiB SRAM cartridge.
constexpr size_t kCoreCpu = 24;
constexpr size_t kApu = 65536 + 40 + 33664 + 15;
constexpr size_t kDma = 216;
constexpr size_t kPpuCore = 66664;
constexpr size_t kPpuLatches = 46;
constexpr size_t kSram = 2048;
constexpr size_t kTiming = 40;
constexpr size_t kJoypad = 7;
constexpr size_t kDmaAt = kCoreCpu + kApu;
constexpr size_t kTimingAt = kDmaAt + kDma + kPpuCore + kPpuLatches + kSram;
constexpr size_t kWramAt = kTimingAt + kTiming;
constexpr size_t kPortAt = kWramAt + kWramSize;
constexpr size_t kJoypadAt = kPortAt + 4;
constexpr size_t kImage = kJoypadAt + kJoypad;
static_assert(kImage + 8 == 299384); // with the image's 8-byte header

// The snapshot version is set outside the console object, so it is put back to 0 on the way in and
// out; otherwise the test that selects version 5 could change the layout for later ones.
class ConsoleState_ : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        savestate_set_version(0);
        TestRom spec; // LoROM with 2 KiB SRAM
        load(spec);
    }
    void TearDown() override {
        savestate_set_version(0);
        ConsoleTest::TearDown();
    }

    // The spare 4096 bytes leave room for an image that has grown, so that its size can still be
    // compared. Saving also clears the CPU's emulation flag, so two saves in a row can differ at
    // byte 22.
    std::vector<uint8_t> save() {
        std::vector<uint8_t> image(kImage + 4096);
        StateStreamMem out;
        state_stream_mem_init(&out, image.data(), image.size(), true);
        console_save_state(console, &out.base);
        EXPECT_FALSE(state_stream_failed(&out.base));
        image.resize(out.position);
        return image;
    }

    // A length below the image's size makes the stream run out part way, which is reported as
    // false.
    bool restore(std::vector<uint8_t>& image, size_t length) {
        StateStreamMem in;
        state_stream_mem_init(&in, image.data(), length, false);
        console_save_state(console, &in.base);
        return !state_stream_failed(&in.base);
    }

    // The values stay within the ranges that loading enforces (hpos below 1364, DMA mode up to 7,
    // pattern index up to 3), so a round trip must return them unchanged.
    void scribble() {
        ConsoleState* c = console;
        c->hpos = 1234;
        c->vpos = 230;
        c->apu_credit = 12.25;
        c->h_irq_enable = 1;
        c->nmi_enable = 1;
        c->htime = 0x155;
        c->vtime = 0x0E0;
        c->irq_flag = 1;
        c->in_vblank = 1;
        c->auto_joypad_enable = 1;
        c->auto_joypad_busy = 3000;
        c->wrio_bit7 = 1;
        c->multiplicand = 0x42;
        c->product = 0x1357;
        c->dividend = 0x2468;
        c->quotient = 0x9ABC;
        c->wram_port_address = 0x1ABCD;
        c->joypad_latch = 1;
        c->serial_index1 = 5;
        c->serial_index2 = 16;
        c->latched_pad1 = 0x0ABC;
        c->latched_pad2 = 0x0123;
        c->dma->channels[1].a1_address = 0xBEEF;
        c->dma->channels[1].mode = 4;
        c->dma->channels[1].pattern_index = 2;
        c->cart->sram[0x7FF] = 0xEE;
        c->cpu->a = 0x7777;
        for (uint32_t i = 0; i < kWramSize; i += 97) wram[i] = (uint8_t)(i >> 3);
    }
};

} // namespace

TEST_F(ConsoleState_, SectionsHaveTheirExactSizesAndPlaces) {
    scribble();
    ConsoleState* c = console;
    EXPECT_EQ(state_stream_count([c](StateStream* s) { console_save_state(c, s); }), kImage);
    std::vector<uint8_t> image = save();
    ASSERT_EQ(image.size(), kImage);
    const uint8_t* t = image.data() + kTimingAt;
    EXPECT_EQ(t[0] | (t[1] << 8), 1234);
    EXPECT_EQ(t[2] | (t[3] << 8), 230);
    double credit;
    std::memcpy(&credit, t + 8, 8);
    EXPECT_EQ(credit, 12.25);
    EXPECT_EQ(t[16], 1);
    EXPECT_EQ(t[20] | (t[21] << 8), 0x155);
    EXPECT_EQ(t[22] | (t[23] << 8), 0x0E0);
    EXPECT_EQ(t[25], 1);
    EXPECT_EQ(t[28] | (t[29] << 8), 3000);
    EXPECT_EQ(t[31], 0x42);
    EXPECT_EQ(t[36] | (t[37] << 8), 0x9ABC);
    EXPECT_EQ(image[kWramAt + 97], wram[97]);
    const uint8_t* port = image.data() + kPortAt;
    EXPECT_EQ(port[0] | (port[1] << 8) | (port[2] << 16), 0x1ABCD);
    const uint8_t* pads = image.data() + kJoypadAt;
    EXPECT_EQ(pads[0], 1);
    EXPECT_EQ(pads[1], 5);
    EXPECT_EQ(pads[2], 16);
    EXPECT_EQ(pads[3] | (pads[4] << 8), 0x0ABC);
    EXPECT_EQ(pads[5] | (pads[6] << 8), 0x0123);
    // Each DMA channel takes 26 bytes, so channel 1 starts at 26.
    const uint8_t* ch1 = image.data() + kDmaAt + 26;
    EXPECT_EQ(ch1[2] | (ch1[3] << 8), 0xBEEF);
    EXPECT_EQ(ch1[16], 4);
    EXPECT_EQ(ch1[24], 2);
    EXPECT_EQ(image[kTimingAt - 1], 0xEE); // the SRAM's last byte
}

TEST_F(ConsoleState_, RoundTripRestoresEveryField) {
    scribble();
    std::vector<uint8_t> image = save();
    // Marks in the audio and picture sections, which pass through whole.
    image[kCoreCpu + 0x1234] = 0x55;
    image[kDmaAt + kDma + 100] = 0x66;
    image[kDmaAt + kDma + kPpuCore + 20] = 0x77;
    // This copies the pointers in the struct, not the DMA unit or WRAM behind them, so those need
    // copies of their own before the reset and load change them.
    ConsoleState before = *console;
    DmaState dma_before = *console->dma;
    std::vector<uint8_t> wram_before = wram;

    console_reset(console, 1);
    console->cart->sram[0x7FF] = 0;
    ASSERT_TRUE(restore(image, image.size()));

    ConsoleState* c = console;
    EXPECT_EQ(c->hpos, before.hpos);
    EXPECT_EQ(c->vpos, before.vpos);
    EXPECT_EQ(c->apu_credit, before.apu_credit);
    EXPECT_EQ(c->h_irq_enable, 1);
    EXPECT_EQ(c->nmi_enable, 1);
    EXPECT_EQ(c->htime, before.htime);
    EXPECT_EQ(c->vtime, before.vtime);
    EXPECT_EQ(c->irq_flag, 1);
    EXPECT_EQ(c->in_vblank, 1);
    EXPECT_EQ(c->auto_joypad_busy, 3000);
    EXPECT_EQ(c->wrio_bit7, 1);
    EXPECT_EQ(c->multiplicand, 0x42);
    EXPECT_EQ(c->product, 0x1357);
    EXPECT_EQ(c->dividend, 0x2468);
    EXPECT_EQ(c->quotient, 0x9ABC);
    EXPECT_EQ(c->wram_port_address, 0x1ABCDu);
    EXPECT_EQ(c->joypad_latch, 1);
    EXPECT_EQ(c->serial_index1, 5);
    EXPECT_EQ(c->serial_index2, 16);
    EXPECT_EQ(c->latched_pad1, 0x0ABC);
    EXPECT_EQ(c->latched_pad2, 0x0123);
    EXPECT_EQ(0, std::memcmp(c->dma->channels, dma_before.channels, sizeof dma_before.channels));
    EXPECT_EQ(wram, wram_before);
    EXPECT_EQ(c->cart->sram[0x7FF], 0xEE);
    EXPECT_EQ(c->cpu->a, 0x7777);
    EXPECT_EQ(g_links.ppu_latch_resets, 0);

    // Saving again gives the same image, apart from the emulation flag.
    std::vector<uint8_t> again = save();
    // The first save wrote the flag as 1 and then cleared it, so byte 22 is the one expected
    // difference. The marks set above are checked only by this comparison.
    image[22] = 0;
    EXPECT_EQ(again, image);
}

TEST_F(ConsoleState_, EmulationFlagIsClearedByEveryTransfer) {
    std::vector<uint8_t> first = save(); // right after a reset
    EXPECT_EQ(first[22], 1);
    std::vector<uint8_t> second = save();
    EXPECT_EQ(second[22], 0);
    first[22] = 0;
    EXPECT_EQ(first, second);
}

TEST_F(ConsoleState_, OlderLayoutsUseTheLongTimingBlockAndNoLatchesOrPads) {
    scribble();
    savestate_set_version(5);
    std::vector<uint8_t> image = save();
    EXPECT_EQ(image.size(), kImage - kPpuLatches + 8 - kJoypad);
    // Without the 46 latch bytes the timing block starts that much earlier. It is 8 bytes longer
    // than the current one, which moves the busy count from 28 to 36.
    const uint8_t* t = image.data() + kTimingAt - kPpuLatches;
    EXPECT_EQ(t[0] | (t[1] << 8), 1234);
    EXPECT_EQ(t[16 + 8 + 12] | (t[16 + 8 + 13] << 8), 3000); // busy at 28 of the short block

    console_reset(console, 1);
    // The version is still 5 here, as the load must expect the layout that was written. With no
    // latch section in the image, the load resets the latches instead.
    ASSERT_TRUE(restore(image, image.size()));
    EXPECT_EQ(console->hpos, 1234);
    EXPECT_EQ(console->vpos, 230);
    EXPECT_EQ(console->apu_credit, 12.25);
    EXPECT_EQ(console->auto_joypad_busy, 3000);
    EXPECT_EQ(console->quotient, 0x9ABC);
    EXPECT_EQ(console->wram_port_address, 0x1ABCDu);
    EXPECT_EQ(g_links.ppu_latch_resets, 1);
    EXPECT_EQ(console->joypad_latch, 0);
    EXPECT_EQ(console->serial_index1, 0);
    EXPECT_EQ(console->latched_pad1, 0);
}

TEST_F(ConsoleState_, LoadedValuesAreBroughtIntoRange) {
    std::vector<uint8_t> image = save();
    uint8_t* t = image.data() + kTimingAt;
    t[0] = 0x88; // hpos 5000
    t[1] = 0x13;
    t[2] = 0xE8; // vpos 1000
    t[3] = 0x03;
    double nan = std::nan("");
    std::memcpy(t + 8, &nan, 8);
    t[24] = 7;    // NMI flag
    t[23] = 0xFF; // VTIME high byte
    std::memset(image.data() + kPortAt, 0xFF, 4);
    uint8_t* ch0 = image.data() + kDmaAt;
    ch0[16] = 0xFF; // mode
    ch0[24] = 0xFF; // pattern index
    ch0[17] = 2;    // fixed
    ASSERT_TRUE(restore(image, image.size()));

    // Positions past the end are held at the last valid one, not wrapped: 5000 becomes 1363 and
    // 1000 becomes 261.
    EXPECT_EQ(console->hpos, kClocksPerLine - 1);
    EXPECT_EQ(console->vpos, kLinesPerFrame - 1);
    EXPECT_EQ(console->apu_credit, 0.0);
    EXPECT_EQ(console->nmi_flag, 1);
    EXPECT_LE(console->vtime, 0x1FF);
    EXPECT_EQ(console->wram_port_address, 0x1FFFFu);
    EXPECT_EQ(console->dma->channels[0].mode, 7);
    EXPECT_EQ(console->dma->channels[0].pattern_index, 3);
    EXPECT_EQ(console->dma->channels[0].fixed, 1);

    // The machine runs on from there.
    console_advance_beam(console, 2, true);
    EXPECT_EQ(console->vpos, 0);
    EXPECT_EQ(console->hpos, 1);
    wram[0x1FFFF] = 0x3A;
    EXPECT_EQ(read(0x2180), 0x3A);
    // A one-byte DMA on channel 0 has to run from the corrected state, and it leaves pattern_index
    // at 0.
    write(0x4300, 0x00);
    write(0x4301, 0x18);
    write(0x4305, 1);
    write(0x4306, 0);
    write(0x420B, 0x01);
    EXPECT_EQ(console->dma->channels[0].pattern_index, 0);
}

TEST_F(ConsoleState_, FailedLoadKeepsTheTimingBlock) {
    std::vector<uint8_t> image = save();
    console->hpos = 77;
    console->quotient = 0x4444;
    // The cut falls 20 bytes into the 40-byte block, after hpos and before quotient. hpos keeps 77
    // although its bytes were present, so the block is applied only once it has been read whole.
    EXPECT_FALSE(restore(image, kTimingAt + 20));
    EXPECT_EQ(console->hpos, 77);
    EXPECT_EQ(console->quotient, 0x4444);
}
