// The sound command (APU_SubmitCommand) and the block transfers
// (CODE_8AB4FF, CODE_8AB4E6) against a sound CPU that answers by read count.
#include "routine_harness.h"
#include "sound_cpu_double.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sound_driver.h"

#include <memory>

namespace {

using routine_test::ApuWrite;
using routine_test::Entry;
using routine_test::Outcome;
using sound_test::Message;
using sound_test::messages;

class SoundTransferTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        sound = std::make_shared<sound_test::SoundCpu>();
        // The lambda holds its own shared_ptr, so it keeps the sound CPU alive without touching
        // the fixture. It is the same object as the member, so delay, silent or echo_limit set
        // later by a test still change the answers.
        std::shared_ptr<sound_test::SoundCpu> s = sound;
        apu_answer([s](int port, const uint8_t written[4], int index) { return s->answer(port, written, index); });
    }
    // The stamp the sound CPU shows at the start (its echo of the last message).
    void toggle(uint8_t t) {
        // Both sides have to hold the same stamp. A routine waits until port 0 reads
        // SoundPortToggle before it writes, so a mismatch would leave it in its first wait with
        // nothing sent.
        wram_byte(wram::SoundPortToggle, t);
        sound->initial0 = t;
    }
    // The command routine is entered by a long call, hence jsl. The block tests use a plain Entry
    // instead.
    static Entry far_entry(bool m8) {
        Entry e;
        e.jsl = true;
        e.m8 = m8;
        return e;
    }
    std::shared_ptr<sound_test::SoundCpu> sound;
};

// ---- APU_SubmitCommand ----------------------------------------------------------------

TEST_F(SoundTransferTest, CommandGoesToPortsOneAndTwoThenTheStamp) {
    struct Case {
        uint8_t toggle;
        uint16_t command;
        bool m8;
        // The next stamp is (toggle ^ $80) | 1. Flipping bit 7 makes it differ from the one before
        // even when the command is the same, and bit 0 is set even after a start message left it
        // clear: $29 gives $A9, $00 gives $81, $80 gives $01.
        uint8_t stamp;
    };
    const Case cases[] = {
        {0x29, 0x0523, false, 0xA9}, // after the bootstrap
        {0xA9, 0x00FF, true, 0x29},  // the stop command, 8-bit caller
        {0x00, 0x00FE, false, 0x81}, // after a start message that left $00
        {0x80, 0x0612, true, 0x01},  // ... or $80
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        toggle(c.toggle);
        sound->delay = 2; // the wait makes a few passes
        Entry e = far_entry(c.m8);
        // A, Y and carry get recognisable values to show what survives the call. The stamp
        // replaces only the low byte of A, so $1234 comes back as $12A9 in the first case.
        e.a = 0x1234;
        e.x = c.command;
        e.y = 0x5678;
        e.flags = 0x01; // carry
        Outcome o = run_differential(lbl::APU_SubmitCommand, e);
        // A word write to $2141 reaches port 2 first; port 3 is not written.
        EXPECT_EQ(o.apu_writes, (std::vector<ApuWrite>{{2, static_cast<uint8_t>(c.command >> 8)},
                                                       {1, static_cast<uint8_t>(c.command)},
                                                       {0, c.stamp}}));
        EXPECT_EQ(o.wram[wram::SoundPortToggle], c.stamp);
        EXPECT_EQ(o.cpu.a, 0x1200 | c.stamp) << "the high byte is the caller's";
        EXPECT_EQ(o.cpu.x, c.command);
        EXPECT_EQ(o.cpu.y, 0x5678);
        EXPECT_EQ(o.cpu.flag_m, c.m8 ? 1 : 0);
        EXPECT_EQ(o.cpu.flag_c, 1) << "the caller's status register comes back";
        expect_every_yield_resumes(lbl::APU_SubmitCommand, e);
    }
}

TEST_F(SoundTransferTest, CommandWaitsAtItsLoopForASilentSoundCpu) {
    toggle(0x29);
    // This has to follow toggle(), which sets initial0 to $29 as well. With port 0 showing $A9
    // against a stored $29 and no answers coming, the wait cannot end.
    sound->initial0 = 0xA9; // still showing an older stamp
    sound->silent = true;
    for (bool m8 : {false, true}) {
        SCOPED_TRACE(m8);
        Entry e = far_entry(m8);
        e.x = 0x0401;
        // The routine never returns here, so the third argument is what ends the run, and stop_pc
        // then tells where it was waiting.
        Outcome o = run_translated(lbl::APU_SubmitCommand, e, 30000);
        EXPECT_EQ(o.stop_pc, 0x8AB1AFu) << "the next frame resumes at the wait";
        EXPECT_FALSE(o.wai_stop);
        EXPECT_TRUE(o.apu_writes.empty()) << "nothing sent before the echo";
        EXPECT_EQ(o.wram[wram::SoundPortToggle], 0x29);
    }
}

// Two identical commands in one frame: both reach the sound CPU, each with a
// stamp of its own, and the second only once the first is echoed.
TEST_F(SoundTransferTest, TwoIdenticalCommandsAreBothDelivered) {
    // A caller of our own, in ROM that no listing holds.
    const KitLabel scratch{0x80C040, "scratch", nullptr, nullptr, nullptr, nullptr};
    // The LDX operands are two bytes long, so this code needs 16-bit index registers at entry. X
    // is loaded again before the second call, which makes the two commands equal by construction.
    rom(scratch.addr, {0xA2, 0x23, 0x05,       // LDX #$0523
                       0x22, 0xAA, 0xB1, 0x8A, // JSL $8A:B1AA
                       0xA2, 0x23, 0x05,       // LDX #$0523
                       0x22, 0xAA, 0xB1, 0x8A, // JSL $8A:B1AA
                       0x60});                 // RTS
    toggle(0x29);
    sound->delay = 3;
    Outcome o = run_interpreted(scratch, Entry{});
    EXPECT_EQ(messages(o), (std::vector<Message>{{0x23, 0x05, 0, 0xA9}, {0x23, 0x05, 0, 0x29}}));
    EXPECT_TRUE(o.wai_stop);

    // The first command still goes out, because port 0 starts at $29 and matches the stored stamp.
    // The second then waits for an echo of $A9 that never comes, so one message is seen and the
    // clock cap ends the run.
    sound->echo_limit = 0; // the first message is never echoed
    clock_cap(200000);
    Outcome stalled = run_interpreted(scratch, Entry{});
    EXPECT_EQ(messages(stalled), (std::vector<Message>{{0x23, 0x05, 0, 0xA9}}));
    EXPECT_FALSE(stalled.wai_stop);
}

// ---- CODE_8AB4FF and CODE_8AB4E6 --------------------------------------------------------

struct BlockCase {
    const char* what;
    uint32_t header; // ScratchPointer
    uint16_t count;
    // This is the header address plus 4, with the sum kept inside the bank: $C0:FFFD gives
    // $C0:0001, not $C1:0001. pointer_after is the low word of the same address.
    uint32_t first;  // where the bytes are read from
    uint16_t pointer_after;
};

TEST_F(SoundTransferTest, BlockSenderSendsEachByteWithItsAddress) {
    // The two edge cases follow different rules. Stepping over the header wraps within the bank,
    // while indexing the data carries into the next one: the last case reads four bytes from
    // $C0:FFFC and four from $C1:0000, and the stored pointer stays at $FFFC.
    const BlockCase cases[] = {
        {"plain", 0xC01000, 3, 0xC01004, 0x1004},
        {"header in the last four bytes of a bank", 0xC0FFFD, 2, 0xC00001, 0x0001},
        {"bytes that run into the next bank", 0xC0FFF8, 8, 0xC0FFFC, 0xFFFC},
    };
    for (const BlockCase& c : cases) {
        for (bool m8 : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (m8 ? ", 8-bit A" : ", 16-bit A"));
            std::vector<uint8_t> bytes;
            for (uint16_t i = 0; i < c.count; i++) bytes.push_back(static_cast<uint8_t>(0x40 + 7 * i));
            for (uint16_t i = 0; i < c.count; i++) rom(c.first + i, {bytes[i]});
            wram_word(wram::ScratchPointer, static_cast<uint16_t>(c.header));
            wram_byte(wram::ScratchPointer + 2, static_cast<uint8_t>(c.header >> 16));
            wram_word(wram::UploadByteCount, c.count);
            toggle(0x29);
            sound->delay = 1;
            Entry e;
            e.m8 = m8;
            // The low byte of A goes to port 3 and the high byte to port 2, so the destination's
            // high byte must be in the low half.
            e.a = 0x3412; // $1234 with its bytes swapped
            e.flags = 0x02;
            Outcome o = run_differential(lbl::CODE_8AB4FF, e);
            std::vector<Message> want;
            uint8_t stamp = 0x29;
            for (uint16_t i = 0; i < c.count; i++) {
                stamp = static_cast<uint8_t>((stamp ^ 0x80) | 1);
                // Only the low address byte is counted up here. That is enough because the longest
                // case ends at $34 + 7 = $3B, so nothing carries into $12.
                want.push_back({bytes[i], static_cast<uint8_t>(0x34 + i), 0x12, stamp});
            }
            EXPECT_EQ(messages(o), want);
            EXPECT_EQ(word(o, wram::ScratchPointer), c.pointer_after);
            EXPECT_EQ(o.wram[wram::ScratchPointer + 2], c.header >> 16) << "the bank never changes";
            // X ends one past the last destination address and Y ends at the number of bytes sent.
            EXPECT_EQ(o.cpu.x, 0x1234 + c.count);
            EXPECT_EQ(o.cpu.y, c.count);
            EXPECT_EQ(o.cpu.a & 0xFF, stamp);
            EXPECT_EQ(o.wram[wram::SoundPortToggle], stamp);
            EXPECT_EQ(o.cpu.flag_m, m8 ? 1 : 0);
            EXPECT_EQ(o.cpu.flag_z, 1) << "the caller's status register comes back";
            // Each data-byte message: the byte, then the address word (port 3
            // first), then the stamp.
            ASSERT_GE(o.apu_writes.size(), 4u);
            EXPECT_EQ((std::vector<ApuWrite>(o.apu_writes.begin(), o.apu_writes.begin() + 4)),
                      (std::vector<ApuWrite>{{1, bytes[0]}, {3, 0x12}, {2, 0x34}, {0, 0xA9}}));
            if (c.count == 3) expect_every_yield_resumes(lbl::CODE_8AB4FF, e);
        }
    }
}

TEST_F(SoundTransferTest, BlockSenderWithCountZeroSends65536Bytes) {
    wram_word(wram::ScratchPointer, 0x0000);
    wram_byte(wram::ScratchPointer + 2, 0xC1);
    // A count of zero is not an early exit. The 16-bit index matches it again only after wrapping
    // from $FFFF to 0, which is after 65536 bytes.
    wram_word(wram::UploadByteCount, 0);
    rom(0xC10004, {0x11});
    // The last byte lies at $C1:0004 + $FFFF = $C2:0003. It goes to destination $FFFF, and since
    // an even number of messages flips the stamp back, it carries $29.
    rom(0xC20003, {0x22}); // the last byte, in the next bank
    toggle(0x29);
    sound->delay = 0;
    clock_cap(400000000);
    Entry e;
    e.a = 0x0000; // destination $0000
    Outcome o = run_differential(lbl::CODE_8AB4FF, e);
    std::vector<Message> m = messages(o);
    ASSERT_EQ(m.size(), 65536u);
    EXPECT_EQ(m.front(), (Message{0x11, 0x00, 0x00, 0xA9}));
    EXPECT_EQ(m.back(), (Message{0x22, 0xFF, 0xFF, 0x29}));
    EXPECT_EQ(o.cpu.y, 0);
    EXPECT_EQ(o.cpu.x, 0);
    EXPECT_EQ(o.wram[wram::SoundPortToggle], 0x29);
}

TEST_F(SoundTransferTest, UploadBlockTakesCountAndAddressFromItsHeader) {
    // The header is two little-endian words, count 5 and destination $0400, followed by the data.
    // Unlike the A value given to CODE_8AB4FF, the address is not byte-swapped here.
    rom(0xC20000, {0x05, 0x00, 0x00, 0x04, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4});
    for (bool m8 : {false, true}) {
        SCOPED_TRACE(m8);
        wram_word(wram::ScratchPointer, 0x0000);
        wram_byte(wram::ScratchPointer + 2, 0xC2);
        // A stale count and A = $FFFF are set up beforehand, so the five messages to $0400 can
        // only come from the header.
        wram_byte(wram::UploadByteCount, 0x77);
        toggle(0xA9);
        Entry e;
        e.m8 = m8;
        e.a = 0xFFFF;
        Outcome o = run_differential(lbl::CODE_8AB4E6, e);
        std::vector<Message> want;
        uint8_t stamp = 0xA9;
        for (uint8_t i = 0; i < 5; i++) {
            stamp = static_cast<uint8_t>((stamp ^ 0x80) | 1);
            want.push_back({static_cast<uint8_t>(0xA0 + i), i, 0x04, stamp});
        }
        EXPECT_EQ(messages(o), want);
        EXPECT_EQ(word(o, wram::UploadByteCount), 5);
        // The pointer is left on the first data byte, four past the header, and not past the end
        // of the block.
        EXPECT_EQ(word(o, wram::ScratchPointer), 0x0004);
        EXPECT_EQ(o.cpu.flag_m, m8 ? 1 : 0) << "returns with the width it was entered with";
        expect_every_yield_resumes(lbl::CODE_8AB4E6, e);
    }
}

} // namespace
