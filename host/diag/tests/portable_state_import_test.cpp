// Importing a generated bundle into a booted machine: the machine continues at
// the bundle's start address with its WRAM, CPU, APU, PPU, DMA and console
// registers; refused bundles leave the machine as it was.
#include "portable_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "snes/apu/apu.h"
#include "snes/system/console.h"
#include "diag_fixture.h"
#include "dispatch.h"
#include "snes/system/dma.h"
#include "snes/apu/dsp.h"
#include "util/env.h"
#include "game_hooks.h"
#include "snes/system/io_routing.h"
#include "snes/ppu/ppu.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "runtime_state.h"
#include "snapshot_hooks.h"
#include "synthetic_image.h"

namespace {

// Gives the dispatch table a body to point at. No test here steps the machine, so the return value
// is not looked at.
int stub_body(RecompCpu*) { return 0; }

// One translated routine at $00:8000, all four flag variants.
const RecompTableEntry kTable[] = {{0x008000, 0, {stub_body, stub_body, stub_body, stub_body}, 0}};

std::vector<uint8_t> test_image() {
    SyntheticImage spec;
    spec.title = "BUNDLE IMPORT TEST";
    return synthetic_image(spec);
}

using Json = std::map<std::string, std::string>; // key -> value text

// Values go out verbatim, with no quoting or escaping. A caller can therefore put raw JSON in a
// value, and that is how a repeated key gets into a bundle although the map itself holds each key
// once. A length above 1 means a member already follows the brace, so a comma is due.
std::string json_text(const Json& members) {
    std::string out = "{";
    for (const auto& [key, value] : members) out += (out.size() > 1 ? "," : "") + ("\"" + key + "\":" + value);
    return out + "}";
}

// Entries count up from first and wrap at 256, so each fits a byte: byte_list(3, 254) gives
// [254,255,0].
std::string byte_list(int count, int first) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string((first + i) & 0xFF);
    return out + "]";
}

// A complete, importable bundle held in memory. Tests alter one member and then write it out, so a
// refusal can be traced to that single change.
struct Bundle {
    // An odd frame number; the field check depends on its parity.
    Json master{{"_curFrameNo", "7"}};
    // The bank registers carry the bank in bits 16 to 23: 8323072 is 0x7F0000 for bank $7F, and
    // 8388608 is 0x800000 for bank $80. The eight flags from C to N pack into a status byte of
    // 0xB5.
    Json cpu{{"regA", "4660"},         {"regX", "1"},          {"regY", "2"},          {"regS", "8191"},
             {"regD", "256"},          {"regDB", "8323072"},   {"regPB", "8388608"},   {"regPC", "32768"},
             {"totalCycles", "600"},   {"flagC", "true"},      {"flagZ", "false"},     {"flagI", "true"},
             {"flagD", "false"},       {"flagX", "true"},      {"flagM", "true"},      {"flagV", "false"},
             {"flagN", "true"},        {"flagE", "false"},     {"spcPort2140", "170"}, {"spcPort2141", "187"},
             {"spcPort2142", "0"},     {"spcPort2143", "1"},   {"spcPortf4", "17"},    {"spcPortf5", "34"},
             {"spcPortf6", "51"},      {"spcPortf7", "68"}};
    // Several values are too wide for their destination on purpose, to show what the import keeps:
    // regA 300 and timer0target 256 do not fit a byte, and timer0stage3 18 does not fit four bits.
    Json spc{{"regA", "300"},          {"regX", "2"},          {"regY", "3"},          {"regS", "239"},
             {"regPC", "1234"},        {"dspRegister", "108"}, {"spc700TotalCycleCounter", "1000"},
             {"controlPort", "131"},   {"timer0target", "256"}, {"timer0stage2", "4"},  {"timer0stage3", "18"},
             {"timer1target", "5"},    {"timer1stage2", "1"},  {"timer1stage3", "3"},  {"timer2target", "9"},
             {"timer2stage2", "0"},    {"timer2stage3", "0"},  {"flagC", "true"},      {"flagZ", "false"},
             {"flagI", "false"},       {"flagH", "true"},      {"flagB", "false"},     {"flagP", "true"},
             {"flagV", "false"},       {"flagN", "false"}};
    // Scroll 65796 is 0x10104 and _wramAddress 262145 is 0x40001, both with bits above the
    // register's width. The two HDMA values are channel masks: 5 names channels 0 and 2, and 2
    // names channel 1.
    Json ppu{{"_dmaActive", "0"},      {"_scroll1X", "65796"}, {"_scroll1Y", "2"},     {"_scroll2X", "3"},
             {"_scroll2Y", "4"},       {"_scroll3X", "5"},     {"_scroll3Y", "6"},     {"_scroll4X", "7"},
             {"_scroll4Y", "8"},       {"_m7A", "65535"},      {"_m7B", "0"},          {"_m7C", "0"},
             {"_m7D", "256"},          {"_m7X", "128"},        {"_m7Y", "112"},        {"_fixedColor", "31"},
             {"_vramReadLatch", "4660"}, {"_ophct", "10"},     {"_opvct", "20"},       {"_bgofs_latch", "66"},
             {"_bghofs_latch", "3"},   {"_doTransferHDMA", "5"}, {"_terminatedHDMA", "2"},
             {"_wramAddress", "262145"}};
    Json dsp{{"dspValues", byte_list(128, 1)}};
    std::string wram = std::string(0x20000, '\0');
    // Covers $2000 to $5FFF, so a register's offset in the image is its address minus 0x2000.
    std::string io = std::string(0x4000, '\0');
    std::string vram = std::string(0x10000, '\0');
    std::string cgram = std::string(512, '\0');
    std::string manifest = R"({"format":"glassvault-v0230-portable-state","version":1})";

    // Plants non-zero bytes in images that are otherwise zero, so an import that skipped a memory
    // or read the wrong offset would miss the expected value.
    Bundle() {
        wram[0x100] = 0x5A;
        auto set_io = [this](uint16_t addr, uint8_t v) { io[addr - 0x2000] = static_cast<char>(v); };
        set_io(0x2100, 0x0F);
        set_io(0x210B, 0x21);
        set_io(0x210C, 0x43);
        set_io(0x2115, 0x81); // increment after the high byte, by 32
        set_io(0x2116, 0x34);
        set_io(0x2117, 0x12);
        set_io(0x2121, 0x10);
        set_io(0x2133, 0x05);
        set_io(0x4200, 0xB1);
        set_io(0x4207, 0x20);
        set_io(0x4208, 0x01);
        set_io(0x4209, 0x30);
        set_io(0x420C, 0x06);
        set_io(0x420D, 0x01);
        set_io(0x4311, 0x18);
        vram[0x2002] = 0x78;
        vram[0x2003] = 0x56;
        cgram[2] = 0x1F;
        cgram[3] = 0x7C;
    }

    // Writes the full set of twelve files on each call. A later import from the same folder thus
    // finds nothing left over from an earlier bundle.
    void write(const std::string& dir) const {
        diag_write_file(dir + "/manifest.json", manifest);
        diag_write_file(dir + "/master.json", json_text(master));
        diag_write_file(dir + "/cpu65816.json", json_text(cpu));
        diag_write_file(dir + "/spc700.json", json_text(spc));
        diag_write_file(dir + "/ppu.json", json_text(ppu));
        diag_write_file(dir + "/dsp.json", json_text(dsp));
        diag_write_file(dir + "/wram.bin", wram);
        // The sound RAM and OAM have no member to alter; each is filled with one repeated byte, so
        // a check may pick any address.
        diag_write_file(dir + "/spc-ram.bin", std::string(0x10000, '\x11'));
        diag_write_file(dir + "/vram.bin", vram);
        diag_write_file(dir + "/io-registers.bin", io);
        diag_write_file(dir + "/cgram.bin", cgram);
        diag_write_file(dir + "/oam.bin", std::string(544, '\x22'));
    }
};

// Boots a machine from the synthetic image for each test and takes it down afterwards. The image
// is a member, so its bytes outlive the runtime that was given a pointer to them.
struct BundleImportTest : ::testing::Test {
    std::string dir = diag_temp_dir();
    std::vector<uint8_t> image = test_image();
    // The function-local static makes one folder on the first call, and all tests in the process
    // share it.
    static std::string tier2_dir() {
        static const std::string dir = diag_temp_dir();
        return dir;
    }
    // The environment, hooks and dispatch table are put in place before the runtime starts. The
    // table holds one entry, hence the count of 1.
    void SetUp() override {
        env_set("KESTRUN_TIER2_DIR", tier2_dir().c_str());
        runtime_set_game_hooks(game_hooks_get());
        runtime_set_dispatch_table(kTable, 1);
        ASSERT_NE(recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size())), nullptr);
    }
    // The runtime goes down first, while its hooks and table are still set; then the process-wide
    // state is reset so the next test starts afresh. The folder variable is set again after the
    // cache reset.
    void TearDown() override {
        runtime_shutdown();
        runtime_set_dispatch_table(nullptr, 0);
        dispatch_reset();
        runtime_set_game_hooks(nullptr);
        game_hooks_reset();
        snapshot_hooks_reset();
        env_cache_reset();
        env_set("KESTRUN_TIER2_DIR", tier2_dir().c_str());
    }
    // Writes the bundle to the fixture's folder and imports it from there. The message is handed
    // back on success too, so a test can print it with a failed assertion.
    bool import(const Bundle& bundle, std::string* message) {
        bundle.write(dir);
        char error[160] = "";
        bool ok = portable_state_import(dir.c_str(), error, sizeof error);
        *message = error;
        return ok;
    }
};

TEST_F(BundleImportTest, GeneratedBundleImports) {
    std::string message;
    ASSERT_TRUE(import(Bundle{}, &message)) << message;

    // Frame state: bank $80 loses bit 7, the next frame continues at $00:8000.
    const GameFrameState* frame = game_frame_state();
    // The resume address is the form the dispatch table is keyed by. The CPU records checked
    // further down keep the saved bank $80.
    EXPECT_EQ(frame->resume_pc, 0x008000u);
    EXPECT_EQ(frame->started, 1);
    EXPECT_EQ(frame->last_result, 1u);
    // The deadline lies one frame of clocks past the saved totalCycles of 600, and the clock
    // anchor and pacing clock start from the same 600. A clock left at its boot value would
    // disagree with the others.
    EXPECT_EQ(frame->deadline, 600u + kGameFrameClocks);
    EXPECT_EQ(runtime_frame_counter(), 7u);
    ConsoleState* console = runtime_console();
    EXPECT_EQ(console->clock_anchor, 600u);
    EXPECT_EQ(g_io.pace_last_clock, 600u);

    // WRAM and the CPU records.
    EXPECT_EQ(runtime_wram()[0x100], 0x5A);
    EXPECT_EQ(g_cpu.wram, runtime_wram());
    EXPECT_EQ(g_cpu.a, 0x1234);
    EXPECT_EQ(g_cpu.s, 0x1FFF);
    EXPECT_EQ(g_cpu.d, 0x100);
    EXPECT_EQ(g_cpu.db, 0x7F);
    EXPECT_EQ(g_cpu.pb, 0x80);
    EXPECT_EQ(g_cpu.p, 0xB5);
    EXPECT_EQ(g_cpu.flag_m, 1);
    EXPECT_EQ(g_cpu.flag_x, 1);
    EXPECT_EQ(g_cpu.flag_n, 1);
    EXPECT_EQ(g_cpu.flag_z, 0);
    EXPECT_EQ(g_cpu.flag_e, 0);
    EXPECT_EQ(g_cpu.master_clock, 600u);
    EXPECT_EQ(g_cpu.prev_master_clock, 600u);
    // The cycle count is derived from the master clock at six clocks a cycle: 600 / 6 = 100.
    EXPECT_EQ(g_cpu.cycles, 100u);
    EXPECT_EQ(console->cpu->pc, 0x8000);
    EXPECT_EQ(console->cpu->pb, 0x80);
    EXPECT_EQ(console->cpu->flag_i, 1);

    // APU: low bytes of the registers, a target of 256 stored as 0, the
    // dividers from the cycle count, the ports and the S-DSP registers.
    ApuState* apu = console->apu;
    EXPECT_EQ(apu->spc->a, 300 & 0xFF);
    EXPECT_EQ(apu->spc->pc, 1234);
    EXPECT_EQ(apu->spc->h, 1);
    EXPECT_EQ(apu->spc->p, 1);
    EXPECT_EQ(apu->spc->i, 0);
    EXPECT_EQ(apu->ram[0x1234], 0x11);
    // controlPort 131 is 0x83: bit 7 maps the boot ROM, bits 0 and 1 enable timers 0 and 1, and
    // bit 2 is clear, so timer 2 stays off.
    EXPECT_EQ(apu->boot_mapped, 1);
    EXPECT_EQ(apu->timers[0].target, 0);
    // The output counter keeps four bits: 18 is 0x12, which leaves 2.
    EXPECT_EQ(apu->timers[0].output, 2);
    EXPECT_EQ(apu->timers[0].enabled, 1);
    EXPECT_EQ(apu->timers[2].enabled, 0);
    // Timer 0 divides by 128 and timer 2 by 16. With 1000 cycles gone, 1000 & 127 is 104, leaving
    // 23, and 1000 & 15 is 8, leaving 7.
    EXPECT_EQ(apu->timers[0].divider, 127 - (127 & 1000));
    EXPECT_EQ(apu->timers[2].divider, 15 - (15 & 1000));
    EXPECT_EQ(apu->total_cycles, 1000u);
    EXPECT_EQ(apu->cycle_counter, 1000u);
    // The two directions stay apart: spcPort2140 to 2143 land in in_ports, and spcPortf4 to f7 in
    // out_ports.
    EXPECT_EQ(apu->in_ports[1], 187);
    EXPECT_EQ(apu->out_ports[3], 68);
    // The byte list starts at 1, so register 5 holds 6.
    EXPECT_EQ(dsp_read(apu->dsp, 0x05), 6);

    // PPU: registers from the I/O image, the ppu.json values, the derived
    // latches and the memories.
    PpuState* ppu = console->ppu;
    EXPECT_EQ(ppu->inidisp, 0x0F);
    // Two registers make one word: $210B gives the low byte 0x21 and $210C the high byte 0x43.
    EXPECT_EQ(ppu->tile_bases, 0x4321);
    EXPECT_EQ(ppu->hofs[0], 0x0104); // low 16 bits
    EXPECT_EQ(ppu->vofs[3], 8);
    // The matrix entries are signed 16-bit values, so 65535 reads back as -1.
    EXPECT_EQ(ppu->m7_matrix[0], -1);
    EXPECT_EQ(ppu->vram_read_buffer, 0x1234);
    EXPECT_EQ(ppu->vram_addr, 0x1234);
    EXPECT_EQ(ppu->vram_inc, 32);
    EXPECT_EQ(ppu->vram_inc_high, 1);
    EXPECT_EQ(ppu->cgram_addr, 0x10);
    EXPECT_EQ(ppu->m7_latch, 66);
    EXPECT_EQ(ppu->field, 0); // frame 7 is odd
    // $2133 holds 0x05: bit 2 is overscan and bit 0 interlace.
    EXPECT_EQ(ppu->overscan_latch, 1);
    EXPECT_EQ(ppu->interlace_latch, 1);
    // The files hold bytes and the PPU holds words, low byte first: bytes 0x2002 and 0x2003 form
    // word 0x1001, and colour 1 comes from bytes 2 and 3.
    EXPECT_EQ(ppu->mem.vram[0x1001], 0x5678);
    EXPECT_EQ(ppu->mem.cgram[1], 0x7C1F);
    // OAM is 512 bytes plus a high table of 32, so index 31 is the last of the file's 544 bytes.
    EXPECT_EQ(ppu->mem.oam_high[31], 0x22);

    // DMA unit and console registers.
    EXPECT_EQ(console->dma->channels[1].b_address, 0x18);
    // $420C holds 0x06, which enables channels 1 and 2 and leaves channel 0 off.
    EXPECT_EQ(console->dma->channels[1].hdma_enable, 1);
    EXPECT_EQ(console->dma->channels[0].hdma_enable, 0);
    EXPECT_EQ(console->dma->channels[2].hdma_do_transfer, 1);
    EXPECT_EQ(console->dma->channels[1].hdma_terminated, 1);
    EXPECT_EQ(g_io.hdma_enable_shadow, 0x06);
    EXPECT_EQ(g_io.fastrom, 1);
    // $4200 holds 0xB1: bit 7 is NMI, bits 5 and 4 the vertical and horizontal IRQs, bit 0 the
    // automatic joypad read.
    EXPECT_EQ(console->nmi_enable, 1);
    EXPECT_EQ(console->v_irq_enable, 1);
    EXPECT_EQ(console->h_irq_enable, 1);
    EXPECT_EQ(console->auto_joypad_enable, 1);
    // Nine-bit value: $4208 supplies the top bit above the 0x20 in $4207.
    EXPECT_EQ(console->htime, 0x120);
    EXPECT_EQ(console->vtime, 0x030);
    // The port address keeps 17 bits, enough for 128 KB, so 0x40001 becomes 1.
    EXPECT_EQ(console->wram_port_address, 0x00001u);
    EXPECT_EQ(console->in_vblank, 1);

    // A second import into the same running machine, with the parity changed, must flip the field.
    Bundle even;
    even.master["_curFrameNo"] = "8";
    ASSERT_TRUE(import(even, &message)) << message;
    EXPECT_EQ(console->ppu->field, 1);
}

TEST_F(BundleImportTest, RefusedBundlesLeaveTheMachineAlone) {
    // One fault per case with the exact message it must give. The faults range from file size to a
    // member missing from the PPU values, so refusals at different depths of the import are
    // covered.
    struct Case {
        const char* what;
        std::function<void(Bundle&)> change;
        const char* message;
    } cases[] = {
        {"duplicate key", [](Bundle& b) { b.cpu["flagE"] = "false,\"inner\":{\"regX\":3}"; },
         "missing or ambiguous JSON integer: regX"},
        {"wrong size", [](Bundle& b) { b.wram.push_back('\0'); }, "bundle is incomplete or has the wrong format"},
        {"no body at the start pc", [](Bundle& b) { b.cpu["regPC"] = "36864"; },
         "saved CPU PC is absent from the recomp dispatch table"},
        {"SPC flag missing", [](Bundle& b) { b.spc.erase("flagH"); }, "missing SPC flag"},
        {"short DSP array", [](Bundle& b) { b.dsp["dspValues"] = byte_list(127, 0); }, "invalid DSP register array"},
        {"active DMA", [](Bundle& b) { b.ppu["_dmaActive"] = "1"; }, "active general DMA is not importable safely"},
        {"missing late integer", [](Bundle& b) { b.ppu.erase("_wramAddress"); },
         "missing or ambiguous JSON integer: _wramAddress"},
    };
    ConsoleState* console = runtime_console();
    // Differs from the 0x5A the bundle carries at this address, so a WRAM copy made before the
    // refusal would show.
    runtime_wram()[0x100] = 0xEE;
    RecompCpu cpu_before = g_cpu;
    uint32_t resume_before = game_frame_state()->resume_pc;
    uint16_t hofs_before = console->ppu->hofs[0];
    uint8_t dma_before = console->dma->channels[1].b_address;
    uint8_t apu_ram_before = console->apu->ram[0x1234];
    // All cases run against one machine, and each starts from a fresh Bundle so that faults do not
    // add up.
    for (Case& c : cases) {
        Bundle bundle;
        c.change(bundle);
        std::string message;
        EXPECT_FALSE(import(bundle, &message)) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(runtime_wram()[0x100], 0xEE) << c.what;
        EXPECT_EQ(std::memcmp(&g_cpu, &cpu_before, sizeof g_cpu), 0) << c.what;
        EXPECT_EQ(game_frame_state()->resume_pc, resume_before) << c.what;
        EXPECT_EQ(console->ppu->hofs[0], hofs_before) << c.what;
        EXPECT_EQ(console->dma->channels[1].b_address, dma_before) << c.what;
        EXPECT_EQ(console->apu->ram[0x1234], apu_ram_before) << c.what;
    }
}

} // namespace
