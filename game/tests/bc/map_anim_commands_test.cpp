// The 37 command routines of the map animation scripts and the slot search
// CODE_BCC874, each run as the interpreter's dispatch runs it (X = the slot,
// DB = $BC, inside a JSR). The sound entries are stubs that log the command
// word they would send to the sound CPU; one fixture runs two of them with
// the real sound entries against a sound-CPU stand-in.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/map_links.h"
#include "wram/shared.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ma = wram::map_anim;

// Runs the animation command routines one at a time from a known WRAM state and checks what each
// leaves in WRAM, in the registers and in the log of sound calls. Most tests are tables handed to
// run_cases, which plays a case in scene modes 0 and 5. Routines that return a value in Y, need a
// run of several calls or are entered through the dispatch have tests of their own. A second,
// smaller fixture leaves the sound entries unstubbed and checks the port writes, which backs the
// high-byte rule that sound_words applies to the stub log.
constexpr uint32_t kSfx = 0xBFFB09;  // Sound_QueueSFX_Far
constexpr uint32_t kSfx2 = 0xBFFB27; // Sound_QueueSFX_Alt2_Far

using Words = std::vector<std::pair<uint16_t, uint16_t>>;

// Shared fixture: SetUp lists the routines and stubs both sound entries, command() builds the
// entry registers, and run_cases drives the tables. The WRAM addresses in a table are full ones,
// so a word of the running slot is written as the field's base plus the slot offset.
class MapAnimCommandTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // Holds the 37 commands plus the dispatch CODE_BCF0A9 and the slot search CODE_BCC874,
        // which are the routines the tests of this fixture enter directly.
        rom_listings({lbl::CODE_BCF0A9, lbl::CODE_BCC454, lbl::CODE_BCC458, lbl::CODE_BCC460, lbl::CODE_BCC81E, lbl::CODE_BCC874,
                      lbl::CODE_BCC883, lbl::CODE_BCCB11, lbl::CODE_BCCE1F, lbl::CODE_BCCF61, lbl::CODE_BCCF6B,
                      lbl::CODE_BCD338, lbl::CODE_BCD340, lbl::CODE_BCD856, lbl::CODE_BCDA25, lbl::CODE_BCDA2C,
                      lbl::CODE_BCE0EC, lbl::CODE_BCE13E, lbl::CODE_BCE145, lbl::CODE_BCE6F7, lbl::CODE_BCE705,
                      lbl::CODE_BCE713, lbl::CODE_BCE722, lbl::CODE_BCE73B, lbl::CODE_BCE757, lbl::CODE_BCE771,
                      lbl::CODE_BCE78C, lbl::CODE_BCE7A4, lbl::CODE_BCE7AC, lbl::CODE_BCE8F0, lbl::CODE_BCE9AA,
                      lbl::CODE_BCE9BE, lbl::CODE_BCEC64, lbl::CODE_BCECB3, lbl::CODE_BCECD2, lbl::CODE_BCECF1,
                      lbl::CODE_BCED83, lbl::CODE_BCEDF1, lbl::CODE_BCEE3B});
        // The sound entries wait on the sound CPU; they keep X and Y and
        // leave A changed.
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x5A5A; });
        // The junk value left in A would show up in the results if a command went on using A as
        // though the sound call had kept it.
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x5A5A; });
    }
    // As the dispatch enters a command: X = the slot, Y = the entry's offset,
    // A = the command's address, DB = $BC.
    static Entry command(const KitLabel& l, uint16_t slot) {
        // Y gets an arbitrary entry offset that run_cases later expects back unchanged. A takes
        // just the low 16 bits of the address, so CODE_BCC454 gives $C454.
        Entry e;
        e.db = 0xBC;
        e.x = slot;
        e.y = 0x0018;
        e.a = static_cast<uint16_t>(l.addr);
        return e;
    }
    // The command words the stubbed entries would have sent: the high byte
    // $05 ($04 in scene mode 5) for the first entry, $06 ($05) for the second.
    static std::vector<uint16_t> sound_words(const Outcome& o) {
        // The stub log holds only the target and A, so the high byte has to be rebuilt from the
        // scene mode. It is read from the WRAM after the run, which works as long as the command
        // leaves the scene mode alone.
        const bool scene5 = word(o, wram::SceneMode) == 5;
        std::vector<uint16_t> w;
        for (const auto& c : o.calls) {
            // A target other than kSfx counts as the second entry. With A = $0059, a call to kSfx
            // becomes $0559 in scene mode 0 and $0459 in scene mode 5.
            const uint16_t hi = c.target == kSfx ? (scene5 ? 0x0400 : 0x0500) : (scene5 ? 0x0500 : 0x0600);
            w.push_back(static_cast<uint16_t>(hi | (c.a & 0xFF)));
        }
        return w;
    }
    // One table row. The list after may also name words the command must leave alone, either with
    // the value given in before or with 0 if before does not set them.
    struct Case {
        const char* name;
        const KitLabel* l;
        uint16_t slot;
        Words before, after;
        std::vector<uint16_t> sounds; // command words, scene mode 0
    };
    // Each case from the same WRAM: every word any case names starts at 0.
    void run_cases(const std::vector<Case>& cases) {
        // Collects the addresses of the whole table, not just of the current row, so a value set
        // up for one row cannot leak into the next. Duplicates only cost a repeated write.
        std::vector<uint16_t> named;
        for (const Case& c : cases) {
            for (auto [a, v] : c.before) named.push_back(a);
            for (auto [a, v] : c.after) named.push_back(a);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            for (uint16_t scene : {0, 5}) {
                // The clearing has to come before the row's own values, or it would wipe them. If
                // a row names the same address twice in before, the later value wins.
                for (uint16_t a : named) wram_word(a, 0);
                wram_word(wram::SceneMode, scene);
                for (auto [a, v] : c.before) wram_word(a, v);
                Outcome o = run_differential(*c.l, command(*c.l, c.slot));
                for (auto [a, v] : c.after) EXPECT_EQ(word(o, a), v) << std::hex << "word $" << a;
                std::vector<uint16_t> want = c.sounds;
                // In scene mode 5 both entries send a high byte one lower, so a row's $0559 is
                // expected as $0459 and its $0642 as $0542.
                if (scene == 5)
                    for (uint16_t& w : want) w = static_cast<uint16_t>(w - 0x0100);
                EXPECT_EQ(sound_words(o), want) << "scene mode " << scene;
                // X, DB and Y must survive the command. CODE_BCC81E returns a slot in Y, so it
                // cannot go through this table and is tested separately below.
                EXPECT_EQ(o.cpu.x, c.slot);
                EXPECT_EQ(o.cpu.db, 0xBC);
                EXPECT_EQ(o.cpu.y, 0x0018);
                // The yield check runs once per row, in scene mode 0, from the same WRAM values as
                // the run above.
                if (scene == 0) expect_every_yield_resumes(*c.l, command(*c.l, c.slot));
            }
        }
    }
};

TEST_F(MapAnimCommandTest, FixtureHoldsTheListings) {
    // Compares a sample of seven routines with the bytes the fixture's ROM returns, so a bad setup
    // shows here rather than as odd results in the command tests.
    routine_test::expect_rom_holds_listings({"CODE_BCC454", "CODE_BCC81E", "CODE_BCC874", "CODE_BCE0EC", "CODE_BCEC64",
                                             "CODE_BCEDF1", "CODE_BCEE3B"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// Not zero on purpose of the tables: some commands write slot 0 whatever X is, and with X = $14
// such a write can be told from one to the running slot.
constexpr uint16_t S = 0x14; // the running slot of most cases

// CE1F copies its slot offset into XSpeed of slots 0 and 2, hence 0, 2 and $10 in its three rows,
// while the type goes to the running slot. CF61 flips bit $4000 of Attr, so two runs cancel out:
// $2000 becomes $6000 and then $2000 again. C883 frees a slot by clearing type, pose and current
// script; position, speed and script position stay as they were.
TEST_F(MapAnimCommandTest, CommandsOne) {
    run_cases({
        {"C454 stops", &lbl::CODE_BCC454, S, {{ma::XSpeed + S, 0x1234}}, {{ma::XSpeed + S, 0}}, {}},
        {"C458 sound $59", &lbl::CODE_BCC458, S, {}, {}, {0x0559}},
        {"C460 sound $2E", &lbl::CODE_BCC460, S, {}, {}, {0x052E}},
        {"C883 frees", &lbl::CODE_BCC883, S,
         {{ma::Type + S, 0x1A}, {ma::Pose + S, 3}, {ma::CurrentScript + S, 0x4A}, {ma::PosX + S, 0x50},
          {ma::ScriptPosition + S, 0x10}, {ma::XSpeed + S, 0x300}},
         {{ma::Type + S, 0}, {ma::Pose + S, 0}, {ma::CurrentScript + S, 0}, {ma::PosX + S, 0x50},
          {ma::ScriptPosition + S, 0x10}, {ma::XSpeed + S, 0x300}},
         {}},
        {"CB11 sound $40", &lbl::CODE_BCCB11, S, {}, {}, {0x0540}},
        {"CE1F from slot 0", &lbl::CODE_BCCE1F, 0, {{ma::XSpeed, 0x111}, {ma::XSpeed + 2, 0x222}},
         {{ma::Type, 0x1C}, {ma::XSpeed, 0}, {ma::XSpeed + 2, 0}, {ma::TargetX, 0xFE00}, {ma::TargetX + 2, 0xFE00}}, {}},
        {"CE1F from slot 2", &lbl::CODE_BCCE1F, 2, {},
         {{ma::Type + 2, 0x1C}, {ma::XSpeed, 2}, {ma::XSpeed + 2, 2}, {ma::TargetX, 0xFE00}, {ma::TargetX + 2, 0xFE00}}, {}},
        {"CE1F from slot $10", &lbl::CODE_BCCE1F, 0x10, {},
         {{ma::Type + 0x10, 0x1C}, {ma::Type, 0}, {ma::XSpeed, 0x10}, {ma::XSpeed + 2, 0x10}, {ma::TargetX + 2, 0xFE00}}, {}},
        {"CF61 $2000", &lbl::CODE_BCCF61, S, {{ma::Attr + S, 0x2000}}, {{ma::Attr + S, 0x6000}}, {}},
        {"CF61 $6000", &lbl::CODE_BCCF61, S, {{ma::Attr + S, 0x6000}}, {{ma::Attr + S, 0x2000}}, {}},
        {"CF6B type $14", &lbl::CODE_BCCF6B, S, {}, {{ma::Type + S, 0x14}, {ma::YSpeed + S, 0x2600}}, {}},
    });
}

TEST_F(MapAnimCommandTest, CommandsTwo) {
    constexpr uint16_t fc = wram::FrameCounter;
    // Rows sit on both sides of each condition. D856 changes slot 0's request for exactly $32, not
    // for $30 or $34. DA2C adds 4 once the frame counter reaches $90, and the sum wraps: $FFFE + 4
    // = $0002. E145 acts on a height below $5F, so $5E is moved to $60 and stopped while $5F
    // stays.
    run_cases({
        {"D338 sound $42", &lbl::CODE_BCD338, S, {}, {}, {0x0642}},
        {"D340 sound $59", &lbl::CODE_BCD340, S, {}, {}, {0x0659}},
        {"D856 $32", &lbl::CODE_BCD856, S, {{ma::RequestedScript, 0x32}}, {{ma::RequestedScript, 0x28}}, {}},
        {"D856 $30", &lbl::CODE_BCD856, S, {{ma::RequestedScript, 0x30}}, {{ma::RequestedScript, 0x30}}, {}},
        {"D856 $34", &lbl::CODE_BCD856, S, {{ma::RequestedScript, 0x34}}, {{ma::RequestedScript, 0x34}}, {}},
        {"DA25 $41", &lbl::CODE_BCDA25, S, {{ma::MapFlowFlags, 0x41}}, {{ma::MapFlowFlags, 0xC1}}, {}},
        {"DA25 set", &lbl::CODE_BCDA25, S, {{ma::MapFlowFlags, 0x81}}, {{ma::MapFlowFlags, 0x81}}, {}},
        {"DA2C $8F", &lbl::CODE_BCDA2C, S, {{fc, 0x8F}, {ma::RequestedScript + S, 0x10}}, {{ma::RequestedScript + S, 0x10}}, {}},
        {"DA2C $90", &lbl::CODE_BCDA2C, S, {{fc, 0x90}, {ma::RequestedScript + S, 0x10}}, {{ma::RequestedScript + S, 0x14}}, {}},
        {"DA2C wraps", &lbl::CODE_BCDA2C, S, {{fc, 0xFFFF}, {ma::RequestedScript + S, 0xFFFE}},
         {{ma::RequestedScript + S, 0x0002}}, {}},
        {"E13E", &lbl::CODE_BCE13E, S, {}, {{ma::Decel + S, 0xC0}}, {}},
        {"E145 $5E", &lbl::CODE_BCE145, S, {{ma::PosY + S, 0x5E}, {ma::YSpeed + S, 0xF000}, {ma::Decel + S, 0x40}},
         {{ma::PosY + S, 0x60}, {ma::YSpeed + S, 0}, {ma::Decel + S, 0}}, {0x054D}},
        {"E145 $5F", &lbl::CODE_BCE145, S, {{ma::PosY + S, 0x5F}, {ma::YSpeed + S, 0xF000}, {ma::Decel + S, 0x40}},
         {{ma::PosY + S, 0x5F}, {ma::YSpeed + S, 0xF000}, {ma::Decel + S, 0x40}}, {}},
        {"E6F7", &lbl::CODE_BCE6F7, S, {}, {{ma::Decel + S, 0x0C}}, {0x0663}},
    });
}

// CODE_BCE0EC has two separate height ranges: $88 to $8F sets up slot 8 and queues a sound, and
// below $70 launches slot 0. Other heights leave the listed words alone.
TEST_F(MapAnimCommandTest, HeightTestsOfE0EC) {
    const Words slot8 = {{ma::PosX + 8, 0x5C68}, {ma::Type + 8, 4}, {ma::PosY + 8, 0x70}, {ma::RequestedScript + 8, 0x16}};
    const Words untouched8 = {{ma::PosX + 8, 0}, {ma::Type + 8, 0}, {ma::PosY + 8, 0}, {ma::RequestedScript + 8, 0}};
    // Both timers start at 5, so the 0 expected after a launch proves a write and the 5 expected
    // elsewhere proves there was none.
    const Words timers = {{ma::EntryTimer + S, 5}, {ma::EntryTimer, 5}};
    // A launch touches two slots: the running one gets a y speed and a cleared timer, and slot 0
    // gets its own speeds, deceleration and cleared timer.
    const Words launch = {{ma::YSpeed + S, 0x0C00}, {ma::EntryTimer + S, 0}, {ma::EntryTimer, 0},
                          {ma::Decel, 0x0180},     {ma::YSpeed, 0x1800},     {ma::XSpeed, 0xFA00}};
    const Words kept = {{ma::YSpeed + S, 0}, {ma::EntryTimer + S, 5}, {ma::EntryTimer, 5}, {ma::XSpeed, 0}};
    // Takes the first list by value, so the shared lists above stay unchanged when rows are built
    // from them.
    auto with = [](Words a, const Words& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<Case> cases;
    // Both ends of the band belong to it.
    for (uint16_t y : {0x88, 0x8F})
        cases.push_back({"band", &lbl::CODE_BCE0EC, S, with(timers, {{ma::PosY + S, y}}), with(slot8, kept), {0x0508}});
    // $87 and $90 lie just outside the band and $70 just above the launch range. $FFF0 shows that
    // the comparison is unsigned: read as -16 it would be below $70 and launch.
    for (uint16_t y : {0x87, 0x90, 0x70, 0xFFF0})
        cases.push_back({"nothing", &lbl::CODE_BCE0EC, S, with(timers, {{ma::PosY + S, y}}), with(untouched8, kept), {}});
    cases.push_back({"launch $6F", &lbl::CODE_BCE0EC, S, with(timers, {{ma::PosY + S, 0x6F}}), with(untouched8, launch), {}});
    // With slot 0 running, both sets of launch writes hit the same words. The expected y speed is
    // $1800, not $0C00, so the write meant for slot 0 must come last.
    cases.push_back({"slot 0 itself", &lbl::CODE_BCE0EC, 0, {{ma::PosY, 0x10}, {ma::EntryTimer, 5}},
                     {{ma::YSpeed, 0x1800}, {ma::EntryTimer, 0}, {ma::Decel, 0x0180}, {ma::XSpeed, 0xFA00}}, {}});
    run_cases(cases);
}

TEST_F(MapAnimCommandTest, CommandsThree) {
    // E713 acts when bit 15 of the y speed is set, so $8000 and $FFFF are cleared but 0 and $7FFF
    // are kept. E771 and E78C work on slot 0 although X is $14, and E757 copies slot 0's position
    // to slot $0E. E771 compares unsigned: $5F is moved to $61, while $60 and $FFF0 stay.
    run_cases({
        {"E705", &lbl::CODE_BCE705, S, {}, {{ma::Type + 0x10, 0x0C}}, {0x0559}},
        {"E713 $FFFF", &lbl::CODE_BCE713, S, {{ma::YSpeed + S, 0xFFFF}, {ma::Decel + S, 5}, {ma::EntryTimer + S, 3}},
         {{ma::YSpeed + S, 0}, {ma::Decel + S, 0}, {ma::EntryTimer + S, 0}}, {}},
        {"E713 $8000", &lbl::CODE_BCE713, S, {{ma::YSpeed + S, 0x8000}, {ma::Decel + S, 5}, {ma::EntryTimer + S, 3}},
         {{ma::YSpeed + S, 0}, {ma::Decel + S, 0}, {ma::EntryTimer + S, 0}}, {}},
        {"E713 0", &lbl::CODE_BCE713, S, {{ma::Decel + S, 5}, {ma::EntryTimer + S, 3}},
         {{ma::Decel + S, 5}, {ma::EntryTimer + S, 3}}, {}},
        {"E713 $7FFF", &lbl::CODE_BCE713, S, {{ma::YSpeed + S, 0x7FFF}, {ma::Decel + S, 5}, {ma::EntryTimer + S, 3}},
         {{ma::YSpeed + S, 0x7FFF}, {ma::Decel + S, 5}, {ma::EntryTimer + S, 3}}, {}},
        {"E722", &lbl::CODE_BCE722, S, {},
         {{ma::Type + 0x10, 0x0E}, {ma::PosY + S, 0xFFD0}, {ma::YSpeed + S, 0x0400}, {ma::Decel + S, 0x0C}}, {}},
        {"E73B", &lbl::CODE_BCE73B, S, {{ma::XSpeed + S, 0x700}},
         {{ma::PosY + S, 0xFFE0}, {ma::YSpeed + S, 0x01E0}, {ma::Decel + S, 4}, {ma::XSpeed + S, 0}, {ma::PosX + S, 0x5CD0}}, {}},
        {"E757", &lbl::CODE_BCE757, S, {{ma::PosX, 0x40}, {ma::PosY, 0x90}},
         {{ma::PosX + 0x0E, 0x40}, {ma::PosY + 0x0E, 0x90}, {ma::Type + 0x0E, 0x0C}}, {}},
        {"E771 $5F", &lbl::CODE_BCE771, S, {{ma::PosY, 0x5F}},
         {{ma::PosY, 0x61}, {ma::Decel, 0x80}, {ma::YSpeed, 0x0800}}, {}},
        {"E771 $60", &lbl::CODE_BCE771, S, {{ma::PosY, 0x60}}, {{ma::PosY, 0x60}, {ma::Decel, 0}, {ma::YSpeed, 0}}, {}},
        {"E771 $FFF0", &lbl::CODE_BCE771, S, {{ma::PosY, 0xFFF0}}, {{ma::PosY, 0xFFF0}, {ma::Decel, 0}, {ma::YSpeed, 0}}, {}},
        {"E78C 0", &lbl::CODE_BCE78C, S,
         {{ma::YSpeed, 0x100}, {ma::Decel, 0x20}, {ma::XSpeed, 0x300}, {ma::YSpeed + S, 0x123}},
         {{ma::PosY, 0x61}, {ma::YSpeed, 0}, {ma::Decel, 0}, {ma::XSpeed, 0}, {ma::YSpeed + S, 0x123}}, {}},
        {"E7A4 sound $4A", &lbl::CODE_BCE7A4, S, {}, {}, {0x064A}},
        {"E7AC sound $28", &lbl::CODE_BCE7AC, S, {}, {}, {0x0528}},
        {"E8F0 frees", &lbl::CODE_BCE8F0, S, {{ma::Type + S, 0x0C}, {ma::Pose + S, 3}, {ma::CurrentScript + S, 0x4A}},
         {{ma::Type + S, 0}, {ma::Pose + S, 0}, {ma::CurrentScript + S, 0}}, {}},
        {"E9AA", &lbl::CODE_BCE9AA, S, {}, {{ma::YSpeed + S, 0x0300}, {ma::Decel + S, 0x10}}, {0x0513}},
    });
}

TEST_F(MapAnimCommandTest, CommandsFour) {
    // What EC64 writes outside the running slot when it acts: new types for slots 0, 2, 8, $0A and
    // $0C, script requests for slots 0 and 2, and speeds for slot 0.
    const Words recast = {{ma::RequestedScript, 2}, {ma::Type, 8}, {ma::YSpeed, 0x1000}, {ma::XSpeed, 0xFE00},
                          {ma::RequestedScript + 2, 0x12}, {ma::Type + 2, 0x0C}, {ma::Type + 0x0A, 0x0C},
                          {ma::Type + 0x0C, 0x0C}, {ma::Type + 8, 4}};
    Words ec64 = {{ma::PosY + S, 0x65}, {ma::YSpeed + S, 0x1000}, {ma::EntryTimer + S, 0}};
    ec64.insert(ec64.end(), recast.begin(), recast.end());
    // Nonzero start values, so that a cleared timer or deceleration can be told from one that was
    // never touched.
    const Words timer = {{ma::EntryTimer + S, 4}, {ma::YSpeed + S, 0x0100}, {ma::Decel + S, 0x20}};
    // Builds the start state for one height from a copy of timer, which keeps the shared list
    // unchanged between rows.
    auto at = [&](uint16_t y) {
        Words w = timer;
        w.push_back({ma::PosY + S, y});
        return w;
    };
    // EC64, ECB3 and ECD2 share one guard, an unsigned height below $64, and put the slot at $65;
    // they differ in the y speed they leave: $1000, $0800 and 0. EDF1 places two sprites relative
    // to the running one: from ($10, $50), slot 2 lands at +$10, +$10 and slot 8 at -$18, +8,
    // which wraps x to $FFF8. EE3B needs both a negative y speed and a height below $60, so each
    // condition also fails alone in a row.
    run_cases({
        {"E9BE sound $3F", &lbl::CODE_BCE9BE, S, {}, {}, {0x063F}},
        {"EC64 $63", &lbl::CODE_BCEC64, S, at(0x63), ec64, {0x050C}},
        {"EC64 $64", &lbl::CODE_BCEC64, S, at(0x64), {{ma::PosY + S, 0x64}, {ma::EntryTimer + S, 4}, {ma::Type, 0}}, {}},
        {"EC64 $FF80", &lbl::CODE_BCEC64, S, at(0xFF80), {{ma::PosY + S, 0xFF80}, {ma::Type + 8, 0}}, {}},
        {"ECB3 $50 rising", &lbl::CODE_BCECB3, S, at(0x50),
         {{ma::PosY + S, 0x65}, {ma::YSpeed + S, 0x0800}, {ma::EntryTimer + S, 0}, {ma::Decel + S, 0x20}}, {0x050D}},
        {"ECB3 $64", &lbl::CODE_BCECB3, S, at(0x64), {{ma::PosY + S, 0x64}, {ma::YSpeed + S, 0x0100}}, {}},
        {"ECD2 $63", &lbl::CODE_BCECD2, S, at(0x63),
         {{ma::PosY + S, 0x65}, {ma::YSpeed + S, 0}, {ma::Decel + S, 0}, {ma::EntryTimer + S, 0}}, {0x050D}},
        {"ECD2 $FF80", &lbl::CODE_BCECD2, S, at(0xFF80), {{ma::PosY + S, 0xFF80}, {ma::Decel + S, 0x20}}, {}},
        {"ECF1 wraps", &lbl::CODE_BCECF1, S, {{ma::Attr + S, 0x1234}, {ma::PosY + S, 0xFFF8}},
         {{ma::Attr + S, 0x1A34}, {ma::PosY + S, 0x0008}}, {}},
        {"ED83 sound $14", &lbl::CODE_BCED83, S, {}, {}, {0x0514}},
        {"EDF1 from ($10, $50)", &lbl::CODE_BCEDF1, S, {{ma::PosX + S, 0x10}, {ma::PosY + S, 0x50}, {ma::XSpeed + 2, 0x77}},
         {{ma::Type + 2, 4}, {ma::Type + 8, 4}, {ma::PosX + 2, 0x20}, {ma::PosY + 2, 0x60}, {ma::PosX + 8, 0xFFF8},
          {ma::PosY + 8, 0x58}, {ma::RequestedScript + 2, 0x2E}, {ma::RequestedScript + 8, 0x2E},
          {ma::Attr + 2, 0x3620}, {ma::Attr + 8, 0x36A0}, {ma::DisplayWord + 2, 0x102}, {ma::DisplayWord + 8, 0x102},
          {ma::XSpeed + 2, 0x77}},
         {}},
        {"EE3B falling low", &lbl::CODE_BCEE3B, S,
         {{ma::YSpeed + S, 0xFFFF}, {ma::PosY + S, 0x5F}, {ma::Decel + S, 0x30}, {ma::EntryTimer + S, 2}, {ma::XSpeed + S, 0x400}},
         {{ma::Decel + S, 0}, {ma::EntryTimer + S, 0}, {ma::XSpeed + S, 0}, {ma::YSpeed + S, 0x0060},
          {ma::RequestedScript + 6, 0x2C}},
         {0x054E}},
        {"EE3B at $60", &lbl::CODE_BCEE3B, S, {{ma::YSpeed + S, 0xFFFF}, {ma::PosY + S, 0x60}, {ma::Decel + S, 0x30}},
         {{ma::YSpeed + S, 0xFFFF}, {ma::Decel + S, 0x30}, {ma::RequestedScript + 6, 0}}, {}},
        {"EE3B still", &lbl::CODE_BCEE3B, S, {{ma::PosY + S, 0x10}, {ma::Decel + S, 0x30}}, {{ma::Decel + S, 0x30}}, {}},
        {"EE3B rising", &lbl::CODE_BCEE3B, S, {{ma::YSpeed + S, 0x0200}, {ma::PosY + S, 0x10}, {ma::Decel + S, 0x30}},
         {{ma::YSpeed + S, 0x0200}, {ma::Decel + S, 0x30}}, {}},
    });
}

// The dispatch CODE_BCF0A9 enters each of the 37 commands through DP $7C
// and leaves what the command itself leaves.
TEST_F(MapAnimCommandTest, DispatchReachesEveryCommand) {
    const KitLabel* targets[] = {
        &lbl::CODE_BCC454, &lbl::CODE_BCC458, &lbl::CODE_BCC460, &lbl::CODE_BCC81E, &lbl::CODE_BCC883, &lbl::CODE_BCCB11,
        &lbl::CODE_BCCE1F, &lbl::CODE_BCCF61, &lbl::CODE_BCCF6B, &lbl::CODE_BCD338, &lbl::CODE_BCD340, &lbl::CODE_BCD856,
        &lbl::CODE_BCDA25, &lbl::CODE_BCDA2C, &lbl::CODE_BCE0EC, &lbl::CODE_BCE13E, &lbl::CODE_BCE145, &lbl::CODE_BCE6F7,
        &lbl::CODE_BCE705, &lbl::CODE_BCE713, &lbl::CODE_BCE722, &lbl::CODE_BCE73B, &lbl::CODE_BCE757, &lbl::CODE_BCE771,
        &lbl::CODE_BCE78C, &lbl::CODE_BCE7A4, &lbl::CODE_BCE7AC, &lbl::CODE_BCE8F0, &lbl::CODE_BCE9AA, &lbl::CODE_BCE9BE,
        &lbl::CODE_BCEC64, &lbl::CODE_BCECB3, &lbl::CODE_BCECD2, &lbl::CODE_BCECF1, &lbl::CODE_BCED83, &lbl::CODE_BCEDF1,
        &lbl::CODE_BCEE3B};
    // A state in which every guarded command acts: low, falling, late.
    wram_word(ma::PosY + S, 0x10);
    // The sign bit is what E713 and EE3B test. Height $10 passes the guards of E145, ECB3, ECD2,
    // EC64 and EE3B, and takes the launch branch of E0EC. The next lines do the same for E771
    // (slot 0's height), D856 (request $32) and DA2C (counter at least $90).
    wram_word(ma::YSpeed + S, 0xFF00);
    wram_word(ma::PosY, 0x10);
    wram_word(ma::RequestedScript, 0x32);
    wram_word(wram::FrameCounter, 0x100);
    for (const KitLabel* t : targets) {
        SCOPED_TRACE(t->name);
        // Set before both runs, so the command address is equal in the two WRAM images and cannot
        // cause a difference by itself.
        wram_word(ma::CommandAddress, static_cast<uint16_t>(t->addr));
        Outcome via = run_differential(lbl::CODE_BCF0A9, command(*t, S));
        Outcome direct = run_translated(*t, command(*t, S));
        // Compares the whole WRAM, so the dispatch may leave no trace beyond what the command
        // does. Y is not compared with the entry value, because CODE_BCC81E changes it.
        EXPECT_EQ(via.wram, direct.wram);
        EXPECT_EQ(sound_words(via), sound_words(direct));
        EXPECT_EQ(via.cpu.x, S);
        EXPECT_EQ(via.cpu.db, 0xBC);
    }
}

// CODE_BCC81E twice for one sprite, then with every slot from 4 up taken.
TEST_F(MapAnimCommandTest, NewSpriteBesideTheRunningOne) {
    // Type 0 marks a free slot, so 6 makes a slot taken. The next two lines free $0C and $1E,
    // which the first two calls must then take in that order.
    for (uint16_t s = 4; s < 0x34; s += 2) wram_word(ma::Type + s, 6);
    wram_word(ma::Type + 0x0C, 0);
    wram_word(ma::Type + 0x1E, 0);
    wram_word(ma::CurrentScript + 0x0C, 0x4A); // left by its last occupant
    wram_word(ma::PosX + S, 0x10);
    wram_word(ma::PosY + S, 0xFFF0);
    wram_word(ma::Attr + S, 0x2C00);
    wram_word(ma::Type + S, 6);
    const Entry first = command(lbl::CODE_BCC81E, S);
    Outcome o1 = run_differential(lbl::CODE_BCC81E, first);
    EXPECT_EQ(o1.cpu.y, 0x0C);
    EXPECT_EQ(word(o1, ma::Type + 0x0C), 0x1A);
    // The new sprite sits at -$1C, +$20 from the running one, with 16-bit wrap: $10 - $1C = $FFF4
    // and $FFF0 + $20 = $0010.
    EXPECT_EQ(word(o1, ma::PosX + 0x0C), 0xFFF4);
    EXPECT_EQ(word(o1, ma::PosY + 0x0C), 0x0010);
    EXPECT_EQ(word(o1, ma::DisplayWord + 0x0C), 0x0110);
    EXPECT_EQ(word(o1, ma::Attr + 0x0C), 0x2C00 + 0x0240);
    // The running slot's XSpeed serves as a toggle here: it goes to $20 on the first call and back
    // to 0 on the second, and the attribute offset changes from $0240 to $0220 with it.
    EXPECT_EQ(word(o1, ma::XSpeed + S), 0x0020);
    EXPECT_EQ(word(o1, ma::RequestedScript + 0x0C), 0x4A);
    EXPECT_EQ(word(o1, ma::CurrentScript + 0x0C), 0x4A); // kept: the script does not restart
    EXPECT_EQ(word(o1, ma::XSpeed + 0x0C), 0xF400);
    expect_every_yield_resumes(lbl::CODE_BCC81E, first);

    // Goes on from the state the first call left, in which slot $0C is now taken. Y came back as
    // $0C, so the registers are set again for a fresh entry.
    Entry second = routine_test::continuing(o1);
    second.x = S;
    second.y = 0x18;
    second.db = 0xBC;
    Outcome o2 = run_differential(lbl::CODE_BCC81E, second);
    EXPECT_EQ(o2.cpu.y, 0x1E);
    EXPECT_EQ(word(o2, ma::Attr + 0x1E), 0x2C00 + 0x0220);
    EXPECT_EQ(word(o2, ma::XSpeed + S), 0);

    Entry third = routine_test::continuing(o2);
    third.x = S;
    third.db = 0xBC;
    Outcome o3 = run_differential(lbl::CODE_BCC81E, third);
    // $34 is one step past the last slot, $32, and means that no free slot was found. A caller
    // must not use it as an index.
    EXPECT_EQ(o3.cpu.y, 0x0034);
    EXPECT_EQ(word(o3, ma::XSpeed + S), 0); // nothing written
    // A byte-by-byte comparison with the previous state, which also catches a stray write indexed
    // by $34, just beyond the last slot.
    for (uint32_t a = 0x0B19; a < 0x1200; ++a)
        if (o3.wram[a] != o2.wram[a]) ADD_FAILURE() << std::hex << "changed $" << a;
}

TEST_F(MapAnimCommandTest, SlotSearch) {
    for (uint16_t s = 0; s < 0x34; s += 2) wram_word(ma::Type + s, 6);
    wram_word(ma::Type + 0x20, 0x1A);
    struct Case {
        // Input is the type sought in A and the first slot to look at in Y; output is the slot in
        // Y, with Z set if it was found.
        uint16_t a, from, y;
        bool z;
    };
    // The search includes its starting slot and the last slot, as the rows starting at $20 and $32
    // show. It does not wrap round: from $22 the match at $20 is missed and Y ends at $34 with Z
    // clear. The last row looks for a free slot in a full table.
    for (const Case& c : {Case{0x1A, 4, 0x20, true}, Case{0x1A, 0x20, 0x20, true}, Case{0x1A, 0x22, 0x34, false},
                          Case{6, 0x32, 0x32, true}, Case{0, 0, 0x34, false}}) {
        SCOPED_TRACE(testing::Message() << "A " << c.a << " from " << c.from);
        Entry e;
        e.db = 0xBC;
        e.a = c.a;
        e.y = c.from;
        e.x = 0x1234;
        Outcome o = run_differential(lbl::CODE_BCC874, e);
        EXPECT_EQ(o.cpu.y, c.y);
        EXPECT_EQ(o.cpu.flag_z != 0, c.z);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.x, 0x1234);
    }
}

// Two sound commands with the sound entries running for real against an
// echoing sound-CPU stand-in: the command word reaches the ports.
class MapAnimSoundTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BCC458, lbl::CODE_BCD338});
        apu_answer([](int port, const uint8_t w[4], int) -> uint8_t {
            // Until a nonzero byte is written to one of the ports, port 0 reads $AA. After that it
            // echoes w[0], even if that byte itself is 0.
            const bool any = (w[0] | w[1] | w[2] | w[3]) != 0;
            return port == 0 ? (any ? w[0] : 0xAA) : 0x00;
        });
        wram_byte(wram::SoundPortToggle, 0xAA);
    }
};

TEST_F(MapAnimSoundTest, CommandWordReachesThePorts) {
    struct Case {
        const KitLabel* l;
        uint16_t scene;
        uint8_t lo, hi;
    };
    // The bytes are the two halves of the command word: $0559 gives low $59 and high $05, and
    // scene mode 5 lowers the high byte to $04. This checks against the real entries what
    // sound_words assumes for the stubs.
    for (const Case& c : {Case{&lbl::CODE_BCC458, 0, 0x59, 0x05}, Case{&lbl::CODE_BCC458, 5, 0x59, 0x04},
                          Case{&lbl::CODE_BCD338, 0, 0x42, 0x06}, Case{&lbl::CODE_BCD338, 5, 0x42, 0x05}}) {
        SCOPED_TRACE(testing::Message() << c.l->name << " scene mode " << c.scene);
        wram_word(wram::SceneMode, c.scene);
        Entry e;
        e.db = 0xBC;
        e.x = 0x14;
        Outcome o = run_differential(*c.l, e);
        // The word's high byte on port 2, its low byte on port 1, then the
        // toggle on port 0.
        ASSERT_EQ(o.apu_writes.size(), 3u);
        EXPECT_EQ(o.apu_writes[0], (routine_test::ApuWrite{2, c.hi}));
        EXPECT_EQ(o.apu_writes[1], (routine_test::ApuWrite{1, c.lo}));
        // Only the port of the last write is checked, not the toggle value. Its place after both
        // command bytes matters, since it is the write that port 0 echoes back.
        EXPECT_EQ(o.apu_writes[2].port, 0);
        EXPECT_EQ(o.cpu.x, 0x14);
        EXPECT_EQ(o.cpu.db, 0xBC);
    }
}

} // namespace
