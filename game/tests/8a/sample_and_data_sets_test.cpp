// The sample-set transfer and its entries (CODE_8AB424, CODE_8AB437,
// CODE_8AB44A), the common and song sample sets (CODE_8AB3F1, CODE_8AB40F)
// and the data set with the driver start (CODE_8AB1C6), against a sound CPU
// that answers by read count.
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
using sound_test::address_of;
using sound_test::Message;
using sound_test::messages;

// A sample: its id, loop offset, bytes and where its record lies.
struct Sample {
    uint16_t id;
    // The loop offset counts from the sample's first byte. The directory entry holds the sum:
    // sample 7 placed at $3364 with offset 10 loops at $336E.
    uint16_t loop;
    uint16_t length;
    uint32_t record;
    uint8_t first; // byte k of the sample is first + k
};

// The byte ranges do not overlap ($10-$73, $90-$A3, $D0-$D6, $E0-$E1), so a data byte in a message
// shows which sample it came from. Keep them apart when adding one.
const Sample kSamples[] = {
    {3, 0, 100, 0xC30000, 0x10},
    {7, 10, 20, 0xC31000, 0x90},
    {1, 5, 7, 0xC32000, 0xD0},
    {9, 1, 2, 0xC33000, 0xE0},
};
const Sample& sample(uint16_t id) {
    for (const Sample& s : kSamples)
        if (s.id == id) return s;
    // An id that is not in the table gives sample 3 instead of a failure, so tests must pass only
    // ids listed above.
    return kSamples[0];
}

// This fixture places the four samples in ROM, each reached through a three-byte pointer indexed
// by its id. A test adds an id list, sets either the list pointer or the table its routine looks
// in, and reads the result as one run of messages: for each listed id the data and then a
// four-byte directory entry, with the index table last.
class SampleSetTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        sound = std::make_shared<sound_test::SoundCpu>();
        std::shared_ptr<sound_test::SoundCpu> s = sound;
        apu_answer([s](int port, const uint8_t written[4], int index) { return s->answer(port, written, index); });
        // The stored stamp and the one shown on port 0 must agree, or the first message of every
        // transfer would wait for ever.
        wram_byte(wram::SoundPortToggle, 0x29);
        sound->initial0 = 0x29;
        for (const Sample& s : kSamples) {
            // Pointers are three bytes each, low byte first, so sample 7 has its pointer at
            // $89:FF15.
            uint32_t entry = 0x89FF00 + 3u * s.id; // SamplePointerTable
            rom(entry, {static_cast<uint8_t>(s.record), static_cast<uint8_t>(s.record >> 8),
                        static_cast<uint8_t>(s.record >> 16)});
            // A record is the loop offset, the length and then the data. Sample 7 begins 0A 00 14
            // 00 90 91.
            std::vector<uint8_t> rec = {static_cast<uint8_t>(s.loop), static_cast<uint8_t>(s.loop >> 8),
                                        static_cast<uint8_t>(s.length), static_cast<uint8_t>(s.length >> 8)};
            for (uint16_t k = 0; k < s.length; k++) rec.push_back(static_cast<uint8_t>(s.first + k));
            rom(s.record, rec);
        }
        wram_byte(wram::SampleIndexTable + 0x20, 0x55); // a slot no list names
    }
    // A sample-id list at a console address, ended by $FFFF.
    void list(uint32_t at, std::vector<uint16_t> ids) {
        std::vector<uint8_t> b;
        // The list is passed by value, so the terminator is added to a copy. An empty list becomes
        // just FF FF.
        ids.push_back(0xFFFF);
        for (uint16_t id : ids) {
            b.push_back(static_cast<uint8_t>(id));
            b.push_back(static_cast<uint8_t>(id >> 8));
        }
        rom(at, b);
    }
    // Only tests that enter at CODE_8AB424 or CODE_8AB437 need this. CODE_8AB40F and CODE_8AB3F1
    // fill in the pointer themselves, with the bank in a word whose high byte is zero.
    void list_pointer(uint32_t at) {
        wram_word(wram::SampleListPointer, static_cast<uint16_t>(at));
        wram_word(wram::SampleListPointer + 2, static_cast<uint16_t>(at >> 16));
    }
    std::shared_ptr<sound_test::SoundCpu> sound;
};

// The data bytes and addresses of messages [from, from + bytes.size()).
void expect_bytes_at(const std::vector<Message>& m, size_t from, uint16_t address, const std::vector<uint8_t>& bytes,
                     const char* what) {
    SCOPED_TRACE(what);
    // This stops the helper before it indexes past the end when too few messages were sent. It
    // leaves only the helper, so the calling test goes on.
    ASSERT_LE(from + bytes.size(), m.size());
    for (size_t k = 0; k < bytes.size(); k++) {
        // The cast makes the expected address wrap like the 16-bit one sent: from $FFF8, byte 8
        // belongs at $0000.
        EXPECT_EQ(address_of(m[from + k]), static_cast<uint16_t>(address + k)) << "byte " << k;
        EXPECT_EQ(m[from + k].port1, bytes[k]) << "byte " << k;
        // Data stamps have bit 0 set, which tells them from the driver start message, whose stamp
        // is $00 or $80.
        EXPECT_EQ(m[from + k].stamp & 0x01, 1);
    }
}

std::vector<uint8_t> sample_bytes(const Sample& s) {
    std::vector<uint8_t> b;
    for (uint16_t k = 0; k < s.length; k++) b.push_back(static_cast<uint8_t>(s.first + k));
    return b;
}
std::vector<uint8_t> le(std::initializer_list<uint16_t> words) {
    std::vector<uint8_t> b;
    for (uint16_t w : words) {
        b.push_back(static_cast<uint8_t>(w));
        b.push_back(static_cast<uint8_t>(w >> 8));
    }
    return b;
}
// The index table as the transfer sends it: the 255 bytes of WRAM $7E:7000.
std::vector<uint8_t> index_table(const Outcome& o) {
    // The range ends before $70FF, so slot $FF is not part of the transfer. It reads WRAM as it
    // stands after the run, so a test compares the bytes sent with the final table.
    return std::vector<uint8_t>(o.wram.begin() + 0x7000, o.wram.begin() + 0x70FF);
}

TEST_F(SampleSetTest, ThreeSamplesIntoAFreshDirectory) {
    list(0xC40000, {3, 7, 1});
    list_pointer(0xC40000);
    Entry e;
    e.y = 0x1234;
    e.m8 = false;
    Outcome o = run_differential(lbl::CODE_8AB424, e);
    std::vector<Message> m = messages(o);
    ASSERT_EQ(m.size(), 100u + 4 + 20 + 4 + 7 + 4 + 255);
    // A fresh set puts data at $3300 and directory entries at $3200. Each sample starts where the
    // last one ended: $3300 + 100 = $3364, + 20 = $3378, + 7 = $337F. The directory moves on by 4
    // each time and ends at $320C.
    expect_bytes_at(m, 0, 0x3300, sample_bytes(sample(3)), "sample 3");
    expect_bytes_at(m, 100, 0x3200, le({0x3300, 0x3300}), "its directory entry, loop offset 0");
    expect_bytes_at(m, 104, 0x3364, sample_bytes(sample(7)), "sample 7");
    expect_bytes_at(m, 124, 0x3204, le({0x3364, 0x336E}), "its directory entry");
    expect_bytes_at(m, 128, 0x3378, sample_bytes(sample(1)), "sample 1");
    expect_bytes_at(m, 135, 0x3208, le({0x3378, 0x337D}), "its directory entry");
    expect_bytes_at(m, 139, 0x04E0, index_table(o), "the index table");
    // The slot is chosen by sample id and its value is the position in the list, so ids 3, 7, 1
    // get 0, 1, 2.
    EXPECT_EQ(o.wram[0x7003], 0);
    EXPECT_EQ(o.wram[0x7007], 1);
    EXPECT_EQ(o.wram[0x7001], 2);
    EXPECT_EQ(o.wram[0x7020], 0x55) << "slots of other ids keep their value";
    EXPECT_EQ(word(o, wram::SampleDataPointer), 0x337F);
    EXPECT_EQ(word(o, wram::SampleDirectoryPointer), 0x320C);
    EXPECT_EQ(word(o, wram::SampleIndexCounter), 3);
    EXPECT_EQ(o.cpu.flag_m, 0);
    EXPECT_EQ(o.cpu.flag_x, 0);
}

TEST_F(SampleSetTest, EmptyListSendsOnlyTheIndexTable) {
    list(0xC40100, {});
    list_pointer(0xC40100);
    Outcome o = run_differential(lbl::CODE_8AB424, Entry{});
    std::vector<Message> m = messages(o);
    ASSERT_EQ(m.size(), 255u);
    expect_bytes_at(m, 0, 0x04E0, index_table(o), "the index table");
    // With the terminator first, nothing advances, so these are the starting values of a fresh
    // directory.
    EXPECT_EQ(word(o, wram::SampleDirectoryPointer), 0x3200);
    EXPECT_EQ(word(o, wram::SampleDataPointer), 0x3300);
    EXPECT_EQ(word(o, wram::SampleIndexCounter), 0);
}

TEST_F(SampleSetTest, EveryStopOfATransferResumes) {
    list(0xC40200, {9, 9});
    list_pointer(0xC40200);
    sound->delay = 1;
    Entry e;
    Outcome o = run_differential(lbl::CODE_8AB424, e);
    // Both passes write the same slot, first 0 and then 1, so the second wins.
    EXPECT_EQ(o.wram[0x7009], 1) << "an id listed twice keeps the later index";
    expect_every_yield_resumes(lbl::CODE_8AB424, e);
}

TEST_F(SampleSetTest, SongSetsStartFromTheSongBase) {
    // SongSampleListTable: song 2 and song 5, lists in bank $8A.
    rom_word(0x8AB20D + 2 * 2, 0xF100);
    // Table entries are two-byte addresses, so song 5 is read from $8A:B217. The bank is not in
    // the table; the routine supplies $8A.
    rom_word(0x8AB20D + 2 * 5, 0xF200);
    list(0x8AF100, {7});
    list(0x8AF200, {1, 3});
    // The three words are the next free directory address, the next free data address and the next
    // sample index. A song's samples are added from there instead of from $3200 and $3300.
    wram_word(wram::SongSampleBase, 0x3220);
    wram_word(wram::SongSampleBase + 2, 0x3500);
    wram_word(wram::SongSampleBase + 4, 0x0108); // only the low byte reaches a slot
    for (uint16_t song : {2, 5}) {
        SCOPED_TRACE(song);
        Entry e;
        e.jsl = true;
        e.a = song;
        Outcome o = run_differential(lbl::CODE_8AB40F, e);
        std::vector<Message> m = messages(o);
        uint16_t first = song == 2 ? 7 : 1;
        expect_bytes_at(m, 0, 0x3500, sample_bytes(sample(first)), "the first sample at the base");
        expect_bytes_at(m, sample(first).length, 0x3220,
                        le({0x3500, static_cast<uint16_t>(0x3500 + sample(first).loop)}), "its directory entry");
        EXPECT_EQ(o.wram[0x7000 + first], 0x08);
        EXPECT_EQ(word(o, wram::SampleListPointer), song == 2 ? 0xF100 : 0xF200);
        EXPECT_EQ(word(o, wram::SampleListPointer + 2), 0x008A);
        // The load works on copies of the base, so the next song starts at the same place and
        // overwrites this one's samples, while those below the base stay.
        EXPECT_EQ(word(o, wram::SongSampleBase), 0x3220) << "the base stays";
        EXPECT_EQ(word(o, wram::SongSampleBase + 2), 0x3500);
        EXPECT_EQ(word(o, wram::SongSampleBase + 4), 0x0108);
        EXPECT_EQ(o.cpu.flag_m, 0);
        EXPECT_EQ(o.cpu.flag_x, 0);
    }
}

TEST_F(SampleSetTest, DataAndLoopAddressesWrapAtSixteenBits) {
    list(0xC40300, {7});
    list_pointer(0xC40300);
    wram_word(wram::SongSampleBase, 0x3200);
    // The first 8 of the 20 bytes fill $FFF8-$FFFF and the other 12 go to $0000-$000B. The loop
    // address is $FFF8 + 10 = $0002 and the next free address is $000C.
    wram_word(wram::SongSampleBase + 2, 0xFFF8);
    wram_word(wram::SongSampleBase + 4, 0);
    Outcome o = run_differential(lbl::CODE_8AB437, Entry{});
    std::vector<Message> m = messages(o);
    expect_bytes_at(m, 0, 0xFFF8, sample_bytes(sample(7)), "the sample wraps to $0000");
    expect_bytes_at(m, 20, 0x3200, le({0xFFF8, 0x0002}), "loop address wrapped");
    EXPECT_EQ(word(o, wram::SampleDataPointer), 0x000C);
}

TEST_F(SampleSetTest, CommonSetMovesTheSongBaseToItsEnd) {
    list(0x8AB245, {3, 1}); // CommonSampleList
    Entry e;
    e.jsl = true;
    Outcome o = run_differential(lbl::CODE_8AB3F1, e);
    std::vector<Message> m = messages(o);
    expect_bytes_at(m, 0, 0x3300, sample_bytes(sample(3)), "a fresh directory");
    EXPECT_EQ(word(o, wram::SampleListPointer), 0xB245);
    EXPECT_EQ(word(o, wram::SampleListPointer + 2), 0x008A);
    // Two samples use two directory entries, so the base becomes $3200 + 8, with the data address
    // after 107 bytes and the next index 2. A song set loaded afterwards continues from these
    // values.
    EXPECT_EQ(word(o, wram::SongSampleBase), 0x3208);
    EXPECT_EQ(word(o, wram::SongSampleBase + 2), 0x3300 + 100 + 7);
    EXPECT_EQ(word(o, wram::SongSampleBase + 4), 2);
}

// ---- CODE_8AB1C6 ------------------------------------------------------------------------

class DataSetTest : public SampleSetTest {
protected:
    void SetUp() override {
        // The base setup must run first, since it creates the sound CPU and sets the matching
        // stamps that these tests rely on.
        SampleSetTest::SetUp();
        rom(0x8AB159, {0x00, 0x00, 0xC5}); // data set 0
        // The table holds three-byte pointers, so set 10 is at $8A:B159 + 30 = $8A:B177. The extra
        // $77 would show up above the bank if a word read there were not masked.
        rom(0x8AB177, {0x00, 0x10, 0xC5, 0x77}); // data set 10, and a byte after it
        rom(0xC50000, {0x03, 0x00, 0x00, 0x08, 0x10, 0x11, 0x12});
        rom(0xC51000, {0x02, 0x00, 0x00, 0x09, 0x20, 0x21});
    }
};

TEST_F(DataSetTest, SendsTheSetThenStartsTheDriver) {
    struct Case {
        uint16_t set;
        std::vector<uint8_t> bytes;
        uint16_t address;
        // The start stamp flips bit 7 of the last data stamp and clears all the other bits. Three
        // bytes end on $A9 and give $00; two end on $29 and give $80.
        uint8_t start_stamp;
    };
    const Case cases[] = {
        {0, {0x10, 0x11, 0x12}, 0x0800, 0x00}, // last data stamp $A9: bit 7 set
        {10, {0x20, 0x21}, 0x0900, 0x80},      // last data stamp $29
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        sound->delay = 2;
        Entry e;
        e.jsl = true;
        e.a = c.set;
        Outcome o = run_differential(lbl::CODE_8AB1C6, e);
        std::vector<Message> m = messages(o);
        ASSERT_EQ(m.size(), c.bytes.size() + 1);
        expect_bytes_at(m, 0, c.address, c.bytes, "the data set");
        EXPECT_EQ(m.back(), (Message{c.bytes.back(), 0xE0, 0x05, c.start_stamp})) << "port 1 keeps the last byte";
        // Only three writes belong to the start message: the address $05E0, high byte first, and
        // then the stamp. Port 1 is not written, which is why it still holds the last data byte.
        EXPECT_EQ((std::vector<ApuWrite>(o.apu_writes.end() - 3, o.apu_writes.end())),
                  (std::vector<ApuWrite>{{3, 0x05}, {2, 0xE0}, {0, c.start_stamp}}));
        EXPECT_EQ(o.wram[wram::SoundPortToggle], c.start_stamp);
        // The count lies directly above the bank byte, so this word reads $03C5 for set 0 and
        // $02C5 for set 10.
        EXPECT_EQ(word(o, wram::ScratchPointer + 2), 0x00C5 | c.bytes.size() << 8)
            << "the bank with a zero byte above it, which the count then fills";
        EXPECT_EQ(o.cpu.y, 0x05E0);
        // The low byte of A holds the $FF ready reply that ended the final wait.
        EXPECT_EQ(o.cpu.a & 0xFF, 0xFF);
        EXPECT_EQ(o.cpu.flag_m, 0);
        EXPECT_EQ(o.cpu.flag_x, 0);
        if (c.set == 10) expect_every_yield_resumes(lbl::CODE_8AB1C6, e);
    }
}

TEST_F(DataSetTest, ReturnsWithSixteenBitRegistersFromAnyWidths) {
    for (bool eight : {false, true}) {
        SCOPED_TRACE(eight);
        sound->delay = 0; // port 1 already reads $FF: the wait ends at once
        Entry e;
        e.jsl = true;
        e.a = 10;
        e.m8 = eight;
        e.x8 = eight;
        Outcome o = run_interpreted(lbl::CODE_8AB1C6, e);
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(o.cpu.flag_m, 0);
        EXPECT_EQ(o.cpu.flag_x, 0);
        EXPECT_EQ(messages(o).size(), 3u);
    }
}

TEST_F(DataSetTest, WaitsStopAtTheirBlocksWhenTheSoundCpuIsSilent) {
    struct Case {
        const char* what;
        // This is how many messages get an echo before the sound CPU stops answering; -1 sets no
        // limit. With 1, both data bytes are sent but the start message is held back.
        int echo_limit;
        uint8_t reply;
        uint32_t stop;
        size_t sent;
    };
    const Case cases[] = {
        {"no echo of the first byte", 0, 0xFF, 0x8AB512, 1},
        {"no echo of the last byte", 1, 0xFF, 0x8AB1EF, 2},
        {"no ready reply", -1, 0x00, 0x8AB204, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are written for every case, because the same sound CPU serves the whole
        // loop and would otherwise keep the previous case's values.
        sound->echo_limit = c.echo_limit;
        sound->ready_reply = c.reply;
        Entry e;
        e.jsl = true;
        e.a = 10;
        Outcome o = run_translated(lbl::CODE_8AB1C6, e, 60000);
        EXPECT_EQ(o.stop_pc, c.stop);
        EXPECT_FALSE(o.wai_stop);
        EXPECT_EQ(messages(o).size(), c.sent);
    }
}

} // namespace
