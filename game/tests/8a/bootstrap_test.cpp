// The sound CPU bootstrap (CODE_8AB0E8) and the driver upload (CODE_8AB12E)
// against a sound CPU that answers by read count; the bootstrap against the
// console's own audio processor; and a song start after two sound commands.
#include "routine_harness.h"
#include "sound_cpu_double.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sound_driver.h"

#include "snes/apu/apu.h"
#include "snes/system/console.h"

#include <memory>

namespace {

using routine_test::ApuWrite;
using routine_test::Entry;
using routine_test::Outcome;
using sound_test::address_of;
using sound_test::Message;
using sound_test::messages;

// The 40 loader bytes of the fixture at $8A:A342.
std::vector<uint8_t> loader_bytes() {
    std::vector<uint8_t> b;
    for (int i = 0; i < 40; i++) b.push_back(static_cast<uint8_t>(0x80 + 3 * i));
    return b;
}

class BootstrapTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        sound = std::make_shared<sound_test::SoundCpu>();
        std::shared_ptr<sound_test::SoundCpu> s = sound;
        apu_answer([s](int port, const uint8_t written[4], int index) { return s->answer(port, written, index); });
        rom(0x8AA342, loader_bytes());
    }
    std::shared_ptr<sound_test::SoundCpu> sound;
};

Entry far_entry() {
    Entry e;
    e.jsl = true;
    return e;
}

TEST_F(BootstrapTest, LoaderGoesByTheBootProtocolAndStartsAt04B8) {
    sound->boot_delay = 3; // $AA alone for three reads: not ready yet
    sound->delay = 1;
    Entry e = far_entry();
    e.flags = 0x43; // V, Z, C come back
    Outcome o = run_differential(lbl::CODE_8AB0E8, e);
    std::vector<Message> want = {{0x01, 0xB8, 0x04, 0xCC}};
    std::vector<uint8_t> bytes = loader_bytes();
    for (int i = 0; i < 40; i++) want.push_back({bytes[i], 0xB8, 0x04, static_cast<uint8_t>(i)});
    want.push_back({0x00, 0xB8, 0x04, 0x29}); // two past the last index, port 1 = 0: start at $04B8
    EXPECT_EQ(messages(o), want);
    // The word writes reach the higher port first.
    EXPECT_EQ((std::vector<ApuWrite>(o.apu_writes.begin(), o.apu_writes.begin() + 4)),
              (std::vector<ApuWrite>{{3, 0x04}, {2, 0xB8}, {1, 0x01}, {0, 0xCC}}));
    EXPECT_EQ(o.wram[wram::SoundPortToggle], 0x29);
    EXPECT_EQ(o.cpu.flag_m, 0);
    EXPECT_EQ(o.cpu.flag_x, 0);
    EXPECT_EQ(o.cpu.flag_v, 1);
    EXPECT_EQ(o.cpu.flag_c, 1);

    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_8AB0E8, e)) stops.push_back(p.block);
    for (uint32_t wait : {0x8AB0F0u, 0x8AB102u, 0x8AB114u, 0x8AB123u})
        EXPECT_NE(std::find(stops.begin(), stops.end(), wait), stops.end()) << std::hex << wait;
    expect_every_yield_resumes(lbl::CODE_8AB0E8, e);
}

// The start ($29) is echoed only after three reads that still give the last
// index: the routine returns once port 0 has shown the echo (the boot program
// has jumped to the loader), not at the first read after the start.
TEST_F(BootstrapTest, ReturnsOnlyOnceTheStartIsEchoed) {
    sound->delay = 3;
    for (bool translated : {false, true}) {
        SCOPED_TRACE(translated ? "translated" : "interpreted");
        Outcome o = translated ? run_translated(lbl::CODE_8AB0E8, far_entry())
                               : run_interpreted(lbl::CODE_8AB0E8, far_entry());
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(sound->shown0, 0x29) << "returned while port 0 still showed the last index, before the echo of "
                                          "the start";
        EXPECT_EQ(o.wram[wram::SoundPortToggle], 0x29);
    }
}

// A sound CPU that answers late (three reads after each write) takes every
// message the bootstrap sends, the start ($CC) among them, only if each one
// waits for the echo of the one before: a message written over one whose
// echo has not come is lost to it.
TEST_F(BootstrapTest, EveryMessageWaitsForTheEchoOfTheOneBefore) {
    sound->delay = 3;
    for (bool translated : {false, true}) {
        SCOPED_TRACE(translated ? "translated" : "interpreted");
        Outcome o = translated ? run_translated(lbl::CODE_8AB0E8, far_entry())
                               : run_interpreted(lbl::CODE_8AB0E8, far_entry());
        EXPECT_TRUE(o.wai_stop);
        ASSERT_EQ(messages(o).size(), 42u);
        EXPECT_EQ(sound->noticed, messages(o))
            << "the sound CPU missed a message the bootstrap wrote before the echo of the one before";
    }
}

TEST_F(BootstrapTest, BothRoutinesReturnWithTheCallersWidths) {
    rom(0xC92D95, {0x01, 0x00, 0x00, 0x13, 0x5A});
    for (const KitLabel* l : {&lbl::CODE_8AB0E8, &lbl::CODE_8AB12E}) {
        SCOPED_TRACE(l->name);
        sound->initial0 = l == &lbl::CODE_8AB0E8 ? 0xAA : 0x29;
        Entry e = far_entry();
        e.m8 = true;
        e.x8 = true;
        wram_byte(wram::SoundPortToggle, 0x29);
        Outcome o = run_interpreted(*l, e);
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(o.cpu.flag_m, 1);
        EXPECT_EQ(o.cpu.flag_x, 1);
    }
}

TEST_F(BootstrapTest, NoReadySignatureStopsAtTheFirstWait) {
    sound->boot_delay = 1 << 30;
    Outcome o = run_translated(lbl::CODE_8AB0E8, far_entry(), 30000);
    EXPECT_EQ(o.stop_pc, 0x8AB0F0u);
    EXPECT_TRUE(o.apu_writes.empty()) << "no port is written before $BBAA";
}

TEST_F(BootstrapTest, DriverAndSecondBlockFollowTheLoader) {
    std::vector<uint8_t> driver;
    for (int i = 0; i < 0x0D7E; i++) driver.push_back(static_cast<uint8_t>(i * 5 + (i >> 8)));
    rom(0x8AA36A, driver);
    rom(0xC92D95, {0x02, 0x00, 0x00, 0x13, 0x5A, 0xA5});
    wram_byte(wram::SoundPortToggle, 0x29);
    sound->initial0 = 0x29;
    Entry e = far_entry();
    Outcome o = run_differential(lbl::CODE_8AB12E, e);
    std::vector<Message> m = messages(o);
    ASSERT_EQ(m.size(), 0x0D7Eu + 2);
    EXPECT_EQ(m[0], (Message{driver[0], 0xE0, 0x04, 0xA9})) << "the first stamp after the bootstrap";
    for (size_t k = 0; k < driver.size(); k++) {
        ASSERT_EQ(address_of(m[k]), 0x04E0 + k);
        ASSERT_EQ(m[k].port1, driver[k]);
    }
    EXPECT_EQ(address_of(m[0x0D7D]), 0x125D);
    EXPECT_EQ(m[0x0D7E], (Message{0x5A, 0x00, 0x13, m[0x0D7E].stamp}));
    EXPECT_EQ(m[0x0D7F], (Message{0xA5, 0x01, 0x13, m[0x0D7F].stamp}));
    EXPECT_EQ(o.wram[wram::ScratchPointer] | o.wram[wram::ScratchPointer + 1] << 8, 0x2D99);
    EXPECT_EQ(o.wram[wram::ScratchPointer + 2], 0xC9);
    EXPECT_EQ(o.wram[wram::UploadByteCount] | o.wram[wram::UploadByteCount + 1] << 8, 2);
    EXPECT_EQ(o.cpu.flag_m, 0);
    auto stops = expect_yields_resume_at(lbl::CODE_8AB12E, e, {150, 4000, 300001, 700003});
    EXPECT_EQ(stops.size(), 4u);
}

// ---- The console's own audio processor --------------------------------------------------

class RealSoundCpuTest : public routine_test::RoutineTest {};

TEST_F(RealSoundCpuTest, BootstrapAgainstTheBootProgram) {
    std::vector<uint8_t> loader(40, 0x00);
    loader[0] = 0x2F; // BRA to itself
    loader[1] = 0xFE;
    rom(0x8AA342, loader);
    clock_cap(20000000);
    Outcome o = run_translated(lbl::CODE_8AB0E8, far_entry());
    EXPECT_TRUE(o.wai_stop) << "the $BBAA wait and every echo ended";
    EXPECT_EQ(o.wram[wram::SoundPortToggle], 0x29);
    EXPECT_EQ(std::vector<uint8_t>(console->apu->ram + 0x04B8, console->apu->ram + 0x04E0), loader);
    EXPECT_EQ(console->apu->out_ports[0], 0x29);
}

// ---- A frame's sound work ---------------------------------------------------------------

// Two sound commands, then a song start: the song's sample set, its data set,
// the start message and the command $00FE once the driver is ready.
TEST_F(BootstrapTest, TwoCommandsThenASongStart) {
    // A caller of our own, in ROM that no listing holds.
    const KitLabel scratch{0x80C040, "scratch", nullptr, nullptr, nullptr, nullptr};
    rom(scratch.addr, {0xA2, 0x05, 0x06,       // LDX #$0605
                       0x22, 0xAA, 0xB1, 0x8A, // JSL $8A:B1AA
                       0xA2, 0x07, 0x04,       // LDX #$0407
                       0x22, 0xAA, 0xB1, 0x8A, // JSL $8A:B1AA
                       0xA9, 0x02, 0x00,       // LDA #$0002
                       0x22, 0x0F, 0xB4, 0x8A, // JSL $8A:B40F
                       0xA9, 0x02, 0x00,       // LDA #$0002
                       0x22, 0xC6, 0xB1, 0x8A, // JSL $8A:B1C6
                       0xA2, 0xFE, 0x00,       // LDX #$00FE
                       0x22, 0xAA, 0xB1, 0x8A, // JSL $8A:B1AA
                       0x60});                 // RTS
    rom_word(0x8AB20D + 4, 0xF100);            // song 2's sample list
    rom(0x8AF100, {0x04, 0x00, 0xFF, 0xFF});
    rom(0x89FF0C, {0x00, 0x00, 0xC3});         // sample 4
    rom(0xC30000, {0x00, 0x00, 0x03, 0x00, 0x61, 0x62, 0x63});
    rom(0x8AB15F, {0x00, 0x00, 0xC5});         // data set 2
    rom(0xC50000, {0x01, 0x00, 0x00, 0x08, 0x99});
    wram_word(wram::SongSampleBase, 0x3210);
    wram_word(wram::SongSampleBase + 2, 0x3400);
    wram_word(wram::SongSampleBase + 4, 4);
    wram_byte(wram::SoundPortToggle, 0x29);
    sound->initial0 = 0x29;
    sound->delay = 2;
    Outcome o = run_interpreted(scratch, Entry{});
    EXPECT_TRUE(o.wai_stop);
    std::vector<Message> m = messages(o);
    ASSERT_EQ(m.size(), 2u + 3 + 4 + 255 + 1 + 1 + 1);
    EXPECT_EQ(m[0], (Message{0x05, 0x06, 0x00, 0xA9}));
    EXPECT_EQ(m[1], (Message{0x07, 0x04, 0x00, 0x29}));
    EXPECT_EQ(address_of(m[2]), 0x3400) << "the sample set";
    EXPECT_EQ(address_of(m[5]), 0x3210) << "its directory entry";
    EXPECT_EQ(address_of(m[9]), 0x04E0) << "the index table";
    EXPECT_EQ(m[264], (Message{0x99, 0x00, 0x08, m[264].stamp})) << "the data set";
    EXPECT_EQ(m[265], (Message{0x99, 0xE0, 0x05, 0x00})) << "the start message";
    EXPECT_EQ(m[266], (Message{0xFE, 0x00, 0x05, 0x81})) << "the command after the start";
    EXPECT_EQ(o.wram[0x7004], 4);
}

} // namespace
