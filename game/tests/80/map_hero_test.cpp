// The map hero, world-map type $10 (QVR1_OWSpr10_MapQV_Main). The frame step
// CODE_80D418 and its axis steps run for real; the animation script and the
// screen-exit target are stubs.
#include "routine_harness.h"
#include "wram/map_links.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
namespace ma = wram::map_anim;

// kSecondType is the type word of slot 2. With $12 in it the map hero makes room for a second hero
// by shifting his targets.
constexpr uint16_t kPressMemory = 0x1DF5, kPressTimer = 0x1DF7, kFollowDelay = 0x11A1, kSecondType = 0x0D47;
// Masks for the 16-bit pad words. The four directions lie in the high byte, so the low byte holds
// none of them.
constexpr uint16_t kRight = 0x0100, kLeft = 0x0200, kDown = 0x0400, kUp = 0x0800;

// One row of the node tables as stored in ROM. The y is a byte; on the map the hero stands $100
// further, so node 5 with y $40 matches PosY $140.
struct Node {
    uint8_t n, x, y, screen;
};

// The fixture lays out a small map: node 5 in the centre with an open neighbour on each side, the
// bend waypoints $70 to $73, and one node on each adjoining screen. Tests change a few words and
// run one frame of the map hero, or feed outcomes back in to play many frames.
class MapHeroTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_OWSpr10_MapQV_Main, lbl::CODE_80D418, lbl::CODE_80D083, lbl::CODE_80D121});
        // Only the stubs show up in call_names, so a normal frame lists CODE_BCEF9A alone, and
        // CODE_80E1F8 joins it when the hero leaves the screen.
        stub(lbl::CODE_BCEF9A, StubReturn::kRtl);
        stub(lbl::CODE_80E1F8, StubReturn::kRts);
        // MapWaypoint_RouteTable: destination A, next towards A, destination B, next towards B.
        rom(0x80D189, {0xEA, 0xEA, 0xEE, 0xEE, 0xEE, 0xEE, 0xEA, 0xEA, 0x0C, 0x0C, 0x16, 0x16, 0xBF, 0xBF, 0xF4, 0xF4});
        // Node 5 in the middle of screen 2, its four neighbours and the bend nodes.
        for (const Node& n : {Node{5, 0x40, 0x40, 2}, Node{6, 0x80, 0x40, 2}, Node{7, 0x10, 0x40, 2},
                              Node{8, 0x40, 0x10, 2}, Node{9, 0x40, 0x70, 2}, Node{0x70, 0x60, 0x30, 2},
                              Node{0x71, 0x20, 0x30, 2}, Node{0x72, 0x50, 0x50, 2}, Node{0x73, 0x30, 0x60, 2},
                              Node{0x0A, 0x20, 0x40, 3}, Node{0x0B, 0xE0, 0x40, 1}}) {
            // The node tables are 256 bytes each and follow one another, indexed by the node
            // number: screen, x and y here, then the right, left, up and down neighbours.
            rom(0xBCF44B + n.n, {n.screen});
            rom(0xBCF54B + n.n, {n.x});
            rom(0xBCF64B + n.n, {n.y});
        }
        neighbours(5, 6, 7, 8, 9);
        open(5, {6, 7, 8, 9});
        // The hero starts at rest on node 5: same screen, same x, and the node's y plus $100.
        // Moving one of these without the others would change the distance, and with it the speeds
        // that the tests expect.
        wram_word(ma::MapScreenNumber, 2);
        wram_word(wram::EntranceNumber, 5);
        // A value that is no destination in these tests, so finding $33 afterwards means that no
        // bend was taken.
        wram_word(wram::ReturnEntranceNumber, 0x33);
        // Full brightness with nothing else set; the hero accepts no direction in any other state
        // that the tests try.
        wram_word(wram::InidispShadow, 0x000F);
        wram_word(ma::PosX, 0x40);
        wram_word(ma::PosY, 0x140);
        wram_word(ma::Attr, 0x3000);
        wram_word(wram::WorldMapSlotOffset, 0);
    }
    // Writes the neighbour tables in the order right, left, up, down. A 0 means there is no
    // neighbour on that side.
    void neighbours(uint8_t node, uint8_t right, uint8_t left, uint8_t up, uint8_t down) {
        rom(0xBCF74B + node, {right});
        rom(0xBCF84B + node, {left});
        rom(0xBCF94B + node, {up});
        rom(0xBCFA4B + node, {down});
    }
    // Each node has a list of four bytes in WRAM naming the nodes that can be reached from it.
    // Shorter lists are filled up with 0 and longer ones are cut to four.
    void open(uint8_t node, std::vector<uint8_t> to) {
        to.resize(4, 0);
        for (int i = 0; i < 4; ++i) wram_byte(ma::OpenPathLists + 4u * node + i, to[i]);
    }
    // The registers as the sprite pass leaves them for slot 0: X is the slot offset, Y the type
    // $10, and A the routine's address $D199, the same value that the walk test puts into the
    // pass's main table.
    static Entry hero_entry() {
        Entry e;
        e.x = 0;
        e.y = 0x10;
        e.a = 0xD199;
        e.db = 0x80;
        return e;
    }
    // What a run changes appears in its outcome and not in the fixture's memory. Tests rely on
    // this: StartsALegInTheFirstDirectionSet never resets EntranceNumber, yet each of its cases
    // starts from node 5.
    Outcome run() { return run_differential(lbl::QVR1_OWSpr10_MapQV_Main, hero_entry()); }
};

// A new press sets the timer to 31, and later frames count it down. The press stays in memory
// while the timer goes from 30 to 1, and the frame that reaches 0 clears it.
TEST_F(MapHeroTest, RemembersAPressForThirtyFramesAfterIt) {
    struct Case {
        const char* name;
        uint16_t pressed, memory, timer;
        uint16_t memory_after, timer_after;
    };
    const Case cases[] = {
        {"new press", kRight, 0, 0, kRight, 31},
        {"remembered", 0, kRight, 5, kRight, 4},
        {"last remembered frame", 0, kRight, 2, kRight, 1},
        {"forgotten", 0, kRight, 1, 0, 0},
        {"nothing", 0, 0, 0, 0, 0},
        {"a new button press replaces it", 0x0080, kRight, 20, 0x0080, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::ControllingPadNew, c.pressed);
        wram_word(kPressMemory, c.memory);
        wram_word(kPressTimer, c.timer);
        wram_word(ma::XSpeed, 0x0100); // walking: no decision
        Outcome o = run();
        EXPECT_EQ(word(o, kPressMemory), c.memory_after);
        EXPECT_EQ(word(o, kPressTimer), c.timer_after);
        EXPECT_EQ(word(o, wram::EntranceNumber), 5);
    }
    // Standing: the remembered Right starts a leg while it is remembered.
    wram_word(ma::XSpeed, 0);
    // The countdown runs before the decision. A timer of 2 drops to 1 and the remembered Right
    // still starts the leg; a timer of 1 drops to 0, the press is forgotten and the hero stays on
    // node 5.
    for (uint16_t timer : {2, 1}) {
        SCOPED_TRACE(timer);
        wram_word(wram::ControllingPadNew, 0);
        wram_word(kPressMemory, kRight);
        wram_word(kPressTimer, timer);
        Outcome o = run();
        EXPECT_EQ(word(o, wram::EntranceNumber), timer == 2 ? 6 : 5);
    }
}

// A leg's speed is its distance times 32, or times 64 with script $46. Going right, $80 - $40 =
// $40 gives $0800; going left, $10 - $40 = -$30 gives $FA00. A second hero moves the target, so
// right becomes $90 - $40 = $50 and $0A00. In the attributes $4000 is the horizontal flip:
// leftward legs set it, but with script $46 they clear it and vertical legs set it.
TEST_F(MapHeroTest, StartsALegInTheFirstDirectionSet) {
    struct Case {
        const char* name;
        uint16_t held, inidisp, script, second;
        uint8_t node;           // 5: no leg
        uint16_t xs, ys, attr;  // after the leg's first step
        uint16_t target_x;
    };
    const Case cases[] = {
        {"right", kRight, 0x0F, 0, 0, 6, 0x0800, 0, 0x3000, 0x80},
        {"left flips", kLeft, 0x0F, 0, 0, 7, 0xFA00, 0, 0x7000, 0x10},
        {"up", kUp, 0x0F, 0, 0, 8, 0, 0xFA00, 0x3000, 0x40},
        {"down", kDown, 0x0F, 0, 0, 9, 0, 0x0600, 0x3000, 0x40},
        {"right beats up", kRight | kUp, 0x0F, 0, 0, 6, 0x0800, 0, 0x3000, 0x80},
        {"left beats down", kLeft | kDown, 0x0F, 0, 0, 7, 0xFA00, 0, 0x7000, 0x10},
        {"forced blank blocks", kRight, 0x8F, 0, 0, 5, 0, 0, 0x3000, 0},
        {"dimmed blocks", kRight, 0x07, 0, 0, 5, 0, 0, 0x3000, 0},
        {"fade running blocks", kRight, 0x020F, 0, 0, 5, 0, 0, 0x3000, 0},
        {"no direction", 0x8080, 0x0F, 0, 0, 5, 0, 0, 0x3000, 0},
        {"script $46: vertical leg sets the flip", kUp, 0x0F, 0x46, 0, 8, 0, 0xF400, 0x7000, 0x40},
        {"script $46: leftward leg clears it", kLeft, 0x0F, 0x46, 0, 7, 0xF400, 0, 0x3000, 0x10},
        {"second hero: target right +16", kRight, 0x0F, 0, 0x12, 6, 0x0A00, 0, 0x3000, 0x90},
        {"second hero: target left -8", kLeft, 0x0F, 0, 0x12, 7, 0xF900, 0, 0x7000, 0x08},
        {"second hero: target straight up +16", kUp, 0x0F, 0, 0x12, 8, 0x0200, 0xFA00, 0x3000, 0x50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::ControllingPadHeld, c.held);
        wram_word(wram::InidispShadow, c.inidisp);
        wram_word(ma::RequestedScript, c.script);
        wram_word(kSecondType, c.second);
        Outcome o = run();
        EXPECT_EQ(word(o, wram::EntranceNumber), c.node);
        EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BCEF9A"}) << "always on into CODE_80D418";
        // Cases without a leg leave the follow delay at 0, and their other columns are not
        // checked.
        if (c.node == 5) {
            EXPECT_EQ(word(o, kFollowDelay), 0);
            continue;
        }
        EXPECT_EQ(word(o, ma::XSpeed), c.xs);
        EXPECT_EQ(word(o, ma::YSpeed), c.ys);
        EXPECT_EQ(word(o, ma::TargetX), c.target_x);
        // This word holds the leg's target y: the node's y byte with $100 added, for example $10
        // for node 8 becoming $0110. Horizontal legs keep node 5's own $0140.
        EXPECT_EQ(word(o, ma::Decel), (c.node == 8 ? 0x10 : c.node == 9 ? 0x70 : 0x40) | 0x100);
        EXPECT_EQ(word(o, ma::Attr), c.attr);
        // Starting a leg arms the delay after which the second hero follows.
        EXPECT_EQ(word(o, kFollowDelay), 12);
        EXPECT_EQ(word(o, wram::ReturnEntranceNumber), 0x33) << "not a bend";
    }
    // The resume check uses a leg that really starts. The settings of the last case are still in
    // memory, so this is a leftward leg with a second hero present.
    wram_word(wram::ControllingPadHeld, kLeft);
    expect_every_yield_resumes(lbl::QVR1_OWSpr10_MapQV_Main, hero_entry());
}

// A leg needs both a neighbour in the held direction and that neighbour's number in the current
// node's open list. The last list has three zeros ahead of the 6, which shows that a 0 does not
// end the search.
TEST_F(MapHeroTest, NeedsANeighbourOnAnOpenPath) {
    wram_word(wram::ControllingPadHeld, kRight);
    neighbours(5, 0, 7, 8, 9);
    Outcome none = run();
    EXPECT_EQ(word(none, wram::EntranceNumber), 5) << "no right neighbour: up is not tried";
    neighbours(5, 6, 7, 8, 9);
    open(5, {7, 8, 9, 0});
    Outcome closed = run();
    EXPECT_EQ(word(closed, wram::EntranceNumber), 5) << "closed path";
    open(5, {0, 0, 0, 6});
    Outcome last = run();
    EXPECT_EQ(word(last, wram::EntranceNumber), 6) << "open as the last byte";
}

// Certain pairs of nodes are joined by a bend. The leg then goes to a waypoint, and the real
// destination is kept in ReturnEntranceNumber: from $EE to $EA the hero heads for $70 and $EA is
// remembered. The pair $EA and $EE uses a different waypoint for each way, while the other two
// pairs share one.
TEST_F(MapHeroTest, BendsGoThroughTheirWaypoints) {
    struct Case {
        uint8_t current, candidate;
        uint8_t next;  // the leg's node
        uint16_t ret;  // ReturnEntranceNumber after it
    };
    const Case cases[] = {
        {0xEE, 0xEA, 0x70, 0xEA}, {0x16, 0x0C, 0x72, 0x0C}, {0x0C, 0x16, 0x72, 0x16},
        {0xEA, 0xEE, 0x71, 0xEE}, {0xF4, 0xBF, 0x73, 0xBF}, {0xBF, 0xF4, 0x73, 0xF4},
        {0x05, 0xEA, 0xEA, 0x33}, // the pair, not the candidate, makes the bend
        {0x05, 0x0C, 0x0C, 0x33}, {0x05, 0x16, 0x16, 0x33}, {0x05, 0xEE, 0xEE, 0x33},
        {0x05, 0xBF, 0xBF, 0x33}, {0x05, 0xF4, 0xF4, 0x33},
        // nor the current node: from each bend node a candidate other than its partner is an
        // ordinary leg, ReturnEntranceNumber unchanged
        {0xEE, 0x0C, 0x0C, 0x33}, {0x16, 0xEA, 0xEA, 0x33}, {0x0C, 0xBF, 0xBF, 0x33},
        {0xEA, 0x16, 0x16, 0x33}, {0xF4, 0xEE, 0xEE, 0x33}, {0xBF, 0x0C, 0x0C, 0x33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << int(c.current) << " to " << int(c.candidate));
        wram_word(wram::EntranceNumber, c.current);
        wram_word(wram::ControllingPadHeld, kRight);
        // The candidate becomes the right neighbour and the one open path, so the held Right
        // always selects it.
        neighbours(c.current, c.candidate, 0, 0, 0);
        open(c.current, {c.candidate});
        // Coordinates for the candidate, on the hero's own screen so that no screen shift enters
        // the target. Its x of $44 differs from that of all four waypoints, which makes the check
        // of TargetX below tell them apart.
        rom(0xBCF54B + c.candidate, {0x44});
        rom(0xBCF64B + c.candidate, {0x22});
        rom(0xBCF44B + c.candidate, {2});
        Outcome o = run();
        EXPECT_EQ(word(o, wram::EntranceNumber), c.next);
        EXPECT_EQ(word(o, wram::ReturnEntranceNumber), c.ret);
        // The leg must aim at the waypoint's x from SetUp when there is a bend, and at the
        // candidate's $44 when there is none.
        const uint8_t x = c.next == 0x70 ? 0x60 : c.next == 0x71 ? 0x20 : c.next == 0x72 ? 0x50 : c.next == 0x73 ? 0x30 : 0x44;
        EXPECT_EQ(word(o, ma::TargetX), x);
    }
}

// On a waypoint the hero goes on without any button if ReturnEntranceNumber matches one of the two
// destinations in the route table: at $70, $EA leads to $EA and $EE to $EE. With any other value
// he stands there and the ordinary neighbour rules apply. ReturnEntranceNumber itself stays as it
// was.
TEST_F(MapHeroTest, WaypointsContinueTowardsTheDestination) {
    struct Case {
        const char* name;
        uint16_t ret, held;
        uint8_t next;
    };
    const Case cases[] = {
        {"destination A", 0xEA, 0, 0xEA},
        {"destination B", 0xEE, 0, 0xEE},
        {"neither: waits", 0x05, 0, 0x70},
        {"neither: its own neighbours", 0x05, kRight, 6},
    };
    neighbours(0x70, 6, 0, 0, 0);
    open(0x70, {6});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::EntranceNumber, 0x70);
        wram_word(wram::ReturnEntranceNumber, c.ret);
        wram_word(wram::ControllingPadHeld, c.held);
        wram_word(ma::PosX, 0x60);
        wram_word(ma::PosY, 0x130);
        Outcome o = run();
        EXPECT_EQ(word(o, wram::EntranceNumber), c.next);
        EXPECT_EQ(word(o, wram::ReturnEntranceNumber), c.ret);
    }
}

// A target on an adjoining screen is given in the coordinates of the current one, 256 pixels
// further along. Node $0A at x $20 becomes $0120; node $0B at x $E0 becomes $E0 - $100 = $FFE0.
// The speed follows from that distance: $0120 - $40 = $E0, times 32, is $1C00.
TEST_F(MapHeroTest, LegsToOtherScreensShiftTheTarget) {
    struct Case {
        const char* name;
        uint8_t node;
        uint16_t target_x, xs;
    };
    const Case cases[] = {
        {"higher screen", 0x0A, 0x0120, 0x1C00},
        {"lower screen", 0x0B, 0xFFE0, 0xF400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        neighbours(5, c.node, 0, 0, 0);
        open(5, {c.node});
        wram_word(wram::ControllingPadHeld, kRight);
        Outcome o = run();
        EXPECT_EQ(word(o, wram::EntranceNumber), c.node);
        EXPECT_EQ(word(o, ma::TargetX), c.target_x);
        EXPECT_EQ(word(o, ma::XSpeed), c.xs);
    }
    // Walking off the screen to the right: the frame step leaves the map.
    wram_word(ma::PosX, 0x00FF);
    // A speed of $0800 is one pixel a frame, so this step takes the hero from $00FF to $0100, just
    // past the edge. The exit copies the current node, 5, into ReturnEntranceNumber.
    wram_word(ma::XSpeed, 0x0800);
    wram_word(ma::TargetX, 0x0120);
    Outcome edge = run();
    EXPECT_EQ(call_names(edge), (std::vector<std::string>{"CODE_BCEF9A", "CODE_80E1F8"}));
    EXPECT_EQ(word(edge, wram::ReturnEntranceNumber), 5);
}

TEST_F(MapHeroTest, ScriptFortySixHalvesTheLeg) {
    // 64 frames per leg, 32 with script $46, whatever the distance.
    for (uint16_t script : {0, 0x46}) {
        SCOPED_TRACE(script);
        wram_word(ma::RequestedScript, script);
        wram_word(wram::ControllingPadHeld, kRight);
        Outcome o = run();
        // The run above both starts the leg and makes its first step, so it already counts as
        // frame 1.
        int frames = 1;
        // The limit of 100 makes a leg that never ends fail the count below instead of looping
        // forever.
        while (word(o, ma::XSpeed) != 0 && frames < 100) {
            // The direction is released in the memory that the next frame starts from, so the hero
            // cannot set off again on reaching node 6.
            o.wram[wram::ControllingPadHeld] = 0;
            o.wram[wram::ControllingPadHeld + 1] = 0;
            Outcome next = run_translated(lbl::QVR1_OWSpr10_MapQV_Main, routine_test::continuing(o));
            o = next;
            ++frames;
        }
        EXPECT_EQ(frames, script ? 32 : 64);
        EXPECT_EQ(word(o, ma::PosX), 0x80);
        EXPECT_EQ(word(o, wram::EntranceNumber), 6);
    }
}

// Unlike the other tests this one enters through the sprite pass, which finds each hero's routine
// by its type in the main table, so the delay between the heroes comes from both routines working
// on shared memory.
TEST_F(MapHeroTest, BothHeroesWalkALegThroughTheSpritePass) {
    // The pass runs slot 0 (type $10) and slot 2 (type $12) each frame; a
    // press of Right walks the map hero one 64-frame leg to node 6, the
    // second hero sets off 11 frames later and stops on the node's other
    // side; a held Right at node 6 then walks off the screen to node $0A.
    rom_listings({lbl::CODE_80CF2D, lbl::CODE_80CF4C, lbl::QVR1_OWSpr12_MapPip_Main});
    rom_word(0x80CF4F + 0x10, 0xD199); // OWSpr_MainTable
    rom_word(0x80CF4F + 0x12, 0xD3A0);
    neighbours(6, 0x0A, 0, 0, 0);
    open(6, {0x0A});
    wram_word(ma::Type, 0x10);
    wram_word(kSecondType, 0x12);
    // The second hero starts 16 pixels to the left of the map hero, on the same line.
    wram_word(ma::PosX + 2, 0x30);
    wram_word(ma::PosY + 2, 0x140);
    wram_word(wram::ControllingPadNew, kRight);
    wram_word(wram::ControllingPadHeld, kRight);
    Entry first;
    Outcome o = run_translated(lbl::CODE_80CF2D, first);
    // Frame numbers count the run above as 1; a 0 in the others means that the event has not
    // happened yet.
    int frame = 1, set_off = 0, arrived = 0, second_arrived = 0, left = 0;
    while (frame < 200 && !left) {
        Entry next = routine_test::continuing(o);
        // Judged from the frames already played, so Right is not held again until both heroes have
        // come to rest.
        const bool at_six = arrived && second_arrived;
        for (uint16_t a : {uint16_t{wram::ControllingPadNew}, uint16_t{wram::ControllingPadHeld}}) {
            o.wram[a] = 0;
            o.wram[a + 1] = static_cast<uint8_t>(at_six && a == wram::ControllingPadHeld ? kRight >> 8 : 0);
        }
        Outcome n = run_translated(lbl::CODE_80CF2D, next);
        o = std::move(n);
        ++frame;
        if (!set_off && word(o, ma::XSpeed + 2) != 0) set_off = frame;
        // With a second hero the map hero stops 16 pixels right of node 6, at $80 + $10 = $90.
        // Position and speed are both required, so merely passing a place does not count.
        if (!arrived && word(o, ma::PosX) == 0x90 && word(o, ma::XSpeed) == 0) arrived = frame;
        // The second hero's speed is also 0 while he is still waiting, so his arrival counts only
        // after he has set off.
        if (set_off && !second_arrived && word(o, ma::XSpeed + 2) == 0) second_arrived = frame;
        const auto names = call_names(o);
        if (std::find(names.begin(), names.end(), "CODE_80E1F8") != names.end()) left = frame;
    }
    // The leg takes 64 frames counting the first. The second hero's does too: setting off in frame
    // 12, he stops in frame 12 + 63 = 75.
    EXPECT_EQ(arrived, 64);
    EXPECT_EQ(set_off, 12) << "11 frames after the map hero";
    EXPECT_EQ(second_arrived, 12 + 63);
    EXPECT_GT(left, second_arrived);
    // The node number changes when a leg begins, not when it ends, so it is already $0A as the
    // hero crosses the edge, and the exit copies that same number.
    EXPECT_EQ(word(o, wram::EntranceNumber), 0x0A);
    EXPECT_EQ(word(o, wram::ReturnEntranceNumber), 0x0A) << "the exit's ReturnEntranceNumber";
    EXPECT_GE(word(o, ma::PosX), 0x0100);
}

} // namespace
