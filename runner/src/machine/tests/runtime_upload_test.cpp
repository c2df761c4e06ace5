/*
 * Runs sound program uploads on a booted console and checks what they leave in APU RAM and the CPU
 * registers. The fixture writes a 24-bit pointer into WRAM bytes 0 to 2, and each test lays its
 * block stream where that pointer leads, so the pointer and the stream's offset must agree. One
 * test follows an accepted stream up to the program's start address; the other feeds streams that
 * must be refused with a message on stderr.
 */
#include "runtime_fixture.h"

#include "snes/apu/apu_sync.h"
#include "recomp_cpu.h"
#include "snes/apu/apu.h"
#include "snes/system/console.h"
#include "snes/apu/spc700.h"

#include <cstring>
#include <string>

namespace {

struct UploadTest : RuntimeTest {
    ApuState* apu = nullptr;
    void SetUp() override {
        RuntimeTest::SetUp();
        boot({0x80, 0xFE});
        apu = runtime_console()->apu;
        g_cpu.d = 0x0000;
        // The stream pointer at D: $7E:1000.
        runtime_wram()[0] = 0x00;
        runtime_wram()[1] = 0x10;
        runtime_wram()[2] = 0x7E;
    }
    // Offsets count from the start of WRAM: 0x1000 is $7E:1000 and 0x1FF00 is $7F:FF00.
    void stream(const std::vector<uint8_t>& bytes, uint32_t at = 0x1000) {
        std::memcpy(runtime_wram() + at, bytes.data(), bytes.size());
    }
};

} // namespace

TEST_F(UploadTest, BlocksLandInApuRamAndTheBootRomHandsOver) {
    ASSERT_TRUE(apu->boot_mapped);
    stream({3, 0, 0x00, 0x04, 0xAA, 0xBB, 0xCC,   // 3 bytes to $0400
            1, 0, 0xFF, 0xFF, 0x77,               // 1 byte to $FFFF
            0, 0, 0x00, 0x05});                   // start at $0500
    g_cpu.a = 0x12FF;
    // Nonzero beforehand, so that the zeros checked below must come from the upload.
    g_cpu.x = g_cpu.y = 7;
    ASSERT_TRUE(apu_upload_and_return(&g_cpu));
    EXPECT_EQ(apu->ram[0x0400], 0xAA);
    EXPECT_EQ(apu->ram[0x0402], 0xCC);
    EXPECT_EQ(apu->ram[0xFFFF], 0x77);
    EXPECT_FALSE(apu->boot_mapped);
    EXPECT_EQ(apu->spc->pc, 0x0500);
    EXPECT_EQ(apu->out_ports[0], 0);
    EXPECT_EQ(g_cpu.a, 0x1200); // as the game's upload routine leaves it
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(g_cpu.y, 0);
    EXPECT_EQ(g_cpu.flag_z, 1);
    EXPECT_EQ(g_cpu.p & 0x82, 0x02);
}

TEST_F(UploadTest, BadStreamsAreRefused) {
    // 513 data blocks of one byte each.
    std::vector<uint8_t> many;
    for (int i = 0; i < 513; ++i) many.insert(many.end(), {1, 0, 0x00, 0x03, static_cast<uint8_t>(i)});
    many.insert(many.end(), {0, 0, 0, 0});
    stream(many);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(apu_upload_hle(&g_cpu, 0, 0));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[apu] bad SPC upload stream at 7E:1000"),
              std::string::npos);
    // A block that would run past the end of WRAM.
    runtime_wram()[1] = 0xFF;
    runtime_wram()[2] = 0x7F;
    // The length $1000 counts from offset 0x1FF04, after the four header bytes, so the data would
    // end at 0x20F04, past WRAM's 0x20000 bytes.
    stream({0x00, 0x10, 0x00, 0x02}, 0x1FF00);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(apu_upload_hle(&g_cpu, 0, 0));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("bad SPC upload stream"), std::string::npos);
}
