// Register ports, latches and the snapshot sections.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "util/env.h"
#include "snes/ppu/ppu.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"

namespace {

// Drives a freshly reset PPU through its port functions and checks the fields, memories and read
// values that result. Ports are named by the low byte of their $21xx address, and many take two
// writes, so the order of calls within a test is part of what it checks. The snapshot tests go
// through save_sections and load_sections, which run the register section before the latch section
// in both directions. Process-wide settings such as the layer mask live outside PpuState, so they
// are reset on both sides of each test.
struct PpuFixture : ::testing::Test {
    PpuState* ppu = nullptr;
    void SetUp() override {
        ppu_globals_reset();
        ppu = ppu_create();
        // A fatal failure in SetUp keeps the test body from running, so the tests use ppu without
        // checking it for null.
        ASSERT_NE(ppu, nullptr);
        ppu_reset(ppu);
    }
    void TearDown() override {
        ppu_free(ppu);
        ppu_globals_reset();
    }
    // Setting the address also loads the VRAM read buffer, so a test that reads back must fill
    // VRAM before calling this.
    void set_vram_addr(uint16_t a) {
        ppu_write(ppu, 0x16, (uint8_t)a);
        ppu_write(ppu, 0x17, (uint8_t)(a >> 8));
    }
};

TEST_F(PpuFixture, OamWritesFillLowTableThenHighTableAndWrap) {
    for (int i = 0; i < 512; i++) ppu_write(ppu, 0x04, (uint8_t)i);
    EXPECT_EQ(ppu->mem.oam[0], 0x0100);
    // The last two bytes are 510 (0xFE) and 511 (0xFF), low byte first, which makes 0xFFFE.
    EXPECT_EQ(ppu->mem.oam[255], (uint16_t)((511 & 0xFF) << 8 | (510 & 0xFF)));
    EXPECT_EQ(ppu->oam_high_flag, 1);
    // These 512 bytes pass over the 32-byte high table 16 times. Byte 0 is last written at i =
    // 480: 480 & 0x3F is 0x20, so it ends as 0xA0.
    for (int i = 0; i < 512; i++) ppu_write(ppu, 0x04, (uint8_t)(0x80 | (i & 0x3F)));
    // Word address & 15 selects the byte pair: the last pass (addresses 240-255) wins.
    for (int b = 0; b < 32; b++) EXPECT_EQ(ppu->mem.oam_high[b], (uint8_t)(0x80 | ((480 + b) & 0x3F))) << b;
    EXPECT_EQ(ppu->oam_high_flag, 0);
    EXPECT_EQ(ppu->oam_addr, 0);
    // Both passes came to an even number of bytes, so this pair starts a new word at address 0
    // instead of completing an old one.
    ppu_write(ppu, 0x04, 0x11);
    ppu_write(ppu, 0x04, 0x22);
    EXPECT_EQ(ppu->mem.oam[0], 0x2211);
}

TEST_F(PpuFixture, OamReadsFollowTheSameAddressing) {
    ppu->mem.oam[3] = 0xBEEF;
    ppu->mem.oam_high[6] = 0x5A;
    ppu_write(ppu, 0x02, 3);
    EXPECT_EQ(ppu_read(ppu, 0x38), 0xEF);
    EXPECT_EQ(ppu_read(ppu, 0x38), 0xBE);
    EXPECT_EQ(ppu->oam_addr, 4);
    // Word address 3 covers bytes 6 and 7 of the high table, low byte first. The reads above had
    // moved the address to 4, so without the reload this would fetch byte 8.
    ppu_write(ppu, 0x03, 1);  // high table, address = OAMADDL = 3
    EXPECT_EQ(ppu_read(ppu, 0x38), 0x5A);
}

TEST_F(PpuFixture, ScrollLatches) {
    // The first byte waits in a latch and becomes the low part when the second arrives: 0x01 then
    // 0x02 gives 0x201.
    ppu_write(ppu, 0x0F, 0x01);
    ppu_write(ppu, 0x0F, 0x02);
    EXPECT_EQ(ppu->hofs[1], 0x201);
    ppu_write(ppu, 0x10, 0x34);
    ppu_write(ppu, 0x10, 0x03);
    EXPECT_EQ(ppu->vofs[1], 0x334);
    // BG1HOFS also feeds the 13-bit mode-7 scroll through the mode-7 latch.
    ppu_write(ppu, 0x0D, 0xCD);
    // 0x1F sets all five bits above the low byte, so the full 13-bit value shows up uncut.
    ppu_write(ppu, 0x0D, 0x1F);
    EXPECT_EQ(ppu->m7_scroll[0], 0x1FCD);
}

TEST_F(PpuFixture, Mode7RegistersAndMultiplier) {
    ppu_write(ppu, 0x1B, 0x00);
    ppu_write(ppu, 0x1B, 0xFF);  // A = -256
    ppu_write(ppu, 0x1C, 0x34);
    // The multiplier takes this last byte alone as its signed 8-bit operand; the 0x34 written
    // before it has no part in the product.
    ppu_write(ppu, 0x1C, 0x03);  // B high byte 3
    EXPECT_EQ(ppu->m7_matrix[0], -256);
    // -768 is 0xFFFFFD00 in two's complement, so the three result ports give 0x00, 0xFD and 0xFF.
    int32_t product = -256 * 3;
    EXPECT_EQ(ppu_read(ppu, 0x34), (uint8_t)product);
    EXPECT_EQ(ppu_read(ppu, 0x35), (uint8_t)(product >> 8));
    EXPECT_EQ(ppu_read(ppu, 0x36), (uint8_t)(product >> 16));
    ppu_write(ppu, 0x1F, 0xFF);
    // Only 13 bits of the centre are kept, and the field holds them without sign extension: 0xFFFF
    // becomes 0x1FFF, not -1.
    ppu_write(ppu, 0x1F, 0xFF);
    EXPECT_EQ(ppu->m7_centre[0], 0x1FFF);
}

TEST_F(PpuFixture, VramReadPrefetchAndIncrementMode) {
    for (int i = 0; i < 4; i++) ppu->mem.vram[0x1230 + i] = (uint16_t)(0xA000 + i);
    ppu_write(ppu, 0x15, 0x00);  // advance after the low byte
    set_vram_addr(0x1230);
    EXPECT_EQ(ppu_read(ppu, 0x39), 0x00);  // prefetched word's low byte
    EXPECT_EQ(ppu->vram_addr, 0x1231);
    EXPECT_EQ(ppu_read(ppu, 0x3A), 0xA0);  // no advance on the high byte
    EXPECT_EQ(ppu->vram_addr, 0x1231);
    // With bit 7 set the step waits for the high byte's port. The 0x02 below can only come from
    // the word at 0x1232, which shows that the address write itself loaded the buffer.
    ppu_write(ppu, 0x15, 0x80);
    set_vram_addr(0x1232);
    EXPECT_EQ(ppu_read(ppu, 0x39), 0x02);
    EXPECT_EQ(ppu->vram_addr, 0x1232);
    EXPECT_EQ(ppu_read(ppu, 0x3A), 0xA0);
    EXPECT_EQ(ppu->vram_addr, 0x1233);
}

TEST_F(PpuFixture, VramWritesHonourIncrementAndRemapping) {
    struct Case {
        uint8_t vmain;
        uint16_t addr;
        // Where the word lands after remapping and the cut to 15 address bits.
        uint16_t stored_at;
        // The address register afterwards: the address as written plus the step, with no remapping
        // applied, wrapping at 16 bits.
        uint16_t next;
    };
    // The low two bits of VMAIN choose a step of 1, 32, 128 or 128 words and the next two the
    // remapping. For 0x1234 the three remappings give 0x12A1, 0x13A0 and 0x11A4.
    const Case cases[] = {
        {0x80, 0x0100, 0x0100, 0x0101},
        {0x81, 0x0100, 0x0100, 0x0120},
        {0x82, 0x0100, 0x0100, 0x0180},
        {0x83, 0x0100, 0x0100, 0x0180},
        // Remapping rotates the low 8, 9 or 10 bits left by three.
        {0x84, 0x1234, (uint16_t)((0x1234 & ~0xFF) | ((0x1234 << 3) & 0xFF) | ((0x1234 >> 5) & 7)), 0x1235},
        {0x88, 0x1234, (uint16_t)((0x1234 & ~0x1FF) | ((0x1234 << 3) & 0x1FF) | ((0x1234 >> 6) & 7)), 0x1235},
        {0x8C, 0x1234, (uint16_t)((0x1234 & ~0x3FF) | ((0x1234 << 3) & 0x3FF) | ((0x1234 >> 7) & 7)), 0x1235},
        {0x80, 0xFFFF, 0x7FFF, 0x0000},
    };
    for (const Case& c : cases) {
        // Several cases store the same word at the same place, so VRAM is cleared first or an
        // earlier case could satisfy a later one.
        ppu_reset(ppu);
        ppu_write(ppu, 0x15, c.vmain);
        set_vram_addr(c.addr);
        ppu_write(ppu, 0x18, 0x34);
        ppu_write(ppu, 0x19, 0x12);
        EXPECT_EQ(ppu->mem.vram[c.stored_at], 0x1234) << std::hex << (int)c.vmain;
        EXPECT_EQ(ppu->vram_addr, c.next) << std::hex << (int)c.vmain;
    }
}

TEST_F(PpuFixture, WordStoreToVramDataBehavesAsTwoByteStores) {
    // Increment after the high byte: one word at the remapped address.
    ppu_write(ppu, 0x15, 0x84);
    set_vram_addr(0x1234);
    // Taken before the store, because the store advances the address from which the remapping is
    // worked out.
    uint16_t remapped = ppu_vram_remap(ppu);
    ppu_vram_write_word(ppu, 0xBEEF);
    EXPECT_EQ(ppu->mem.vram[remapped], 0xBEEF);
    EXPECT_EQ(ppu->vram_addr, 0x1235);
    // Increment after the low byte: the high byte lands in the next word.
    ppu_reset(ppu);
    ppu_write(ppu, 0x15, 0x01);
    set_vram_addr(0x0200);
    // The low byte goes to 0x0200 and moves the address on by 32 at once, so the high byte goes to
    // 0x0220 and moves nothing. The other halves stay 0 from the reset.
    ppu_vram_write_word(ppu, 0xBEEF);
    EXPECT_EQ(ppu->mem.vram[0x0200], 0x00EF);
    EXPECT_EQ(ppu->mem.vram[0x0220], 0xBE00);
    EXPECT_EQ(ppu->vram_addr, 0x0220);
}

TEST_F(PpuFixture, CgramWritesAndReads) {
    ppu_write(ppu, 0x21, 0xFF);
    ppu_write(ppu, 0x22, 0x34);
    ppu_write(ppu, 0x22, 0xF2);
    EXPECT_EQ(ppu->mem.cgram[0xFF], 0xF234);  // bit 15 kept as written
    EXPECT_EQ(ppu->cgram_addr, 0);             // wraps
    // The address wrapped to 0 after the write, so it has to be set again to read the same entry.
    ppu_write(ppu, 0x21, 0xFF);
    EXPECT_EQ(ppu_read(ppu, 0x3B), 0x34);
    EXPECT_EQ(ppu_read(ppu, 0x3B), 0x72);      // bit 7 masked on the second read
    EXPECT_EQ(ppu->cgram_addr, 0);
}

TEST_F(PpuFixture, FixedColourAndWindowRegisters) {
    ppu_write(ppu, 0x32, 0xE0 | 5);  // all three to 5
    EXPECT_EQ(ppu->fixed_colour, 5 | (5 << 5) | (5 << 10));
    // Bits 5 to 7 pick which of red, green and blue take the low five bits. 0x40 picks green
    // alone, so the other two keep their 5.
    ppu_write(ppu, 0x32, 0x40 | 31);
    EXPECT_EQ(ppu->fixed_colour, 5 | (31 << 5) | (5 << 10));
    ppu_write(ppu, 0x23, 0x12);
    ppu_write(ppu, 0x24, 0x34);
    ppu_write(ppu, 0x25, 0x56);
    // The three selection registers are packed with the first in the lowest byte, which leaves
    // four bits per layer.
    EXPECT_EQ(ppu->window_sel, 0x563412u);
    ppu_write(ppu, 0x2A, 0xAB);
    ppu_write(ppu, 0x2B, 0x0C);
    EXPECT_EQ(ppu->window_logic, 0x0CAB);
    ppu_write(ppu, 0x30, 0x11);
    ppu_write(ppu, 0x31, 0x22);
    EXPECT_EQ(ppu->cgwsel, 0x11);
    EXPECT_EQ(ppu->cgadsub, 0x22);
    ppu_write(ppu, 0x34, 0x99);  // ignored
    EXPECT_EQ(ppu_read(ppu, 0x33), 0);
    EXPECT_EQ(ppu_read(ppu, 0x40), 0);
}

// Stands in for the beam position: user points to two words, horizontal then vertical, which must
// last as long as the source is in use.
void beam_at(void* user, uint32_t* h, uint32_t* v) {
    const uint32_t* pos = static_cast<const uint32_t*>(user);
    *h = pos[0];
    *v = pos[1];
}

TEST_F(PpuFixture, CounterLatchAndStatus) {
    // The horizontal position counts four units per dot, so this latches as dot 0x1A5. Both values
    // need a ninth bit, which a counter port returns on its second read.
    uint32_t pos[2] = {4 * 0x1A5, 0x107};
    ppu_set_beam_source(beam_at, pos);
    EXPECT_EQ(ppu_read(ppu, 0x37), 0);
    EXPECT_EQ(ppu_read(ppu, 0x3C), 0xA5);
    EXPECT_EQ(ppu_read(ppu, 0x3C), 0x01);
    EXPECT_EQ(ppu_read(ppu, 0x3D), 0x07);
    // This read also returns both counter ports to their low byte. 0x3D has been read only once,
    // so without that its next read would give 0x01 instead of 0x07.
    EXPECT_EQ(ppu_read(ppu, 0x3F) & 0x40, 0x40);  // latched, then cleared with the read flags
    EXPECT_EQ(ppu_read(ppu, 0x3C), 0xA5);
    EXPECT_EQ(ppu_read(ppu, 0x3D), 0x07);
    EXPECT_EQ(ppu_read(ppu, 0x3F) & 0x40, 0);
    ppu->time_over = 1;
    // Bit 7 is the flag just set; the low bits are the chip's version number, 1 here and 3 in the
    // other status port.
    EXPECT_EQ(ppu_read(ppu, 0x3E), 0x81);
    ppu->field = 1;
    EXPECT_EQ(ppu_read(ppu, 0x3F), 0x83);
}

TEST_F(PpuFixture, VblankReloadsOamAddressUnlessForcedBlank) {
    ppu_write(ppu, 0x02, 0x40);
    ppu_write(ppu, 0x03, 0x01);
    // One byte leaves a pair half written, so the check that oam_second is 0 after the reload
    // means something.
    ppu_write(ppu, 0x04, 1);
    // Bit 0 asks for interlace and bit 2 for overscan; they take effect through latches.
    ppu_write(ppu, 0x33, 0x05);
    ppu->oam_addr = 0x77;
    // Forced blank holds back the OAM reload but not the interlace latch, which is taken either
    // way.
    ppu_write(ppu, 0x00, 0x80);
    ppu_vblank_start(ppu);
    EXPECT_EQ(ppu->oam_addr, 0x77);
    EXPECT_EQ(ppu->interlace_latch, 1);
    ppu_write(ppu, 0x00, 0x0F);
    ppu_vblank_start(ppu);
    EXPECT_EQ(ppu->oam_addr, 0x40);
    EXPECT_EQ(ppu->oam_high_flag, 1);
    EXPECT_EQ(ppu->oam_second, 0);
    EXPECT_EQ(ppu_latch_overscan(ppu), 1);
}

TEST_F(PpuFixture, ResetKeepsOutputBindingOnly) {
    // No line is drawn here, so 16 words are enough although the pitch given is 1024 bytes.
    uint32_t pixels[16];
    ppu_set_output(ppu, pixels, 1024, 17);
    ppu_write(ppu, 0x05, 3);
    ppu->mem.vram[5] = 9;
    ppu_set_margins(ppu, 20);
    ppu_reset(ppu);
    EXPECT_EQ(ppu->output, pixels);
    EXPECT_EQ(ppu->output_pitch, 1024u);
    EXPECT_EQ(ppu->output_flags, 17u);
    EXPECT_EQ(ppu->vram_inc, 1);
    EXPECT_EQ(ppu->bgmode, 0);
    EXPECT_EQ(ppu->mem.vram[5], 0);
    EXPECT_EQ(ppu->margin_capacity, 0);
}

// ---------------------------------------------------------------- snapshots

std::vector<uint8_t> save_sections(PpuState* ppu) {
    // Registers and memories come first, latches second; load_sections has to read them in the
    // same order.
    std::vector<uint8_t> bytes = state_stream_bytes([ppu](StateStream* s) {
        ppu_save_state(ppu, s);
        ppu_save_latches(ppu, s);
    });
    EXPECT_FALSE(bytes.empty());
    return bytes;
}

// The same two section functions read when the stream is opened with false. The result covers both
// sections, and a refusal of the latches does not mean the registers were left as they were.
bool load_sections(PpuState* ppu, std::vector<uint8_t>& bytes) {
    StateStreamMem in;
    state_stream_mem_init(&in, bytes.data(), bytes.size(), false);
    ppu_save_state(ppu, &in.base);
    ppu_save_latches(ppu, &in.base);
    return !in.base.failed;
}

TEST_F(PpuFixture, SnapshotSectionsLayoutAndRoundTrip) {
    ppu_write(ppu, 0x00, 0x8F);
    ppu_write(ppu, 0x31, 0x5A);
    ppu_write(ppu, 0x30, 0xA5);
    // 0x8D means step after the high byte, remapping 3 and a step of 32 words, the three settings
    // checked in the copy.
    ppu_write(ppu, 0x15, 0x8D);
    set_vram_addr(0x4321);
    ppu->mem.cgram[1] = 0x1234;
    ppu->mem.vram[32767] = 0xCAFE;
    ppu->m7_line_x = -5;
    ppu->latched_v = 0x123;
    ppu->field = 1;
    std::vector<uint8_t> bytes = save_sections(ppu);
    // Each section has an 8-byte header of tag and length. The first holds 64 bytes of registers,
    // 512 of CGRAM, 65536 of VRAM and 544 of OAM, 66656 in all; the second holds 38.
    ASSERT_EQ(bytes.size(), 66664u + 46u);
    EXPECT_EQ(std::memcmp(bytes.data(), "PPU0", 4), 0);
    EXPECT_EQ(bytes[4] | bytes[5] << 8 | bytes[6] << 16, 66656);
    EXPECT_EQ(bytes[8], 0x8F);        // INIDISP at offset 0 of the register block
    EXPECT_EQ(bytes[8 + 62], 0x5A);   // CGADSUB before CGWSEL
    EXPECT_EQ(bytes[8 + 63], 0xA5);
    EXPECT_EQ(bytes[72 + 2], 0x34);   // CGRAM[1] low byte
    EXPECT_EQ(std::memcmp(bytes.data() + 66664, "PPI0", 4), 0);
    EXPECT_EQ(bytes[66668], 38);
    EXPECT_EQ(bytes[66672], 0x21);    // VRAM address low byte
    EXPECT_EQ(bytes[66672 + 4], 32);  // the increment in words
    PpuState* copy = ppu_create();
    ppu_reset(copy);
    ASSERT_TRUE(load_sections(copy, bytes));
    // The register block is the first 64 bytes of PpuState, so the fields at its start cannot be
    // moved without changing the snapshot.
    EXPECT_EQ(std::memcmp(copy, ppu, 64), 0);
    EXPECT_EQ(std::memcmp(&copy->mem, &ppu->mem, sizeof(PpuMemory)), 0);
    EXPECT_EQ(copy->vram_addr, 0x4321);
    EXPECT_EQ(copy->vram_remap, 3);
    EXPECT_EQ(copy->vram_inc, 32);
    EXPECT_EQ(copy->m7_line_x, -5);
    EXPECT_EQ(copy->latched_v, 0x123);
    EXPECT_EQ(copy->field, 1);
    ppu_free(copy);
}

TEST_F(PpuFixture, LatchSectionNormalisesFlagsAndRefusesImpossibleVramSettings) {
    std::vector<uint8_t> bytes = save_sections(ppu);
    const size_t latches = 66664 + 8;
    // Any non-zero flag byte must load as 1.
    bytes[latches + 2] = 7;     // increment-after-high flag
    bytes[latches + 28] = 0x40; // field flag
    PpuState* copy = ppu_create();
    ppu_reset(copy);
    ASSERT_TRUE(load_sections(copy, bytes));
    EXPECT_EQ(copy->vram_inc_high, 1);
    EXPECT_EQ(copy->field, 1);

    struct Bad {
        size_t at;
        uint8_t value;
    };
    // Remapping has the values 0 to 3 and the step is 1, 32 or 128, so 4 as a remapping and 0, 2
    // or 255 as a step cannot have been saved.
    for (Bad bad : {Bad{3, 4}, Bad{4, 0}, Bad{4, 2}, Bad{4, 255}}) {
        std::vector<uint8_t> b = save_sections(ppu);
        b[latches + bad.at] = bad.value;
        // Values the image does not hold: if the load stored anything before checking, they would
        // be overwritten.
        copy->vram_addr = 0x7777;
        copy->vram_inc = 128;
        EXPECT_FALSE(load_sections(copy, b)) << bad.at << " " << (int)bad.value;
        EXPECT_EQ(copy->vram_addr, 0x7777);  // latches untouched
        EXPECT_EQ(copy->vram_inc, 128);
    }
    ppu_free(copy);
}

TEST_F(PpuFixture, ResetLatchesDerivesFromRegistersForOlderImages) {
    ppu_write(ppu, 0x02, 0x21);
    ppu_write(ppu, 0x03, 0x01);
    ppu_write(ppu, 0x33, 0x04);
    ppu->mem.vram[0] = 0x4455;
    // The fields from here on get values that no register write led to, so each must be derived
    // again or cleared.
    ppu->vram_addr = 0x999;
    ppu->vram_inc = 128;
    ppu->cgram_second = 1;
    ppu->counters_latched = 1;
    ppu_reset_latches(ppu);
    EXPECT_EQ(ppu->oam_addr, 0x21);
    EXPECT_EQ(ppu->oam_high_flag, 1);
    // The address returns to 0, so the read buffer must hold VRAM word 0.
    EXPECT_EQ(ppu->vram_read_buffer, 0x4455);
    EXPECT_EQ(ppu->vram_addr, 0);
    EXPECT_EQ(ppu->vram_inc, 1);
    EXPECT_EQ(ppu->cgram_second, 0);
    EXPECT_EQ(ppu->overscan_latch, 1);
    EXPECT_EQ(ppu->interlace_latch, 0);
    EXPECT_EQ(ppu->counters_latched, 0);
}

// ---------------------------------------------------------------- host controls

TEST_F(PpuFixture, MarginSettersClamp) {
    ppu_set_margins(ppu, 200);
    EXPECT_EQ(ppu->margin_capacity, 96);
    ppu_set_margins(ppu, 300);  // taken as a byte: 44
    EXPECT_EQ(ppu->margin_capacity, 44);
    EXPECT_EQ(ppu->margin_left, 44);
    // A new capacity sets the current widths to 0 instead of trimming 44 to 43.
    ppu_set_margin_capacity(ppu, 43);
    EXPECT_EQ(ppu->margin_left, 0);
    // Each value is clamped by its own limit: left at 0, right at the capacity of 43, extra width
    // at 16.
    ppu_set_margin_widths(ppu, -5, 120, 40);
    EXPECT_EQ(ppu->margin_left, 0);
    EXPECT_EQ(ppu->margin_right, 43);
    EXPECT_EQ(ppu->extra_width, 16);
    ppu_set_x_offset(ppu, 200);
    EXPECT_EQ(ppu->x_offset, 96);
    ppu_set_x_offset(ppu, -200);
    EXPECT_EQ(ppu->x_offset, -96);
}

TEST_F(PpuFixture, LayerMaskSeededFromEnvironmentOnFirstBinding) {
    struct Case {
        const char* value;
        uint8_t mask;
    };
    // The number's prefix sets its base, so 017 is octal 15, and only the low byte is kept: 300 -
    // 256 = 44.
    const Case cases[] = {{"0x11", 0x11}, {"0", 0}, {"", 255}, {"017", 15}, {"300", 44}};
    uint32_t pixels[1];
    for (const Case& c : cases) {
        ppu_globals_reset();
        env_set("KESTRUN_LAYER_MASK", c.value);
        ppu_set_output(ppu, pixels, 4, 17);
        EXPECT_EQ(ppu_layer_mask(), c.mask) << c.value;
        // A different value now must have no effect until the globals are reset.
        env_set("KESTRUN_LAYER_MASK", "1");
        ppu_set_output(ppu, pixels, 4, 17);  // read once only
        EXPECT_EQ(ppu_layer_mask(), c.mask) << c.value;
    }
    // Later tests in the same process bind outputs too and would be seeded from a mask left here.
    env_set("KESTRUN_LAYER_MASK", nullptr);
    ppu_globals_reset();
}

}  // namespace
