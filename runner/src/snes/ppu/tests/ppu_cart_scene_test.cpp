// A cartridge of our own (data/ppu_cart_scene.s) runs in the 65816
// interpreter over the console's bus: it fills VRAM, CGRAM and OAM from ROM
// through general DMA, sets up a mode-1 scene with sprites and stops. The
// real PPU then renders the frame, which is written as the PNG artefact
// "artefacts/ppu_cart_scene.png" and pinned by the SHA-256 of its pixels
// (the image was inspected). The memory and pixel checks say which part
// went wrong when the hash does not match.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "interp/interp65816.h"
#include "snes/ppu/ppu.h"
#include "ppu_test_support.h"
#include "interp/scheduler.h"
#include "snes/system/system_bus.h"
#include "synthetic_image.h"

namespace {

std::vector<uint8_t> read_file(const char* path) {
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return bytes;
    uint8_t chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return bytes;
}

// Labels of an ld65 label file, lines "al 00813C .palette".
std::map<std::string, uint32_t> read_labels(const char* path) {
    std::map<std::string, uint32_t> labels;
    std::FILE* f = std::fopen(path, "r");
    if (!f) return labels;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        unsigned addr = 0;
        char name[200];
        if (std::sscanf(line, "al %x .%199s", &addr, name) == 2) labels[name] = addr;
    }
    std::fclose(f);
    return labels;
}

// File offset of a LoROM address in banks $00-$3F / $80-$BF, $8000-$FFFF.
uint32_t lorom_offset(uint32_t addr24) { return (((addr24 >> 16) & 0x7F) << 15) | (addr24 & 0x7FFF); }

uint8_t console_read_cb(void* user, uint32_t address) {
    return console_bus_read(static_cast<ConsoleState*>(user), address);
}

void console_write_cb(void* user, uint32_t address, uint8_t value) {
    console_bus_write(static_cast<ConsoleState*>(user), address, value);
}

// Output pixel of a BGR555 colour at full brightness.
uint32_t rgb_pixel(int r, int g, int b) {
    auto bright = [](int v) { return (uint32_t)((v << 3) | (v >> 2)); };
    return (bright(r) << 16) | (bright(g) << 8) | bright(b);
}

uint32_t colour_pixel(uint16_t colour) { return rgb_pixel(colour & 31, (colour >> 5) & 31, (colour >> 10) & 31); }

constexpr uint32_t kDoneMark = 0xC0DE;

class PpuCartScene : public ::testing::Test {
protected:
    void SetUp() override {
        ppu_globals_reset();
        // The test's interpreter loop, not the runtime's bridge, runs the
        // code; the beam moves only where the test moves it.
        g_sched.bridge_active = 1;
        image = read_file(QVR1_PPU_CART_SCENE_BIN);
        ASSERT_EQ(image.size(), 0x10000u) << QVR1_PPU_CART_SCENE_BIN;
        labels = read_labels(QVR1_PPU_CART_SCENE_LABELS);
        ASSERT_TRUE(labels.count("reset") && labels.count("palette_end")) << QVR1_PPU_CART_SCENE_LABELS;
        // The checksum and its complement, as a cartridge build writes them.
        synthetic_image_set_checksum(image, synthetic_header_offset(SyntheticMap::kLorom));

        wram.assign(kWramSize, 0);
        console = console_create(wram.data());
        ASSERT_NE(console, nullptr);
        ASSERT_TRUE(console_load_rom(console, image.data(), (uint32_t)image.size()));
        console_reset(console, 1);
        bus_reset();
        bus_configure(console, console->cart, console->cart->rom, console->cart->rom_size);
        ppu = console->ppu;

        cpu = interp_create(console, console_read_cb, console_write_cb);
        ASSERT_NE(cpu, nullptr);
        interp_reset(cpu);
        while (!cpu->stopped && steps < 100000) {
            interp_step(cpu);
            steps++;
        }
    }

    void TearDown() override {
        interp_free(cpu);
        bus_reset();
        console_free(console);
        ppu_globals_reset();
    }

    uint32_t label(const char* name) {
        auto it = labels.find(name);
        EXPECT_NE(it, labels.end()) << name;
        return it == labels.end() ? 0 : it->second;
    }

    // ROM bytes between two labels.
    std::vector<uint8_t> rom_range(const char* first, const char* end) {
        uint32_t a = lorom_offset(label(first)), b = lorom_offset(label(end));
        return std::vector<uint8_t>(image.begin() + a, image.begin() + b);
    }

    // Renders lines 0-224 as the post-frame replay does, into a 256 x 224 frame.
    PpuTestFrame render(uint32_t flags) {
        PpuTestFrame f;
        f.ppu = ppu;
        f.width = 256;
        f.pixels.assign(256 * 224, 0xDEADBEEF);
        ppu_set_output(ppu, f.pixels.data(), 256 * 4, flags);
        for (int line = 0; line <= 224; line++) ppu_run_line(ppu, line);
        ppu_latch_overscan(ppu);
        ppu_vblank_start(ppu);
        ppu_set_output(ppu, nullptr, 0, flags);
        return f;
    }

    std::vector<uint8_t> image;
    std::map<std::string, uint32_t> labels;
    std::vector<uint8_t> wram;
    ConsoleState* console = nullptr;
    PpuState* ppu = nullptr;
    Interp65816* cpu = nullptr;
    uint64_t steps = 0;
};

TEST_F(PpuCartScene, ProgramRunsToItsEndAndSetsUpModeOne) {
    EXPECT_EQ(console->cart->map_type, kMapLorom);
    ASSERT_TRUE(cpu->stopped) << "pc " << std::hex << (unsigned)cpu->pb << ":" << cpu->pc;
    EXPECT_EQ(wram[0] | (wram[1] << 8), (int)kDoneMark) << "stopped in an interrupt vector";

    EXPECT_EQ(ppu->inidisp, 0x0F);
    EXPECT_EQ(ppu->bgmode, 0x09);
    EXPECT_EQ(ppu->obsel, 0x02);
    EXPECT_EQ(ppu->bgsc[0], 0x60);
    EXPECT_EQ(ppu->bgsc[1], 0x64);
    EXPECT_EQ(ppu->bgsc[2], 0x68);
    EXPECT_EQ(ppu->tile_bases, 0x0200);
    EXPECT_EQ(ppu->hofs[0], 4);
    EXPECT_EQ(ppu->vofs[0], 0x3FF);
    EXPECT_EQ(ppu->hofs[1], 12);
    EXPECT_EQ(ppu->vofs[1], 3);
    EXPECT_EQ(ppu->hofs[2], 0);
    EXPECT_EQ(ppu->vofs[2], 0x3FF);
    EXPECT_EQ(ppu->tm, 0x17);
    EXPECT_EQ(ppu->ts, 0x02);
    EXPECT_EQ(ppu->cgwsel, 0x02);
    EXPECT_EQ(ppu->cgadsub, 0x50);
    EXPECT_EQ(ppu->fixed_colour, 0);
}

TEST_F(PpuCartScene, DmaFillsTheMemoriesFromRom) {
    ASSERT_TRUE(cpu->stopped);

    // CGRAM on channel 0 and OAM on channel 1 came from one $420B write.
    std::vector<uint8_t> palette = rom_range("palette", "palette_end");
    ASSERT_EQ(palette.size(), 512u);
    for (int i = 0; i < 256; i++)
        ASSERT_EQ(ppu->mem.cgram[i], palette[2 * i] | (palette[2 * i + 1] << 8)) << "colour " << i;
    std::vector<uint8_t> sprites = rom_range("sprite_table", "sprite_table_end");
    ASSERT_EQ(sprites.size(), 544u);
    for (int i = 0; i < 256; i++)
        ASSERT_EQ(ppu->mem.oam[i], sprites[2 * i] | (sprites[2 * i + 1] << 8)) << "OAM word " << i;
    for (int i = 0; i < 32; i++) ASSERT_EQ(ppu->mem.oam_high[i], sprites[512 + i]) << "OAM high byte " << i;
    const DmaChannel& ch1 = console->dma->channels[1];
    EXPECT_EQ(ch1.byte_count, 0);
    EXPECT_EQ(ch1.a1_address, (uint16_t)(label("sprite_table") + 544));
    EXPECT_EQ(console->dma->pending, 0);

    // Every VRAM job of the program's table: destination, 24-bit source, count.
    uint32_t job = lorom_offset(label("vram_jobs"));
    int jobs = 0;
    for (;; job += 7) {
        uint16_t dest = (uint16_t)(image[job] | (image[job + 1] << 8));
        if (dest == 0xFFFF) break;
        uint32_t src = image[job + 2] | (image[job + 3] << 8) | (image[job + 4] << 16);
        uint16_t count = (uint16_t)(image[job + 5] | (image[job + 6] << 8));
        uint32_t from = lorom_offset(src);
        for (uint32_t i = 0; i < count; i += 2) {
            uint16_t want = (uint16_t)(image[from + i] | (image[from + i + 1] << 8));
            ASSERT_EQ(ppu->mem.vram[(dest + i / 2) & 0x7FFF], want)
                << "job " << jobs << " (source $" << std::hex << src << ") word " << std::dec << i / 2;
        }
        jobs++;
    }
    EXPECT_EQ(jobs, 7);

    // The brick tile (BG tile 5), row 0 "AAAAAAAB": planes 0-1 and 2-3.
    EXPECT_EQ(ppu->mem.vram[5 * 16], 0xFF01);
    EXPECT_EQ(ppu->mem.vram[5 * 16 + 8], 0xFF00);
    // BG1 map row 22 is grass (tile 3, palette 2); BG3 row 1 column 1 the
    // corner of the bar (tile 4, priority 1).
    EXPECT_EQ(ppu->mem.vram[0x6000 + 22 * 32], 3 | (2 << 10));
    EXPECT_EQ(ppu->mem.vram[0x6800 + 32 + 1], 4 | (1 << 13));
}

TEST_F(PpuCartScene, FrameMatchesThePinnedImage) {
    ASSERT_TRUE(cpu->stopped);
    PpuTestFrame f = render(17);
    ASSERT_TRUE(ppu_test_write_png(f, "ppu_cart_scene"));

    const uint16_t* cg = ppu->mem.cgram;
    struct PixelCase {
        int x, y;
        uint32_t want;
        const char* what;
    } cases[] = {
        {128, 4, colour_pixel(cg[0]), "backdrop above everything"},
        {100, 8, colour_pixel(cg[2]), "top edge of the status bar (BG3)"},
        {25, 18, colour_pixel(cg[3]), "heart in the status bar"},
        {43, 30, colour_pixel(cg[1]), "status bar over the priority-3 gem (sprite 3)"},
        {43, 33, colour_pixel(cg[128 + 7]), "gem below the bar, flipped vertically"},
        {203, 63, colour_pixel(cg[160 + 8]), "purple gem (sprite 2)"},
        {120, 168, colour_pixel(cg[128 + 2]), "red ball on the ground (sprite 0)"},
        {124, 163, colour_pixel(cg[128 + 2]), "sprite 0 in front of sprite 8"},
        {124, 159, colour_pixel(cg[144 + 1]), "green gem above the ball (sprite 8)"},
        {58, 110, colour_pixel(cg[144 + 5]), "pupil of the mirrored ball (sprite 1)"},
        {0, 148, colour_pixel(cg[128 + 2]), "ball leaving the left edge (sprite 4, X = -6)"},
        {184, 150, colour_pixel(cg[128 + 2]), "ball left of the wall (sprite 6)"},
        {192, 150, colour_pixel(cg[32 + 10]), "priority-1 brick in front of sprite 6"},
        {158, 121, colour_pixel(cg[144 + 2]), "priority-1 ball above the hills (sprite 5)"},
        {158, 133, colour_pixel(cg[16 + 2]), "hill body (BG2) in front of sprite 5"},
        {224, 121, colour_pixel(cg[192 + 2]), "ghost over the sky: fixed colour 0 added"},
        {224, 132, rgb_pixel((28 + 6) >> 1, (28 + 16) >> 1, (31 + 8) >> 1), "ghost half-added to the hill"},
        {40, 121, colour_pixel(cg[32 + 9]), "platform brick (BG1, horizontal scroll 4)"},
        {0, 176, colour_pixel(cg[32 + 5]), "grass (BG1 row 22)"},
        {100, 200, colour_pixel(cg[32 + 6]), "dirt"},
    };
    for (const PixelCase& c : cases)
        EXPECT_EQ(ppu_test_pixel(f, c.x, c.y), c.want)
            << c.what << " at (" << c.x << ", " << c.y << "): got " << std::hex << ppu_test_pixel(f, c.x, c.y);

    EXPECT_EQ(ppu_test_hash(f), "6b768c4c6aba331de2fb79903b067269f6a4100cff8b693e65e2342e8ff55480");
}

TEST_F(PpuCartScene, PerPixelRendererDrawsTheSameFrame) {
    ASSERT_TRUE(cpu->stopped);
    PpuTestFrame whole = render(17);
    PpuTestFrame per_pixel = render(16);
    int differ = 0, first = -1;
    for (size_t i = 0; i < whole.pixels.size(); i++) {
        if (whole.pixels[i] == per_pixel.pixels[i]) continue;
        if (first < 0) first = (int)i;
        differ++;
    }
    EXPECT_EQ(differ, 0) << "first at (" << first % 256 << ", " << first / 256 << ")";
}

}  // namespace
