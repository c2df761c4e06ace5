// DSP-1 record, ports, clock, firmware search and decoding, snapshot section.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

#include "dsp1_test_support.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"

using namespace dsp1_test;

namespace {

std::vector<uint8_t> save(Dsp1State* d) {
    std::vector<uint8_t> buf(kDsp1SectionSize + 8, 0xEE);
    StateStreamMem s;
    state_stream_mem_init(&s, buf.data(), buf.size(), true);
    dsp1_save_state(d, &s.base);
    EXPECT_FALSE(state_stream_failed(&s.base));
    EXPECT_EQ(s.position, kDsp1SectionSize);
    buf.resize(s.position);
    return buf;
}

bool load(Dsp1State* d, std::vector<uint8_t> buf) {
    StateStreamMem s;
    state_stream_mem_init(&s, buf.data(), buf.size(), false);
    dsp1_save_state(d, &s.base);
    return !state_stream_failed(&s.base);
}

void put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = (uint8_t)v;
    b[at + 1] = (uint8_t)(v >> 8);
}

} // namespace

TEST_F(Dsp1Dir, NullRecordAnswersZero) {
    Dsp1State* d = nullptr;
    EXPECT_EQ(dsp1_load_firmware(d, "x"), 0);
    dsp1_reset(d);
    dsp1_run(d, 5);
    dsp1_write(d, 0, 1);
    dsp1_poke_ram(d, 0, 1);
    EXPECT_EQ(dsp1_read(d, 0) | dsp1_read(d, 1) | dsp1_peek_ram(d, 0), 0);
    EXPECT_EQ(dsp1_has_firmware(d) + dsp1_is_firmware_free(d) + dsp1_hle_stopped(d) +
                  dsp1_stopped_command(d),
              0);
    EXPECT_EQ(dsp1_cycle_count(d) + dsp1_read_count(d) + dsp1_write_count(d) +
                  dsp1_command_count(d, 0),
              0u);
    const StateStreamTally saved = state_stream_tally([d](StateStream* s) { dsp1_save_state(d, s); });
    EXPECT_EQ(saved.bytes, 0u);
    EXPECT_FALSE(saved.failed);
    dsp1_free(d);
}

TEST_F(Dsp1Dir, ClockConversionCarriesTheRemainder) {
    Dsp1State* d = with_program({}); // all no-operations
    ASSERT_TRUE(dsp1_has_firmware(d));
    uint64_t clock = 0, total = 0;
    for (int frame = 1; frame <= 10; frame++) {
        clock += 357368;
        dsp1_run(d, clock);
        uint64_t owed = dsp1_cycle_count(d) - total;
        total = dsp1_cycle_count(d);
        EXPECT_EQ(owed, frame == 9 ? 126460u : 126459u) << "frame " << frame;
        dsp1_run(d, clock); // the same clock adds nothing
        EXPECT_EQ(dsp1_cycle_count(d), total);
    }
    EXPECT_EQ(total, 1264591u);
    // An earlier clock only moves the last clock back; the next run counts
    // from there.
    dsp1_run(d, clock - 357368);
    EXPECT_EQ(dsp1_cycle_count(d), total);
    dsp1_run(d, clock);
    EXPECT_GE(dsp1_cycle_count(d) - total, 126459u);
    dsp1_free(d);
}

TEST_F(Dsp1Dir, FirmwarePortProtocol) {
    Dsp1State* d = with_program({});
    Dsp1Regs& r = d->r;
    // 8-bit mode: a data read clears RQM, a write too and fills DR's low byte.
    r.drc = 1;
    r.rqm = 1;
    r.dr = 0xABCD;
    EXPECT_EQ(dsp1_read(d, 1), 0x84); // RQM | DRC
    EXPECT_EQ(dsp1_read(d, 0), 0xCD);
    EXPECT_EQ(r.rqm, 0);
    r.rqm = 1;
    dsp1_write(d, 0, 0x12);
    EXPECT_EQ(r.dr, 0xAB12);
    EXPECT_EQ(r.rqm, 0);
    EXPECT_EQ(dsp1_command_count(d, 0x12), 1u);

    // 16-bit mode: low byte then high byte; DRS is the sequence flag.
    r.drc = 0;
    r.rqm = 1;
    r.drs = 0;
    r.dr = 0x5678;
    EXPECT_EQ(dsp1_read(d, 0), 0x78);
    EXPECT_EQ(r.drs, 1);
    EXPECT_EQ(r.rqm, 1);
    EXPECT_EQ(dsp1_read(d, 1), 0x90); // RQM | DRS, unchanged by the status read
    EXPECT_EQ(r.drs, 1);
    EXPECT_EQ(r.rqm, 1);
    EXPECT_EQ(dsp1_read(d, 0), 0x56);
    EXPECT_EQ(r.drs, 0);
    EXPECT_EQ(r.rqm, 0);
    r.rqm = 1;
    dsp1_write(d, 0, 0x34);
    EXPECT_EQ(r.drs, 1);
    EXPECT_EQ(r.rqm, 1);
    dsp1_write(d, 0, 0x12);
    EXPECT_EQ(r.dr, 0x1234);
    EXPECT_EQ(r.drs, 0);
    EXPECT_EQ(r.rqm, 0);

    // Port 1 writes are ignored and not counted; reads of both ports count.
    uint64_t writes = dsp1_write_count(d), reads = dsp1_read_count(d);
    Dsp1Regs before = r;
    dsp1_write(d, 1, 0xFF);
    dsp1_write(d, 3, 0xFF);
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);
    EXPECT_EQ(dsp1_write_count(d), writes);
    EXPECT_EQ(dsp1_read_count(d), reads);
    EXPECT_EQ(writes, 3u);
    EXPECT_EQ(reads, 5u);
    dsp1_free(d);
}

TEST_F(Dsp1Dir, FirmwareSearchOrder) {
    // Each candidate carries its own first data word, which tells them apart.
    auto fw = [](uint16_t tag) { return image({0x97C000}, {tag}); };
    const char* names[] = {"dsp1b.rom", "dsp1.rom", "dsp1.bin",
                           "firmware/dsp1b.rom", "firmware/dsp1.rom", "firmware/dsp1.bin"};
    std::filesystem::create_directories("firmware");
    std::filesystem::create_directories("romdir");
    for (int i = 0; i < 6; i++) write_file(names[i], fw((uint16_t)(0x100 + i)));
    write_file("romdir/dsp1.bin", fw(0x200));
    write_file("env.bin", fw(0x300));

    Dsp1State* d = dsp1_create();
    testing::internal::CaptureStderr();
    env_set("KESTRUN_DSP1_ROM", "env.bin");
    EXPECT_EQ(dsp1_load_firmware(d, "romdir/game.sfc"), 1);
    EXPECT_EQ(d->drom[0], 0x300);
    env_set("KESTRUN_DSP1_ROM", "");
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(dsp1_load_firmware(d, "romdir/game.sfc"), 1);
        EXPECT_EQ(d->drom[0], 0x100 + i) << names[i];
        std::filesystem::remove(names[i]);
    }
    EXPECT_EQ(dsp1_load_firmware(d, "romdir/game.sfc"), 1);
    EXPECT_EQ(d->drom[0], 0x200);
    EXPECT_TRUE(dsp1_has_firmware(d));
    EXPECT_FALSE(dsp1_is_firmware_free(d));
    // Without a ROM path the ROM's folder is not searched.
    EXPECT_EQ(dsp1_load_firmware(d, nullptr), 0);
    EXPECT_EQ(dsp1_load_firmware(d, ""), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[dsp1] loaded env.bin (ares firmware byte order)"), std::string::npos);
    EXPECT_NE(err.find("[dsp1] loaded romdir/dsp1.bin (ares firmware byte order)"),
              std::string::npos);
    EXPECT_FALSE(dsp1_has_firmware(d));
    EXPECT_TRUE(dsp1_is_firmware_free(d));
    dsp1_free(d);
}

TEST_F(Dsp1Dir, WrongSizesAreReportedAndIgnored) {
    write_file("dsp1b.rom", std::vector<uint8_t>(8191, 0));
    write_file("dsp1.rom", std::vector<uint8_t>(9000, 0));
    Dsp1State* d = dsp1_create();
    testing::internal::CaptureStderr();
    EXPECT_EQ(dsp1_load_firmware(d, nullptr), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[dsp1] dsp1b.rom is 8191 bytes, expected 8192 - ignoring\n"),
              std::string::npos);
    EXPECT_NE(err.find("[dsp1] dsp1.rom is 8193 bytes, expected 8192 - ignoring\n"),
              std::string::npos);
    EXPECT_NE(err.find("[dsp1] no firmware found; using firmware-free HLE. Unverified commands "
                       "stop execution and request firmware.\n"),
              std::string::npos);
    EXPECT_TRUE(dsp1_is_firmware_free(d));
    // The firmware-free engine is idle and ready in 8-bit mode.
    EXPECT_EQ(dsp1_read(d, 1), 0x84);
    dsp1_free(d);
}

// A named pipe under a firmware name is skipped at once, with a line that
// names it; the search goes on to the next name.
TEST_F(Dsp1Dir, PipesAreSkippedAtOnce) {
    ASSERT_EQ(0, mkfifo("dsp1b.rom", 0644));
    write_file("dsp1.rom", image({0x97C000}, {0x1234}));
    Dsp1State* d = dsp1_create();
    testing::internal::CaptureStderr();
    EXPECT_EQ(dsp1_load_firmware(d, nullptr), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[dsp1] dsp1b.rom is a named pipe, not a firmware file - ignoring\n"
              "[dsp1] loaded dsp1.rom (ares firmware byte order)\n");
    EXPECT_EQ(d->drom[0], 0x1234);
    dsp1_free(d);
}

// A folder or a device under a firmware name: each is named with the
// reason, and without any firmware the firmware-free line still follows.
TEST_F(Dsp1Dir, RefusedFilesAreNamed) {
    ASSERT_EQ(0, mkdir("dsp1.rom", 0755));
    env_set("KESTRUN_DSP1_ROM", "/dev/null");
    Dsp1State* d = dsp1_create();
    testing::internal::CaptureStderr();
    EXPECT_EQ(dsp1_load_firmware(d, nullptr), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    env_set("KESTRUN_DSP1_ROM", nullptr);
    EXPECT_NE(err.find("[dsp1] /dev/null is a device, not a firmware file - ignoring\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[dsp1] dsp1.rom is a directory, not a firmware file - ignoring\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[dsp1] no firmware found; using firmware-free HLE."), std::string::npos) << err;
    EXPECT_TRUE(dsp1_is_firmware_free(d));
    dsp1_free(d);
}

// What stands under the first firmware name decides whether the search
// says anything before it goes on to the next one: a missing file or one
// that does not open is passed over without a word; a folder, a named pipe
// or a device is named with its kind.
TEST_F(Dsp1Dir, OnlyWhatIsNoFileIsNamed) {
    const std::string loaded = "[dsp1] loaded dsp1.rom (ares firmware byte order)\n";
    struct Case {
        const char* name;
        bool (*make)(); // false: this machine cannot make the case
        std::string said;
    } cases[] = {
        {"missing", [] { return true; }, ""},
        // A link to itself: the open fails (too many levels of links), for
        // root as for anyone.
        {"link that does not open", [] { return symlink("dsp1b.rom", "dsp1b.rom") == 0; }, ""},
        // A file without read permission. Root reads through the mode, so
        // there a kernel file that refuses reading to root stands in.
        {"unreadable",
         [] {
             write_file("dsp1b.rom", image({0x97C000}, {0x5555}));
             if (chmod("dsp1b.rom", 0) != 0) return false;
             const int fd = open("dsp1b.rom", O_RDONLY);
             if (fd < 0) return true;
             close(fd);
             unlink("dsp1b.rom");
             const char* refused = "/proc/sys/vm/drop_caches";
             const int probe = open(refused, O_RDONLY);
             if (probe >= 0) {
                 close(probe);
                 return false;
             }
             return errno == EACCES && symlink(refused, "dsp1b.rom") == 0;
         },
         ""},
        {"folder", [] { return mkdir("dsp1b.rom", 0755) == 0; },
         "[dsp1] dsp1b.rom is a directory, not a firmware file - ignoring\n"},
        {"named pipe", [] { return mkfifo("dsp1b.rom", 0644) == 0; },
         "[dsp1] dsp1b.rom is a named pipe, not a firmware file - ignoring\n"},
        {"device", [] { return symlink("/dev/null", "dsp1b.rom") == 0; },
         "[dsp1] dsp1b.rom is a device, not a firmware file - ignoring\n"},
    };
    write_file("dsp1.rom", image({0x97C000}, {0x1234}));
    for (const Case& c : cases) {
        std::filesystem::remove_all("dsp1b.rom");
        if (!c.make()) {
            std::printf("[dsp1 test] %s: cannot be made here, not checked\n", c.name);
            continue;
        }
        Dsp1State* d = dsp1_create();
        testing::internal::CaptureStderr();
        EXPECT_EQ(dsp1_load_firmware(d, nullptr), 1) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said + loaded) << c.name;
        EXPECT_EQ(d->drom[0], 0x1234) << c.name;
        dsp1_free(d);
    }
}

TEST_F(Dsp1Dir, ByteOrderDetection) {
    struct Case {
        uint8_t b0, b1, b2;
        bool reversed;
        uint32_t word0;
    } cases[] = {
        {0x00, 0xC0, 0x97, false, 0x97C000}, // the expected first word, little-endian
        {0x97, 0xC0, 0x00, true, 0x97C000},  // the same, reversed
        {0x00, 0x00, 0xC0, false, 0xC00000}, // an LD only when read little-endian
        {0xC0, 0x00, 0x00, true, 0xC00000},  // an LD only when read reversed
        {0xC0, 0x00, 0xC0, false, 0xC000C0}, // an LD both ways: little-endian
        {0x12, 0x34, 0x56, false, 0x563412}, // neither: little-endian
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> img(8192, 0);
        img[0] = c.b0;
        img[1] = c.b1;
        img[2] = c.b2;
        img[3] = 0x01; img[4] = 0x02; img[5] = 0x03;
        img[6144] = 0xAA;
        img[6145] = 0x55;
        write_file("dsp1b.rom", img);
        Dsp1State* d = dsp1_create();
        testing::internal::CaptureStderr();
        EXPECT_EQ(dsp1_load_firmware(d, nullptr), 1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.reversed ? "(reversed firmware byte order)"
                                      : "(ares firmware byte order)"),
                  std::string::npos)
            << err;
        EXPECT_EQ(d->prom[0], c.word0);
        EXPECT_EQ(d->prom[1], c.reversed ? 0x010203u : 0x030201u);
        EXPECT_EQ(d->drom[0], c.reversed ? 0xAA55 : 0x55AA);
        dsp1_free(d);
    }
}

TEST_F(Dsp1Dir, FirmwareModeWithoutFirmwareReportsOnce) {
    Dsp1State* d = dsp1_create(); // loader never called
    testing::internal::CaptureStderr();
    dsp1_run(d, 100000);
    dsp1_run(d, 200000);
    std::string err = testing::internal::GetCapturedStderr();
    const char* msg = "[dsp1] firmware missing; DSP-1 will not execute. Set KESTRUN_DSP1_ROM or "
                      "place dsp1b.rom/dsp1.rom nearby.\n";
    EXPECT_EQ(err, msg);
    EXPECT_EQ(dsp1_cycle_count(d), 0u);
    EXPECT_EQ(dsp1_read(d, 1), 0); // RQM clear after reset
    EXPECT_EQ(dsp1_read(d, 0), 0);
    dsp1_free(d);
}

TEST_F(Dsp1Dir, ResetKeepsRamAndRoms) {
    Dsp1State* d = with_program({ld(0x1234, 1)}, {0xBEEF});
    dsp1_poke_ram(d, 10, 0x34);
    dsp1_poke_ram(d, 11, 0x12);
    EXPECT_EQ(d->ram[5], 0x1234);
    EXPECT_EQ(dsp1_peek_ram(d, 11), 0x12);
    EXPECT_EQ(dsp1_peek_ram(d, 10 + 512), 0x34); // the address wraps at 256 words
    dsp1_run(d, 100);
    EXPECT_NE(d->r.pc, 0);
    dsp1_reset(d);
    EXPECT_EQ(d->r.pc, 0);
    EXPECT_EQ(d->r.a, 0);
    EXPECT_EQ(d->ram[5], 0x1234);
    EXPECT_EQ(d->prom[0], ld(0x1234, 1));
    EXPECT_EQ(d->drom[0], 0xBEEF);
    dsp1_free(d);
}

TEST_F(Dsp1Dir, SnapshotSectionRoundTrips) {
    Dsp1State* d = with_program({ld(0x1234, 1), ld(0x0042, 4), op(0, 9, 1, 1, 3, 1, 1, 15)});
    for (int i = 0; i < 256; i++) d->ram[i] = (int16_t)(i * 257);
    dsp1_run(d, 12345);
    d->r.stack[3] = 0x0123;
    d->r.sp = 5;
    std::vector<uint8_t> a = save(d);
    // Layout spot checks: data RAM first, then the register block.
    EXPECT_EQ(a[2], 1);
    EXPECT_EQ(a[3], 1);
    EXPECT_EQ(a[512 + 6], 0x23);
    EXPECT_EQ(a[512 + 38], 5);
    EXPECT_EQ(a[512 + 52] | a[512 + 53] << 8, d->r.a);
    Dsp1State* e = with_program({});
    ASSERT_TRUE(load(e, a));
    EXPECT_EQ(save(e), a);
    EXPECT_EQ(std::memcmp(&e->r, &d->r, sizeof d->r), 0);
    EXPECT_EQ(std::memcmp(e->ram, d->ram, sizeof d->ram), 0);
    // A short stream fails and leaves the record as it was.
    std::vector<uint8_t> cut(a.begin(), a.begin() + 700);
    Dsp1Regs before = e->r;
    EXPECT_FALSE(load(e, cut));
    EXPECT_EQ(std::memcmp(&before, &e->r, sizeof before), 0);
    dsp1_free(d);
    dsp1_free(e);
}

TEST_F(Dsp1Dir, LoadMasksRegistersToTheirWidths) {
    // A program that walks every pointer: RP and DP decrement, data RAM and
    // data ROM are read and written, and it calls and returns.
    std::vector<uint32_t> prog(2048, op(0, 5, 0, 2, 1, 1, 6, 15));
    prog[100] = jp(0x140, 200);
    prog[200] = rt(op(0, 0, 0, 0, 0, 0, 15, 12));
    Dsp1State* d = with_program(prog);
    std::vector<uint8_t> a = save(d);
    put16(a, 512 + 32, 0xFFFF); // PC
    put16(a, 512 + 34, 0xFFFF); // RP
    put16(a, 512 + 36, 0xFFFF); // DP
    a[512 + 38] = 0xFF;         // SP
    a[512 + 62 + 10] = 7;       // RQM as a non-boolean byte
    a[588] = 9;                 // OV0 of A
    ASSERT_TRUE(load(d, a));
    EXPECT_EQ(d->r.pc, 0x7FF);
    EXPECT_EQ(d->r.rp, 0x3FF);
    EXPECT_EQ(d->r.dp, 0xFF);
    EXPECT_EQ(d->r.sp, 0xF);
    EXPECT_EQ(d->r.rqm, 1);
    EXPECT_EQ(d->fa.ov0, 1);
    for (int i = 0; i < 10000; i++) dsp1_step(d);
    EXPECT_LE(d->r.pc, 0x7FF);
    EXPECT_LE(d->r.rp, 0x3FF);
    EXPECT_LE(d->r.dp, 0xFF);
    EXPECT_LE(d->r.sp, 0xF);
    dsp1_free(d);
}

TEST_F(Dsp1Dir, TimingTraceReportsCommandsAndInputs) {
    env_set("KESTRUN_DSP1_TIMING_TRACE", "1");
    // Two no-operations, then DR is written (RQM rises), then a loop.
    Dsp1State* d = with_program({0, 0, ld(0, 6), jp(0x100, 3)});
    Dsp1Regs& r = d->r;
    r.drc = 1;
    r.rqm = 1;
    dsp1_write(d, 0, 0x00); // command 0x00: stage 1
    r.drc = 0;
    for (uint16_t w : {0x4000, 0x2000}) {
        dsp1_write(d, 0, (uint8_t)w);
        dsp1_write(d, 0, (uint8_t)(w >> 8));
    }
    uint64_t clock = 0;
    testing::internal::CaptureStderr();
    advance(d, &clock, 5);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[dsp1-timing] command=00 stage=3 dsp_cycles=3\n"
                   "[dsp1-compute] command=00 input=4000,2000 dsp_cycles=3\n");
    // Off unless the switch begins with "1".
    env_set("KESTRUN_DSP1_TIMING_TRACE", "0");
    Dsp1State* quiet = with_program({0, 0, ld(0, 6), jp(0x100, 3)});
    testing::internal::CaptureStderr();
    clock = 0;
    advance(quiet, &clock, 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    dsp1_free(d);
    dsp1_free(quiet);
}
