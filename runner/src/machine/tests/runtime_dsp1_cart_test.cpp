// DSP-1 cartridges of our own on the whole machine: 65816 code run by the
// interpreter writes a command and its parameters to the data port ($6000),
// polls the status port ($7000) for RQM and reads the result back, with the
// firmware-free engine and with a hand-assembled firmware image.
#include "runtime_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "util/env.h"
#include "runtime_state.h"
#include "savestate.h"
#include "util/state_stream.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "snes/coproc/dsp1/dsp1.h"
#include "synthetic_image.h"
#include "tests/support/scratch_folder.h"

namespace {

// Emulation-mode host code at $8000.
std::vector<uint8_t> host_multiply() {
    const std::vector<uint8_t> wait = {0xAD, 0x00, 0x70, 0x10, 0xFB}; // LDA $7000 / BPL -5
    auto put = [](uint8_t v) { return std::vector<uint8_t>{0xA9, v, 0x8D, 0x00, 0x60}; };
    std::vector<uint8_t> code = {0x78}; // SEI
    for (const auto& part : {wait, put(0x00), wait, put(0x00), put(0x40), wait, put(0x00),
                             put(0x40), wait})
        code.insert(code.end(), part.begin(), part.end());
    // LDA $6000 / STA $10, LDA $6000 / STA $11, then spin.
    for (uint8_t b : {0xAD, 0x00, 0x60, 0x85, 0x10, 0xAD, 0x00, 0x60, 0x85, 0x11, 0x80, 0xFE})
        code.push_back(b);
    return code;
}

// Waits for RQM, writes $41, waits for RQM, reads the answer into $10.
std::vector<uint8_t> host_one_byte() {
    return {0x78, 0xAD, 0x00, 0x70, 0x10, 0xFB, 0xA9, 0x41, 0x8D, 0x00, 0x60, 0xAD, 0x00,
            0x70, 0x10, 0xFB, 0xAD, 0x00, 0x60, 0x85, 0x10, 0x80, 0xFE};
}

std::vector<uint8_t> dsp1_image(bool hirom, const std::vector<uint8_t>& code) {
    SyntheticImage spec;
    spec.map = hirom ? SyntheticMap::kHirom : SyntheticMap::kLorom;
    spec.size = hirom ? 0x10000 : 0x8000;
    spec.fast_rom = hirom;
    spec.title = hirom ? kDsp1HiromTitle : "DSP1 LOROM TEST";
    spec.nmi = 0x8000;
    spec.irq = 0x8000;
    spec.bytes = {{hirom ? 0x8000u : 0u, code}};
    std::vector<uint8_t> image = synthetic_image(spec);
    uint32_t header = synthetic_header_offset(spec.map);
    image[header + 0x16] = hirom ? 0x05 : 0x03; // ROM with the DSP-1
    synthetic_image_set_checksum(image, header);
    return image;
}

// The firmware: 8-bit mode, ready; wait for the host's byte; answer it plus
// one; wait for the host's read; again.
std::vector<uint8_t> firmware_image() {
    auto ld = [](uint16_t imm, uint32_t dst) { return 3u << 22 | (uint32_t)imm << 6 | dst; };
    auto jp = [](uint32_t cond, uint32_t target) { return 2u << 22 | cond << 13 | target << 2; };
    const uint32_t program[] = {
        ld(0x0400, 7),           // 0: DRC: 8-bit transfers
        ld(0x0000, 6),           // 1: DR = 0, RQM
        jp(0x0BE, 2),            // 2: wait while RQM is set
        0x00 << 16 | 9 << 4 | 1, // 3: A = DR
        9 << 16,                 // 4: A = A + 1
        1 << 4 | 6,              // 5: DR = A, RQM
        jp(0x0BE, 6),            // 6: wait for the host's read
        jp(0x100, 1),            // 7: again
    };
    std::vector<uint8_t> img(8192, 0);
    for (size_t i = 0; i < sizeof program / sizeof program[0]; i++) {
        img[i * 3] = (uint8_t)program[i];
        img[i * 3 + 1] = (uint8_t)(program[i] >> 8);
        img[i * 3 + 2] = (uint8_t)(program[i] >> 16);
    }
    return img;
}

struct Dsp1CartTest : RuntimeTest {
    std::string dir;
    void SetUp() override {
        RuntimeTest::SetUp();
        const std::string tmpl = scratch_folder_make("dsp1_cart_");
        ASSERT_FALSE(tmpl.empty());
        dir = tmpl;
        env_set("KESTRUN_DSP1_ROM", nullptr);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        env_set("KESTRUN_DSP1_ROM", nullptr);
        std::filesystem::remove_all(dir);
    }
    void start(const std::vector<uint8_t>& rom) {
        image = rom;
        runtime_set_game_hooks(generic_hooks_get());
        testing::internal::CaptureStderr();
        ASSERT_NE(recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size())), nullptr);
        testing::internal::GetCapturedStderr();
    }
    Dsp1State* chip() { return runtime_console()->cart->dsp1; }
    uint16_t result() { return (uint16_t)(runtime_wram()[0x10] | runtime_wram()[0x11] << 8); }
};

} // namespace

TEST_F(Dsp1CartTest, FirmwareFreeEngineAnswersOnLoromAndHirom) {
    for (bool hirom : {false, true}) {
        SCOPED_TRACE(hirom ? "hirom" : "lorom");
        start(dsp1_image(hirom, host_multiply()));
        ASSERT_EQ(runtime_console()->cart->map_type, hirom ? kMapDsp1Hirom : kMapDsp1Lorom);
        ASSERT_TRUE(dsp1_is_firmware_free(chip()));
        for (int i = 0; i < 2; i++) runtime_run_frame(0);
        EXPECT_EQ(result(), 0x2000);
        EXPECT_EQ(dsp1_command_count(chip(), 0x00), 1u);
        EXPECT_EQ(dsp1_write_count(chip()), 5u);
        EXPECT_FALSE(dsp1_hle_stopped(chip()));
        runtime_shutdown();
        generic_hooks_reset();
    }
}

TEST_F(Dsp1CartTest, FirmwareAnswersOnce) {
    std::string path = dir + "/fw.bin";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::vector<uint8_t> fw = firmware_image();
    std::fwrite(fw.data(), 1, fw.size(), f);
    std::fclose(f);
    env_set("KESTRUN_DSP1_ROM", path.c_str());
    start(dsp1_image(false, host_one_byte()));
    ASSERT_TRUE(dsp1_has_firmware(chip()));
    runtime_run_frame(0);
    EXPECT_EQ(runtime_wram()[0x10], 0x42);
    EXPECT_EQ(dsp1_command_count(chip(), 0x41), 1u);
    // The chip runs with the console clock: about 126,459 cycles a frame.
    EXPECT_GT(dsp1_cycle_count(chip()), 100000u);
}

TEST_F(Dsp1CartTest, StateFileRoundTripsAndABadSectionChangesNothing) {
    start(dsp1_image(false, host_multiply()));
    runtime_run_frame(0);
    ASSERT_EQ(result(), 0x2000);
    std::vector<uint8_t> snap(savestate_write_mem(nullptr, 0));
    // The first save after the reset stores E as the reset left it.
    ASSERT_EQ(savestate_write_mem(snap.data(), snap.size()), snap.size());
    ASSERT_EQ(savestate_write_mem(snap.data(), snap.size()), snap.size());
    for (int i = 0; i < 2; i++) runtime_run_frame(0);
    ASSERT_TRUE(savestate_read_mem(snap.data(), snap.size()));
    std::vector<uint8_t> again(snap.size());
    ASSERT_EQ(savestate_write_mem(again.data(), again.size()), again.size());
    // The console part (the host's sections after it carry the idle
    // detector's own counters) comes back byte for byte.
    const size_t console_end = savestate_console_bytes(kSnapshotVersion);
    ASSERT_LT(console_end, snap.size());
    EXPECT_TRUE(std::equal(snap.begin(), snap.begin() + console_end, again.begin()));

    // Corrupt the phase byte of the engine block: the load is refused whole.
    // The section is the last 716 bytes of the cartridge part; locate it by
    // comparing with a snapshot taken after a change of the chip's RAM.
    dsp1_poke_ram(chip(), 0, 0x5A);
    std::vector<uint8_t> marked(snap.size());
    ASSERT_EQ(savestate_write_mem(marked.data(), marked.size()), marked.size());
    size_t ram_at = 0;
    for (size_t i = 0; i < snap.size(); i++)
        if (snap[i] != marked[i]) {
            ram_at = i;
            break;
        }
    ASSERT_NE(ram_at, 0u);
    std::vector<uint8_t> bad = snap;
    bad[ram_at + 612 + 60] = 5;
    EXPECT_FALSE(savestate_read_mem(bad.data(), bad.size()));
    std::vector<uint8_t> after(snap.size());
    ASSERT_EQ(savestate_write_mem(after.data(), after.size()), after.size());
    EXPECT_TRUE(std::equal(marked.begin(), marked.begin() + console_end, after.begin()))
        << "the running machine is unchanged";
}
