// The second group of init-script commands: placement relative to the
// spawner (world and screen), the facing value, palette and attribute bits,
// the contact point, graphics by type with its upload queue entry, the
// routine call and the phased animation.
#include "init_script_fixture.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <algorithm>

namespace {

using routine_test::Entry;
using routine_test::InitScriptFixture;
using routine_test::kScript;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::YieldPoint;
using namespace routine_test; // command words
namespace ss = wram::sprite_slots;

// Slots are byte offsets into tables of words, so a field of the new sprite is the table address
// plus 8; the spawner must use a different offset for copied values to be told from the sprite's
// own.
constexpr uint16_t kSlot = 8;        // the new sprite
constexpr uint16_t kSpawner = 0x0C;  // the sprite that spawns it
constexpr uint16_t kAttr0 = 0x6DA5;  // flips 01, priority 2, palette 6, tile $1A5
constexpr uint16_t kQueue = 0x170D;  // upload queue: next free entry offset, entries from $170F

// Runs scripts on a slot that is already claimed, entering at $B5:8052 with the spawner as the
// current sprite. Writes made through wram_word are the start state of a run and results are read
// from the Outcome, so the cases in a loop do not build on one another's results.
class InitScriptCommandsTest : public InitScriptFixture {
protected:
    void SetUp() override {
        InitScriptFixture::SetUp();
        wram_word(wram::SpawnedSpriteSlot, kSlot);
        wram_word(wram::CurrentSpriteSlot, kSpawner);
        wram_word(ss::Attr + kSlot, kAttr0);
    }
    // The script stays in ROM after the run, and the second call runs it again for its yield
    // stops. Stubs and start values must therefore be in place before this is called.
    Outcome run_script(std::initializer_list<uint16_t> words) {
        script(kScript, words);
        Outcome o = run_differential(lbl::CODE_B58052, spawn());
        expect_every_yield_resumes(lbl::CODE_B58052, spawn());
        return o;
    }
    // The state a successful script leaves: carry clear, where a failed command leaves it set, and
    // the data bank $B5 although spawn() enters with $80. end_y is the address of the end word
    // itself, not the one after it: a command with one operand at $9000 gives $9004.
    static void expect_closed(const Outcome& o, uint16_t end_y) {
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.a, 0);
        EXPECT_EQ(o.cpu.d, 0);
        EXPECT_EQ(o.cpu.db, 0xB5);
        EXPECT_EQ(o.cpu.y, end_y);
    }
    // Lists the stops of the script placed last, so it has to follow the run_script call it
    // belongs to.
    std::vector<uint32_t> stops() {
        std::vector<uint32_t> s;
        for (const YieldPoint& p : yield_points(lbl::CODE_B58052, spawn())) s.push_back(p.block);
        return s;
    }
};

// The operand replaces the top four attribute bits and $DA5 stays. Operand $3000 asks for priority
// 3, but scenes 7 and 12 give $2DA5, priority 2; 0 and 13 lie outside that range and keep priority
// 3.
TEST_F(InitScriptCommandsTest, AttributeBitsBySceneMode) {
    const struct {
        uint16_t scene;
        uint16_t attr;
    } cases[] = {{0, 0x3DA5}, {7, 0x2DA5}, {12, 0x2DA5}, {13, 0x3DA5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        wram_word(wram::SceneMode, c.scene);
        Outcome o = run_script({kAttrBitsScene, 0x3000, kEnd});
        EXPECT_EQ(word(o, ss::Attr + kSlot), c.attr);
        expect_closed(o, 0x9004);
    }
}

// Palette 5 is $0A00 in the attribute word: $6DA5 without its palette bits is $61A5, and with them
// $6BA5. $FF0D gives the same result because its low three bits are also 5.
TEST_F(InitScriptCommandsTest, PaletteNumberUsesBitsTwoToZero) {
    for (uint16_t w1 : {0x0005, 0xFF0D}) {
        SCOPED_TRACE(w1);
        Outcome o = run_script({kPaletteNumber, w1, kEnd});
        EXPECT_EQ(word(o, ss::Attr + kSlot), 0x6BA5);
        expect_closed(o, 0x9004);
    }
}

TEST_F(InitScriptCommandsTest, WorldPlacementFollowsTheSpawnersFlips) {
    struct Case {
        const char* what;
        uint16_t spawner_attr;
        uint16_t x, y, attr;
    };
    // A flip of the spawner negates the offset on that axis: $0100 + $10 = $0110 unflipped, $0100
    // - $10 = $00F0 flipped. Flips, priority and palette come from the spawner, while the low byte
    // $A5 stays the new sprite's.
    const Case cases[] = {
        {"no flip", 0x05FF, 0x0110, 0x0220, 0x05A5},
        {"horizontal flip", 0x45FF, 0x00F0, 0x0220, 0x45A5},
        {"vertical flip", 0x85FF, 0x0110, 0x01E0, 0x85A5},
        {"both flips", 0xC5FF, 0x00F0, 0x01E0, 0xC5A5},
    };
    wram_word(ss::PosX + kSpawner, 0x0100);
    wram_word(ss::PosY + kSpawner, 0x0200);
    // This field is no plain copy: $FFFF in the spawner gives $0000 in the new sprite, whereas the
    // next three arrive unchanged.
    wram_word(0x0B8D + kSpawner, 0xFFFF);
    wram_word(0x0DED + kSpawner, 0x1111);
    wram_word(0x0DB9 + kSpawner, 0x2222);
    wram_word(0x0E21 + kSpawner, 0x3333);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(ss::Attr + kSpawner, c.spawner_attr);
        Outcome o = run_script({kPlaceWorld, 0x0010, 0x0020, kEnd});
        EXPECT_EQ(word(o, ss::PosX + kSlot), c.x);
        EXPECT_EQ(word(o, ss::PosY + kSlot), c.y);
        EXPECT_EQ(word(o, 0x0B8D + kSlot), 0x0000);
        EXPECT_EQ(word(o, 0x0DED + kSlot), 0x1111);
        EXPECT_EQ(word(o, 0x0DB9 + kSlot), 0x2222);
        EXPECT_EQ(word(o, 0x0E21 + kSlot), 0x3333);
        EXPECT_EQ(word(o, ss::Attr + kSlot), c.attr);
        expect_closed(o, 0x9006);
    }
}

TEST_F(InitScriptCommandsTest, ScreenPlacementSwapsTheBytes) {
    wram_word(ss::PosX + kSpawner, 0x0180);
    wram_word(ss::PosY + kSpawner, 0x0050);
    wram_word(ss::Attr + kSpawner, 0x8200); // vertical flip, palette 1
    wram_word(ss::CameraX, 0x0100);
    wram_word(ss::CameraY, 0x0010);
    wram_word(ss::YReference, 0x00C0);
    wram_word(0x0B8D + kSpawner, 0x4444);
    Outcome o = run_script({kPlaceScreen, 0x0010, 0x0008, kEnd});
    // x = $180 + $10 - $100 = $90; y = $C0 - ($50 - 8) - $10 = $68.
    EXPECT_EQ(word(o, ss::PosX + kSlot), 0x9000);
    EXPECT_EQ(word(o, ss::PosY + kSlot), 0x6800);
    // The spawner's $8200 supplies bits 15-9 and the new sprite keeps its nine tile bits $1A5. Bit
    // 8 is clear in the spawner, so the result also shows that the tile number's top bit is not
    // taken from it.
    EXPECT_EQ(word(o, ss::Attr + kSlot), 0x83A5);
    EXPECT_EQ(word(o, 0x0B8D + kSlot), 0x0000); // not copied
    expect_closed(o, 0x9006);
}

TEST_F(InitScriptCommandsTest, FacingValueGoesToAnyFieldOfTheNewSlot) {
    for (uint16_t attr : {0x0000, 0x4000}) {
        SCOPED_TRACE(attr);
        wram_word(ss::Attr + kSpawner, attr);
        Outcome o = run_script({kFacingValue, 0x1400, 0x0005, kEnd});
        // With the spawner's horizontal flip set the value is negated: 5 becomes $FFFB.
        EXPECT_EQ(word(o, 0x1400 + kSlot), attr ? 0xFFFB : 0x0005);
        expect_closed(o, 0x9006);
    }
    // D is left at W1 for the next script word (seen by a stand-in command).
    uint16_t d = 0;
    // The end command leaves D = 0, so the value has to be caught before it. The stub takes the
    // place of the next command's handler and ends the run, which is why that script has neither
    // an operand nor an end word after it.
    stub(lbl::CODE_B583D8, StubReturn::kRtl, [&d](RecompCpu* cpu) { d = cpu->d; });
    run_script({kFacingValue, 0x1400, 0x0005, kPhasedAnim});
    EXPECT_EQ(d, 0x1400);
}

TEST_F(InitScriptCommandsTest, ContactPoint) {
    stub(lbl::CODE_B89797, StubReturn::kRtl);
    // The stubbed routine leaves these two words alone, so they stand for the contact point it
    // would deliver, and the command must copy them to the position.
    wram_word(0x1B07, 0x0345);
    wram_word(0x1B09, 0x0123);
    Outcome o = run_script({kContactPoint, kEnd});
    EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_B89797"});
    EXPECT_EQ(word(o, ss::PosX + kSlot), 0x0345);
    EXPECT_EQ(word(o, ss::PosY + kSlot), 0x0123);
    EXPECT_EQ(word(o, 0x0B8D + kSlot), 0x00F8);
    expect_closed(o, 0x9002);
    std::vector<uint32_t> s = stops();
    EXPECT_NE(std::find(s.begin(), s.end(), 0xB58324u), s.end());
}

TEST_F(InitScriptCommandsTest, GraphicsOfASpriteOfTheSameType) {
    // Both sprites match, and the one at $0A must win over $10. The new sprite takes its attribute
    // word with the lowest tile bits cleared, $ABCD to $ABC0, in place of its own.
    sprite(0x0A, 0x0077, 0xABCD);
    sprite(0x10, 0x0077, 0x1234);
    sprite(0x40, 0x0066, 0x5555); // extra slots are not searched
    wram_word(kQueue, 8);          // a busy queue does not matter
    Outcome o = run_script({kGraphics, 0x0077, 0x8000, 0x20C8, kEnd});
    EXPECT_EQ(word(o, ss::Attr + kSlot), 0xABC0);
    EXPECT_EQ(word(o, ss::Type + kSlot), 0x0077);
    // Shared graphics need no upload, so the queue offset stays where it was.
    EXPECT_EQ(word(o, kQueue), 8);
    expect_closed(o, 0x9008);
}

TEST_F(InitScriptCommandsTest, GraphicsWithABlockAndAnUpload) {
    sprite(0x40, 0x0077, 0x5555); // an extra-slot sprite of the type is not found
    Outcome o = run_script({kGraphics, 0x0077, 0x8000, 0x20C8, kEnd});
    // The block's place is left to the allocator, so the expected upload target is worked out from
    // the tile number found here.
    uint16_t attr = word(o, ss::Attr + kSlot);
    EXPECT_EQ(word(o, ss::Type + kSlot), 0x0077);
    // One entry of four words was added at offset 0, which moves the next free offset to 8.
    EXPECT_EQ(word(o, kQueue), 8);
    EXPECT_EQ(word(o, 0x170F), 0x0400);                   // $20 tiles x 32 bytes
    EXPECT_EQ(word(o, 0x1711), (attr & 0x01FF) << 4);     // the block's first tile x 16
    EXPECT_EQ(word(o, 0x1713), 0x8000);
    EXPECT_EQ(word(o, 0x1715), 0x80C8);                   // bank $C8, pending
    // Unlike the shared case, only the tile number changes; flips, priority and palette stay the
    // sprite's own.
    EXPECT_EQ(attr & 0xFE00, kAttr0 & 0xFE00);
    expect_closed(o, 0x9008);
    std::vector<uint32_t> s = stops();
    EXPECT_NE(std::find(s.begin(), s.end(), 0xB58360u), s.end());
}

TEST_F(InitScriptCommandsTest, GraphicsFailureEndsTheSpawn) {
    // Through the spawn entry: the busy queue fails the command; the slot's
    // type word stays 0, so the slot stays free.
    wram_word(kQueue, 8);
    // Cleared so that the slot read back below is the one this entry claimed, not the fixture's.
    wram_word(wram::SpawnedSpriteSlot, 0);
    script(kScript, {ss::PosX, 0x0042, kGraphics, 0x0077, 0x8000, 0x20C8, kEnd});
    Outcome o = differential(lbl::CODE_B5804C, spawn(kScript, 0x80));
    uint16_t slot = word(o, wram::SpawnedSpriteSlot);
    EXPECT_EQ(slot, 2);
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(o.cpu.a, 0);
    EXPECT_EQ(o.cpu.d, 0);
    EXPECT_EQ(o.cpu.db, 0xB5);
    // Y stays on the command that failed, just past the set-field pair. The position that pair
    // wrote is not undone, and no queue entry is added.
    EXPECT_EQ(o.cpu.y, 0x9004);
    EXPECT_EQ(word(o, ss::Type + slot), 0);
    EXPECT_EQ(word(o, ss::PosX + slot), 0x0042);
    EXPECT_EQ(word(o, kQueue), 8);
}

TEST_F(InitScriptCommandsTest, RoutineCallGoesOnPastTheCommand) {
    // The routine overwrites Y, A and D on purpose: the script position must survive the call, and
    // the closing state must still have D = 0. It ends in RTS, so it has to lie in bank $B5.
    rom(0xB59F00, {0xA0, 0x34, 0x12,  // LDY #$1234
                   0xA9, 0x77, 0x00,  // LDA #$0077
                   0x8D, 0x00, 0x10,  // STA $1000
                   0x5B,              // TCD
                   0x60});            // RTS
    Outcome o = run_script({kCall, 0x9F00, kEnd});
    EXPECT_EQ(word(o, 0x1000), 0x0077);
    expect_closed(o, 0x9004);
    std::vector<uint32_t> s = stops();
    EXPECT_NE(std::find(s.begin(), s.end(), 0xB583D0u), s.end());
}

TEST_F(InitScriptCommandsTest, PhasedAnimation) {
    const struct {
        // The phase is the frame counter plus the operand, masked to seven bits and moved to the
        // high byte: $0105 + 3 = $0108 gives $0800, and $00C0 + 5 = $00C5 gives $4500.
        uint16_t frame, w1, phase;
    } cases[] = {{0x0105, 3, 0x0800}, {0x00FF, 1, 0x0000},
                 // sums with bit 7 set: the mask keeps bits 0-6 only
                 {0x007F, 1, 0x0000}, {0x00C0, 5, 0x4500}};
    // Leaves another data bank behind, so the $B5 expected at the end shows that the command
    // restores its own.
    stub(lbl::CODE_BE802F, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0xBE; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        wram_word(wram::FrameCounter, c.frame);
        // A start value other than the expected $0100, so that the check proves the command wrote
        // the rate.
        wram_word(wram::AnimRate + kSlot, 0x0555);
        Outcome o = run_script({kPhasedAnim, c.w1, kEnd});
        EXPECT_EQ(word(o, wram::PosePhase + kSlot), c.phase);
        EXPECT_EQ(word(o, wram::AnimRate + kSlot), 0x0100);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0x013F);
        expect_closed(o, 0x9004);
    }
    std::vector<uint32_t> s = stops();
    EXPECT_NE(std::find(s.begin(), s.end(), 0xB583F3u), s.end());
}

} // namespace
