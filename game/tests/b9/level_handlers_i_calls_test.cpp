// The graphics set-up handlers of an entrance and their shared sequences
// (bank $B9): for each, the calls it makes with their register arguments in
// order, the documented block addresses it runs through with the return
// addresses its calls push, what it stores itself, and the interpreter on the
// same bytes; every yield resumes.
#include "level_handlers_i_fixture.h"
#include "listing_check.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <optional>

namespace {

using namespace level_handlers_i;

// ---- The shared sequences ------------------------------------------------------------

const std::vector<Call> kFirst = {preset(1),  layout(0), clear(0x2400), clear(0x2800), upload(1), kSharedLists,
                                  call("CODE_B99412"), palette(0xA1DC, 0x20, 0)};
// Each entry is the low word of a block start in bank $B9. A new block begins where a call
// returns, so the eight calls of kFirst give nine blocks: the entry at $859E and one return point
// for each call.
const std::vector<uint16_t> kFirstBlocks = {0x859E, 0x85AB, 0x85B2, 0x85CA, 0x85D0, 0x85D6, 0x85D9, 0x85DC, 0x85EF};
// The BG1 offsets go through write-twice ports, so each value takes two writes. The last four
// writes equal kScrollResetIo, but this sequence makes them itself, which is why $8FF8 is not
// among its blocks.
const std::vector<IoWrite> kFirstIo = {{0x210E, 0xFF}, {0x210E, 0xFF}, {0x210D, 0x00}, {0x210D, 0x00},
                                       {0x2112, 0x00}, {0x2113, 0x00}, {0x2112, 0x00}, {0x2113, 0x00}};

const std::vector<Call> kSecond = {preset(2), layout(1), upload(2), kSharedLists, call("CODE_B991BC")};
// $8FF8 is the scroll reset. It runs for real, so it appears as a block and in the port writes,
// but kSecond holds no record of it. $887A is where its call returns.
const std::vector<uint16_t> kSecondBlocks = {0x8854, 0x8864, 0x886B, 0x8871, 0x8874, 0x8877, 0x8FF8, 0x887A};

// The layout comes before the preset here, the reverse of the other sequences. There is no palette
// either: the four handlers that use this sequence each upload their own 256 colours after it
// returns.
const std::vector<Call> kA37 = {layout(5), preset(4), upload(7), kSharedLists};
const std::vector<uint16_t> kA37Blocks = {0x8A37, 0x8A48, 0x8A4E, 0x8A54, 0x8A57, 0x8FF8, 0x8A5A};

// The second palette argument counts groups of four colours: $20 is 128 colours, $40 is all 256
// and $1C is 112. The third is the first colour written, so $50 starts at colour 80.
const std::vector<Call> kCA9 = {preset(12), layout(4), upload(13), kSharedLists, call("CODE_B9921D"),
                                palette(0xB0A3, 0x20, 0)};
const std::vector<uint16_t> kCA9Blocks = {0x8CA9, 0x8CB9, 0x8CC0, 0x8CC6, 0x8CC9, 0x8CCC, 0x8FF8, 0x8CCF, 0x8CDC};

const std::vector<Call> kDEC = {preset(17), layout(10), upload(18), kSharedLists};
// A call added to kDEC needs its return address here as well. The entry, four return points, $8FF8
// and the return from it make seven blocks.
const std::vector<uint16_t> kDECBlocks = {0x8DEC, 0x8DFC, 0x8E03, 0x8E09, 0x8E0C, 0x8FF8, 0x8E0F};

// One row describes a shared sequence entered directly, with no handler around it: what it must
// call, run through, store and write.
struct Sequence {
    const KitLabel* label;
    // Contents expected after the run. $FFFF stands for a word the routine does not store, since
    // that is the value seeded beforehand.
    uint16_t scene, yref;
    std::vector<Call> calls;
    std::vector<uint16_t> blocks;
    std::vector<IoWrite> io;
    bool camera_zero; // all four camera words 0 afterwards
};

class SetUpSequenceTest : public LevelHandlersTest {};

TEST_F(SetUpSequenceTest, EachSequenceMakesItsCallsAndSetsTheSceneWords) {
    const Sequence sequences[] = {
        {&lbl::CODE_B9859E, 0x0000, 0x0200, kFirst, kFirstBlocks, kFirstIo, false},
        {&lbl::CODE_B98854, 0x0001, 0x0200, kSecond, kSecondBlocks, kScrollResetIo, true},
        {&lbl::CODE_B98A37, 0x0003, 0x7000, kA37, kA37Blocks, kScrollResetIo, true},
        {&lbl::CODE_B98CA9, 0x0007, 0x0200, kCA9, kCA9Blocks, kScrollResetIo, true},
        {&lbl::CODE_B98DEC, 0x000A, 0x0200, kDEC, kDECBlocks, kScrollResetIo, true},
        // The closing step of the second sequence, called on its own.
        {&lbl::CODE_B98877, 0xFFFF, 0xFFFF, {}, {0x8877, 0x8FF8, 0x887A}, kScrollResetIo, true},
    };
    // The seed differs from every scene mode the sequences store, 0 among them, so a missing store
    // of 0 cannot pass as a zero that was there already.
    wram_word(wram::SceneMode, 0xFFFF);
    wram_word(wram::sprite_slots::YReference, 0xFFFF);
    for (const Sequence& q : sequences) {
        SCOPED_TRACE(q.label->name);
        Entry e; // JSR from a handler
        // A and X hold twice the entrance number, as the dispatcher leaves them; $0012 belongs to
        // entrance 9.
        e.a = e.x = 0x0012;
        Outcome o = run_differential(*q.label, e);
        expect_calls(o, q.calls);
        EXPECT_EQ(word(o, wram::SceneMode), q.scene);
        EXPECT_EQ(word(o, wram::sprite_slots::YReference), q.yref);
        EXPECT_EQ(o.io, q.io);
        // The first sequence is exempt because some of its camera words are left to its tilemap
        // builder, which the next test covers.
        if (q.camera_zero) {
            for (uint16_t w : {wram::CameraXCompanion, wram::CameraX, wram::CameraY, wram::CameraYCompanion})
                EXPECT_EQ(word(o, w), 0) << std::hex << w;
        }
        // The return address pushed by the JSR must be gone again; a push left over in a sequence
        // would show as a lower stack pointer.
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_blocks_and_returns(*q.label, e, q.blocks);
        expect_every_yield_resumes(*q.label, e);
    }
}

TEST_F(SetUpSequenceTest, TheFirstSequenceLeavesTheOtherCameraWords) {
    // Its tilemap builder clears camera y and ends at camera x 0; the words
    // beside them are not the first sequence's to clear.
    near(lbl::CODE_B99412, [](RecompCpu* cpu) {
        // Stores both bytes of these two words and nothing else, so whatever happens to the
        // companion words in this run is the doing of the sequence itself.
        for (uint16_t w : {wram::CameraX, wram::CameraY}) cpu->wram[w] = cpu->wram[w + 1] = 0;
    });
    Outcome o = run_differential(lbl::CODE_B9859E, Entry{});
    EXPECT_EQ(word(o, wram::CameraX), 0);
    EXPECT_EQ(word(o, wram::CameraY), 0);
    // $5555 is what the word held before the run, not a value the sequence stores. If the sequence
    // cleared all four camera words, this would read 0.
    EXPECT_EQ(word(o, wram::CameraXCompanion), 0x5555);
    EXPECT_EQ(word(o, wram::CameraYCompanion), 0x5555);
}

// ---- The handlers ---------------------------------------------------------------------

struct Handler {
    const KitLabel* label;
    uint16_t scene, yref;
    // Holds the calls of the shared sequence and those of the handler itself in one list, because
    // a run records both without a break between them.
    std::vector<Call> calls;
    std::vector<uint16_t> blocks;
    // An empty optional skips the comparison, whereas an empty vector would demand that no port is
    // written. Only CODE_B987B7 leaves it out.
    std::optional<std::vector<IoWrite>> io; // none: told by its own test
    // The rows are filled by position, so a row that gives anchor or db must spell out this member
    // too. Only the two handlers of the first sequence turn it off.
    bool camera_zero = true;
    bool anchor = false;      // DP $DD = $FE00
    // $81 is expected of the two handlers that end with CODE_81D302; the others return with bank
    // $B9.
    uint8_t db = 0xB9;        // the data bank left for the display handler
};

// Puts the handler's own blocks around those of the sequence it calls. For CODE_B98590 the head is
// $8590, a three-byte JSR, so the tail starts at $8593, where the sequence returns.
std::vector<uint16_t> blocks(std::initializer_list<uint16_t> head, const std::vector<uint16_t>& sequence,
                             std::initializer_list<uint16_t> tail) {
    return std::vector<uint16_t>(head) + sequence + std::vector<uint16_t>(tail);
}

// The table is built at the first call, when the vectors above have been initialised, and is then
// shared, so the tests walk the same rows.
const std::vector<Handler>& handlers() {
    // Rows that write further ports append them to this list, as CODE_B9883A does with $212C and
    // $212D.
    const std::vector<IoWrite> r = kScrollResetIo;
    static const std::vector<Handler> h = {
        // Handlers of the first sequence.
        {&lbl::CODE_B98590, 0, 0x0200, kFirst + std::vector<Call>{call("CODE_81992F")}, blocks({0x8590}, kFirstBlocks, {0x8593}),
         kFirstIo, false},
        {&lbl::CODE_B98597, 0, 0x0200, kFirst + std::vector<Call>{call("CODE_8198D8")}, blocks({0x8597}, kFirstBlocks, {0x859A}),
         kFirstIo, false},
        // Handlers of the second sequence with their palettes.
        {&lbl::CODE_B98711, 1, 0x0200, kSecond + std::vector<Call>{call("CODE_81992F"), palette(0xA01C, 0x20, 0)},
         blocks({0x8711}, kSecondBlocks, {0x8714, 0x8718}), r},
        {&lbl::CODE_B9877B, 1, 0x0200, kSecond + std::vector<Call>{call("CODE_81992F"), palette(0xAF65, 0x20, 0)},
         blocks({0x877B}, kSecondBlocks, {0x877E, 0x8782}), r},
        {&lbl::CODE_B9878F, 1, 0x0200, kSecond + std::vector<Call>{call("CODE_81992F"), palette(0xAD65, 0x20, 0)},
         blocks({0x878F}, kSecondBlocks, {0x8792, 0x8796}), r},
        {&lbl::CODE_B987A3, 1, 0x0200, kSecond + std::vector<Call>{call("CODE_81992F"), palette(0xAE65, 0x20, 0)},
         blocks({0x87A3}, kSecondBlocks, {0x87A6, 0x87AA}), r},
        {&lbl::CODE_B9883A, 1, 0x0200, kSecond + std::vector<Call>{call("CODE_81992F"), palette(0xA01C, 0x20, 0)},
         blocks({0x883A}, kSecondBlocks, {0x883D, 0x8841}), r + std::vector<IoWrite>{{0x212C, 0x13}, {0x212D, 0x13}}},
        {&lbl::CODE_B987B7, 1, 0x0200, kSecond + std::vector<Call>{call("CODE_8198B9")}, {}, std::nullopt},
        // Handlers of the sequence of scene mode 3: all 256 colours.
        {&lbl::CODE_B989F7, 3, 0x7000, kA37 + std::vector<Call>{palette(0x9F1C, 0x40, 0)}, blocks({0x89F7}, kA37Blocks, {0x89FA}), r},
        {&lbl::CODE_B98A07, 3, 0x7000, kA37 + std::vector<Call>{palette(0x9D1C, 0x40, 0)}, blocks({0x8A07}, kA37Blocks, {0x8A0A}), r},
        {&lbl::CODE_B98A17, 3, 0x7000, kA37 + std::vector<Call>{palette(0x9E1C, 0x40, 0)}, blocks({0x8A17}, kA37Blocks, {0x8A1A}), r},
        {&lbl::CODE_B98A27, 3, 0x7000, kA37 + std::vector<Call>{palette(0x9C1C, 0x40, 0)}, blocks({0x8A27}, kA37Blocks, {0x8A2A}), r},
        // Handlers of the sequence of scene mode 7: TM = $16 or nothing more.
        {&lbl::CODE_B98C60, 7, 0x0200, kCA9, blocks({0x8C60}, kCA9Blocks, {0x8C63}), r + std::vector<IoWrite>{{0x212C, 0x16}}},
        {&lbl::CODE_B98C6D, 7, 0x0200, kCA9, blocks({0x8C6D}, kCA9Blocks, {0x8C70}), r},
        // Handlers of the sequence of scene mode 10.
        {&lbl::CODE_B98DCA, 10, 0x0200, kDEC + std::vector<Call>{palette(0xB2A3, 0x20, 0)},
         blocks({0x8DCA}, kDECBlocks, {0x8DCD, 0x8DDA}), r},
        {&lbl::CODE_B98DDB, 10, 0x0200, kDEC + std::vector<Call>{palette(0xB1A3, 0x20, 0)},
         blocks({0x8DDB}, kDECBlocks, {0x8DDE, 0x8DEB}), r},
        // Handlers that carry their sequence themselves.
        {&lbl::CODE_B98725, 1, 0x0200,
         {preset(20), layout(1), upload(27), kSharedLists, call("CODE_81992F"), palette(0xAF65, 0x20, 0),
          palette(0xD343, 0x04, 0x50)},
         {0x8725, 0x8735, 0x873C, 0x8742, 0x8745, 0x8877, 0x8FF8, 0x887A, 0x8748, 0x874C, 0x8759}, r},
        {&lbl::CODE_B9890F, 2, 0x0200,
         {preset(3), layout(3), upload(5), kSharedLists, palette(0xA3DC, 0x20, 0), call("CODE_819A72")},
         {0x890F, 0x891F, 0x8926, 0x892C, 0x892F, 0x8FF8, 0x8932, 0x893F}, r},
        {&lbl::CODE_B98943, 2, 0x0200,
         {preset(11), layout(3), clear(0x7800), clear(0x7C00), upload(12), kSharedLists, palette(0xA3DC, 0x20, 0),
          call("CODE_819A07"), call("CODE_819AF2")},
         {0x8943, 0x8953, 0x895A, 0x8960, 0x8966, 0x896C, 0x896F, 0x8FF8, 0x8972, 0x897F, 0x8983, 0x8987}, r, true, true},
        {&lbl::CODE_B9898D, 2, 0x0200,
         {preset(10), layout(3), clear(0x7800), clear(0x7C00), upload(12), kSharedLists, palette(0xA3DC, 0x20, 0),
          call("CODE_819A07"), call("CODE_819AF2")},
         {0x898D, 0x899D, 0x89A4, 0x89AA, 0x89B0, 0x89B6, 0x89B9, 0x8FF8, 0x89BC, 0x89C9, 0x89CD, 0x89D1}, r, true, true},
        {&lbl::CODE_B98A8B, 4, 0x0200,
         {layout(7), preset(5), clear(0x5C00), upload(8), kSharedLists, call("CODE_B99100"), palette(0x9B1C, 0x40, 0)},
         {0x8A8B, 0x8A9C, 0x8AA2, 0x8AA8, 0x8AAE, 0x8AB1, 0x8AB4, 0x8AD3},
         std::vector<IoWrite>{{0x2111, 0x00}, {0x2112, 0x00}, {0x2111, 0x00}, {0x2112, 0x00}}},
        {&lbl::CODE_B98B7C, 5, 0x0200,
         {preset(8), layout(2), upload(11), kSharedLists, palette(0xA2DC, 0x20, 0), call("CODE_819AF2")},
         {0x8B7C, 0x8B8C, 0x8B93, 0x8B99, 0x8B9C, 0x8FF8, 0x8B9F, 0x8BAC, 0x8BB0}, r, true, true},
        {&lbl::CODE_B98BC8, 6, 0x0200,
         {preset(6), layout(2), upload(9), kSharedLists, palette(0xA2DC, 0x20, 0), call("CODE_819AF2")},
         {0x8BC8, 0x8BD8, 0x8BDF, 0x8BE5, 0x8BE8, 0x8FF8, 0x8BEB, 0x8BF8, 0x8BFC}, r, true, true},
        {&lbl::CODE_B98C1D, 5, 0x0200, {preset(7), layout(9), upload(10), kSharedLists, palette(0x9A14, 0x20, 0)},
         {0x8C1D, 0x8C2D, 0x8C34, 0x8C3A, 0x8C3D, 0x8FF8, 0x8C40, 0x8C4D}, r},
        {&lbl::CODE_B98C71, 7, 0x0200,
         {preset(15), layout(4), upload(16), kSharedLists, call("CODE_B9921D"), palette(0xB0A3, 0x20, 0),
          {"CODE_819A07", 0x2201}}, // A as the palette upload leaves it
         {0x8C71, 0x8C81, 0x8C88, 0x8C8E, 0x8C91, 0x8C94, 0x8FF8, 0x8C97, 0x8CA4, 0x8CA8}, r},
        {&lbl::CODE_B98CEF, 8, 0x0200,
         {preset(13), layout(6), {"GFX_DecompressToWRAM", 0x00E7, -1, 0x3BDE}, upload(14), kSharedLists,
          palette(0xB3A3, 0x20, 0)},
         {0x8CEF, 0x8CFF, 0x8D06, 0x8D10, 0x8D16, 0x8D19, 0x8FF8, 0x8D1C, 0x8D29}, r},
        {&lbl::CODE_B98D66, 9, 0x7000,
         {layout(8), preset(14), upload(15), kSharedLists, call("CODE_B992B2"), palette(0xC723, 0x40, 0)},
         {0x8D66, 0x8D77, 0x8D7D, 0x8D83, 0x8D86, 0x8D89, 0x8FF8, 0x8D8C, 0x8D99}, r},
        {&lbl::CODE_B98E22, 11, 0x0200,
         {preset(18), layout(11), upload(19), kSharedLists, call("CODE_B99362"), palette(0xC623, 0x20, 0)},
         {0x8E22, 0x8E32, 0x8E39, 0x8E3F, 0x8E42, 0x8E45, 0x8FF8, 0x8E48, 0x8E55}, r},
        {&lbl::CODE_B98E68, 12, 0x0200,
         {preset(19), layout(13), upload(26), kSharedLists, call("CODE_B993BA"), palette(0xCE63, 0x1C, 0)},
         {0x8E68, 0x8E78, 0x8E7F, 0x8E85, 0x8E88, 0x8E8B, 0x8FF8, 0x8E8E, 0x8E9B}, r},
        {&lbl::CODE_B98EEC, 13, 0x0200,
         {preset(21), layout(12), clear(0x6C00), upload(28), kSharedLists, call("CODE_B993BA"),
          palette(0xD363, 0x20, 0), {"CODE_81D302", 0x2201}},
         {0x8EEC, 0x8EFC, 0x8F03, 0x8F09, 0x8F0F, 0x8F12, 0x8F15, 0x8FF8, 0x8F18, 0x8F25}, r, true, false, 0x81},
        {&lbl::CODE_B98FBB, 13, 0x0200,
         {preset(22), layout(12), clear(0x6C00), upload(29), kSharedLists, call("CODE_B993BA"),
          palette(0xD683, 0x20, 0), {"CODE_81D302", 0x2201}},
         {0x8FBB, 0x8FCB, 0x8FD2, 0x8FD8, 0x8FDE, 0x8FE1, 0x8FE4, 0x8FF8, 0x8FE7, 0x8FF4}, r, true, false, 0x81},
    };
    return h;
}

class GraphicsHandlerTest : public LevelHandlersTest {};

TEST_F(GraphicsHandlerTest, EveryHandlerMakesItsCallsInOrder) {
    // Pins the number of rows, so a handler dropped from the table fails here and does not just go
    // untested.
    EXPECT_EQ(handlers().size(), 31u) << "the dispatcher's 31 known targets";
    wram_word(wram::SceneMode, 0xFFFF);
    wram_word(wram::sprite_slots::YReference, 0xFFFF);
    // These seeds tell a store from no store. $1234 must survive unless the row sets anchor, and
    // $0041 must keep bits 0 and 6 when CODE_B98BC8 adds bit 9, which gives $0241.
    wram_word(wram::RasterAnchorX, 0x1234);
    wram_word(wram::GameStateFlags, 0x0041);
    wram_word(wram::StreamDirectionX, 0x7777);
    for (const Handler& h : handlers()) {
        SCOPED_TRACE(h.label->name);
        const Entry e = dispatched();
        Outcome o = run_differential(*h.label, e);
        expect_calls(o, h.calls);
        EXPECT_EQ(word(o, wram::SceneMode), h.scene);
        EXPECT_EQ(word(o, wram::sprite_slots::YReference), h.yref);
        EXPECT_EQ(word(o, wram::RasterAnchorX), h.anchor ? 0xFE00 : 0x1234);
        EXPECT_EQ(word(o, wram::GameStateFlags), h.label == &lbl::CODE_B98BC8 ? 0x0241 : 0x0041);
        EXPECT_EQ(word(o, wram::StreamDirectionX), 0x7777) << "cleared only by the real tilemap builders";
        if (h.io) {
            EXPECT_EQ(o.io, *h.io);
        }
        if (h.camera_zero) {
            for (uint16_t w : {wram::CameraXCompanion, wram::CameraX, wram::CameraY, wram::CameraYCompanion})
                EXPECT_EQ(word(o, w), 0) << std::hex << w;
        }
        EXPECT_EQ(o.cpu.db, h.db);
        EXPECT_EQ(o.cpu.s, 0x01FF) << "back in the level load chain";
        EXPECT_TRUE(o.wai_stop) << "at the wait after the call";
        // CODE_B987B7 has no block list. Its loops run to 1024 and 256 passes, so the
        // inverted-colour tests check its blocks and a sample of its yields.
        if (!h.blocks.empty()) {
            expect_blocks_and_returns(*h.label, e, h.blocks);
            expect_every_yield_resumes(*h.label, e);
        }
    }
}

TEST_F(GraphicsHandlerTest, TheDispatcherReachesEachHandler) {
    // Through the table word of the entrance, with the dispatcher's frame:
    // the handler's calls follow the dispatcher's HDMA switch-off.
    rom_listing(lbl::CODE_B98000);
    // Entrance 5 doubles to offset 10, hence the table word at $801E + 10 that the loop rewrites
    // for each handler.
    wram_word(wram::EntranceNumber, 5);
    for (const Handler& h : handlers()) {
        SCOPED_TRACE(h.label->name);
        // The table holds 16-bit addresses, so the cast drops the bank: $B98590 goes in as $8590.
        rom_word(0xB9801E + 10, static_cast<uint16_t>(h.label->addr));
        Entry e;
        e.jsl = true;
        // Only the translated code runs here. The test above already compares each handler with
        // the interpreter; this one is about the way in through the table.
        Outcome o = run_translated(lbl::CODE_B98000, e);
        expect_calls(o, h.calls);
        // ASSERT ends the test when nothing was written, because io[0] below would read from an
        // empty vector.
        ASSERT_FALSE(o.io.empty());
        EXPECT_EQ(o.io[0], (IoWrite{0x420C, 0x00}));
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(GraphicsHandlerTest, TheFixtureHoldsTheListedBytes) {
    // These are the dispatcher and the routines the handlers share. The handlers' own names come
    // from the table, so a new row is checked without a change here.
    std::vector<const char*> names = {"CODE_B98000", "CODE_B9859E", "CODE_B98854", "CODE_B98877",
                                      "CODE_B98A37", "CODE_B98CA9", "CODE_B98DEC", "CODE_B98FF8"};
    for (const Handler& h : handlers()) names.push_back(h.label->name);
    for (const char* name : names) routine_test::expect_rom_holds_listings({name}, [this](uint32_t a) { return rom_byte(a); });
}

} // namespace
