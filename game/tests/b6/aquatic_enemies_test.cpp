// The sea creatures of bank $B6: the sharks and the piranha (CODE_B6A93B,
// CODE_B6A94A, CODE_B6A983, CODE_B6A992), the jellyfish (CODE_B6A9AB), the
// octopus (CODE_B6AA1E, CODE_B6AA34, CODE_B6AA4F, CODE_B6AA7C, CODE_B6AA85)
// and the fish in the house picture (CODE_B6A929): the death set-up by type,
// the ignored events, the sinking and easing of the jellyfish, the
// octopus's trigger lines, path start, animation rate and path end.
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam145D;
using sprite_states::TypeParam1491;
using sprite_states::TypeParam14C5;
using Names = std::vector<std::string>;

// Slots are byte offsets into tables of words, so they are even: a table's base plus $14 is this
// sprite's own word. kHero is what the Player_GetIndexOffset_Far stub of the octopus tests hands
// back in Y.
constexpr uint16_t kSlot = 0x0014;
constexpr uint16_t kHero = 0x0002;

// The low byte lies at the lower address, as the 65816 stores words: bytes $F4, $00 read as $00F4.
uint16_t wram16(const RecompCpu* cpu, uint32_t a) {
    return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
}
void set_wram16(RecompCpu* cpu, uint32_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

// The services every sea creature calls, as stubs: the hit test as the game
// has it (1 or $20 is a hit, any other value is cleared), the animation
// tick returning X = the slot.
class SeaCreatureTest : public routine_test::RoutineTest {
protected:
    // Derived fixtures call this first and then add their ROM words and seeds. A stub without a
    // handler changes nothing in memory and still appears in call_names, so the tests can check
    // the order of the calls.
    void SetUp() override {
        RoutineTest::SetUp();
        // The event is read before it is cleared, so a hit is consumed too and the carry alone
        // tells the caller of it. Event $0002 ends as 0 with carry clear, event $0020 as 0 with
        // carry set.
        stub(lbl::CODE_BFC6C9, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t slot = wram16(cpu, CurrentSpriteSlot);
            const uint16_t ev = wram16(cpu, SpriteEvent + slot);
            if (ev != 0) set_wram16(cpu, SpriteEvent + slot, 0);
            cpu->flag_c = ev == 1 || ev == 0x20;
        });
        // DB is left at $BE, not at the $80 of the entry, so the code after the tick runs here
        // with a changed data bank.
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->x = wram16(cpu, CurrentSpriteSlot);
            cpu->db = 0xBE;
        });
        // The start writes the rate $0100 itself. PathEndStopsIt needs this to tell a rate set by
        // the start from one worked out from the path speed.
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) {
            set_wram16(cpu, AnimRate + wram16(cpu, CurrentSpriteSlot), 0x0100);
            cpu->db = 0xBE;
        });
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
        stub(lbl::CODE_BFC6EE, StubReturn::kRtl);
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        stub(lbl::CODE_BDF445, StubReturn::kRtl);
        // This one ends in RTS, which pops two bytes of return address where RTL pops three. The
        // wrong kind would leave the stack off the $01FF that the tests check.
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts);
        // The stubs above find their sprite through this word, so it has to be set before any run.
        wram_word(CurrentSpriteSlot, kSlot);
        // A nonzero class makes both results visible: the death set-up must turn it into 0, and a
        // swimming shark must keep it.
        wram_word(hitbox::CollisionClass + kSlot, 0x0021);
    }
    // Both words are written on every call, so an event left from an earlier case cannot reach the
    // next one.
    void slot(uint16_t state, uint16_t event = 0) {
        wram_word(SpriteState + kSlot, state);
        wram_word(SpriteEvent + kSlot, event);
    }
    // X holds four times the type, not the slot: type $53 enters with X = $014C. The routine under
    // test has to fetch its slot from CurrentSpriteSlot.
    static Entry main_entry(uint16_t type) {
        Entry e;
        e.jsl = true;
        e.x = static_cast<uint16_t>(4 * type);
        e.db = 0x80;
        return e;
    }
    // Goes on from an earlier outcome, so speeds and states add up over frames, while the entry
    // registers are set anew as main_entry has them.
    static Entry next_frame(const Outcome& o, uint16_t type) {
        Entry e = routine_test::continuing(o);
        e.jsl = true;
        e.x = static_cast<uint16_t>(4 * type);
        e.db = 0x80;
        return e;
    }
    // Shared by sharks and jellyfish, whose dying states differ (1 and 2) and are therefore passed
    // in. The stack pointer check shows that the early way out of the hit's frame leaves nothing
    // pushed.
    void expect_death_set_up(const Outcome& o, uint16_t state) {
        EXPECT_EQ(word(o, SpriteState + kSlot), state);
        EXPECT_EQ(word(o, hitbox::CollisionClass + kSlot), 0);
        EXPECT_EQ(word(o, SpriteYSpeed + kSlot), 0x0600);
        EXPECT_EQ(word(o, SpriteSlideWord + kSlot), 0x00F4);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
};

// ---- Sharks and piranha --------------------------------------------------------

class SharkTest : public SeaCreatureTest {
protected:
    void SetUp() override {
        SeaCreatureTest::SetUp();
        rom_listings({lbl::CODE_B6A93B, lbl::CODE_B6A94A, lbl::CODE_B6A983, lbl::CODE_B6A992});
        rom_word(0xB6A946, 0xA94A); // the state table
        rom_word(0xB6A948, 0xA983);
        // A value of its own that the swimming state must hand over in A to
        // Player_CallStateRoutine_Far; the dying state passes $0064 instead.
        wram_word(SpriteSubStateWord + kSlot, 0x0011);
    }
};

// Types $54 and $56 share animation $0174. Type $54 is hit with event $20 and the others with 1,
// so both hit values go through the set-up.
TEST_F(SharkTest, DeathAnimationByType) {
    const struct {
        uint16_t type, animation;
    } cases[] = {{0x53, 0x016C}, {0x54, 0x0174}, {0x55, 0x0171}, {0x56, 0x0174}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        wram_word(SpriteType + kSlot, c.type);
        slot(0, c.type == 0x54 ? 0x20 : 0x01);
        Outcome o = run_differential(lbl::CODE_B6A93B, main_entry(c.type));
        // In the frame of the hit nothing but the death set-up runs.
        EXPECT_EQ(call_names(o), (Names{"CODE_BFC6C9", "Anim_Start"}));
        // A failed EXPECT lets the test run on, so the length is asserted before calls[1] is
        // indexed; the same guard stands before the other indexed calls.
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[1].a, c.animation);
        expect_death_set_up(o, 1);
    }
    // The walk resumes a run from its yield points, here along the hit branch, which ends before
    // the swimming calls.
    wram_word(SpriteType + kSlot, 0x53);
    slot(0, 0x01);
    expect_every_yield_resumes(lbl::CODE_B6A93B, main_entry(0x53));
}

// Events 2 and $80 must behave like no event at all: the word is cleared, and the state and the
// collision class stay as they were.
TEST_F(SharkTest, SwimsAndIgnoresOtherEvents) {
    wram_word(SpriteType + kSlot, 0x55);
    for (uint16_t ev : {0x0000, 0x0002, 0x0080}) {
        SCOPED_TRACE(ev);
        slot(0, ev);
        Outcome o = run_differential(lbl::CODE_B6A93B, main_entry(0x55));
        EXPECT_EQ(call_names(o),
                  (Names{"CODE_BFC6C9", "Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BFC6EE", "CODE_BDF4EE"}));
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[1].a, 0x0011);
        EXPECT_EQ(word(o, SpriteEvent + kSlot), 0);
        EXPECT_EQ(word(o, SpriteState + kSlot), 0);
        EXPECT_EQ(word(o, hitbox::CollisionClass + kSlot), 0x0021);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    slot(0, 0x0002);
    expect_every_yield_resumes(lbl::CODE_B6A93B, main_entry(0x55));
}

// The hit event is seeded on purpose. State 1 does not call CODE_BFC6C9, so the event word has to
// come out unchanged, and the frame ends with CODE_BDF421 where the swimming one ends with
// CODE_BDF4EE.
TEST_F(SharkTest, DyingNeitherReactsNorHurts) {
    wram_word(SpriteType + kSlot, 0x54);
    slot(1, 0x0001);
    Outcome o = run_differential(lbl::CODE_B6A93B, main_entry(0x54));
    EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
    ASSERT_GE(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0x0064);
    EXPECT_EQ(word(o, SpriteEvent + kSlot), 0x0001); // not looked at
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_B6A93B, main_entry(0x54));
    // A table word that names neither state goes to the interpreter.
    rom_word(0xB6A948, 0xFD00);
    // The slot is still in state 1, whose table word now leads here. This comes last in the test
    // because the replaced word would send the runs above astray. The long return matches the JSL
    // entry.
    rom(0xB6FD00, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL, in ROM no listing holds
    Outcome other = run_differential(lbl::CODE_B6A93B, main_entry(0x54));
    EXPECT_EQ(other.cpu.a, 0x1234);
    EXPECT_TRUE(other.calls.empty());
}

// ---- Jellyfish --------------------------------------------------------------------

class JellyfishTest : public SeaCreatureTest {
protected:
    void SetUp() override {
        SeaCreatureTest::SetUp();
        // The two speed approaches run for real: their listings, the rate
        // table (cartridge data) and its shift chain.
        rom_listings({lbl::CODE_B6A9AB, lbl::CODE_BFB1CD, lbl::CODE_BFB1E5, lbl::CODE_BFB1EC, lbl::CODE_BFB21B,
                      lbl::CODE_BFB21F, lbl::CODE_BFB273, lbl::CODE_BFB274, lbl::CODE_BFB275, lbl::CODE_BFB276,
                      lbl::CODE_BFB277, lbl::CODE_BFB278, lbl::CODE_BFB279, lbl::CODE_BFB27A});
        // Nine words from $BF:B255 fill the table up to $B266, so the last entry, $B267, is the
        // address right behind it. The other eight enter the shift chain at labels one byte apart,
        // and the entry point decides how much of the chain runs.
        const uint16_t rates[] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
        for (int i = 0; i < 9; ++i) rom_word(0xBFB255 + 2 * i, rates[i]);
        wram_word(SpriteType + kSlot, 0x56);
    }
    // Takes speed and target for both axes together, so no target of an earlier case remains to
    // pull on a speed that the next case expects to stay.
    void speeds(uint16_t x, uint16_t x_target, uint16_t y, uint16_t y_target) {
        wram_word(SpriteXSpeed + kSlot, x);
        wram_word(SpriteXTargetSpeed + kSlot, x_target);
        wram_word(SpriteYSpeed + kSlot, y);
        wram_word(SpriteYTargetSpeed + kSlot, y_target);
    }
};

TEST_F(JellyfishTest, SinksToItsLimit) {
    slot(1);
    // The Y target $0400 is a decoy: state 1 must sink by its fixed step and pay no heed to it.
    speeds(0, 0, 0, 0x0400);
    Outcome o = run_differential(lbl::CODE_B6A9AB, main_entry(0x56));
    EXPECT_EQ(call_names(o), (Names{"CODE_BFC6C9", "CODE_BFC6EE", "Sprite_ApplyVelocity_Map", "Anim_Advance",
                                    "CODE_BDF4EE"}));
    std::vector<uint16_t> ys{word(o, SpriteYSpeed + kSlot)};
    for (int i = 1; i < 20; ++i) {
        // Only the first frame is run differentially; the later ones carry on from the outcome
        // before, so the speed builds up from frame to frame.
        o = run_translated(lbl::CODE_B6A9AB, next_frame(o, 0x56));
        ys.push_back(word(o, SpriteYSpeed + kSlot));
    }
    // Each frame takes $16 off: after 17 frames the speed is -$176 = $FE8A. An 18th full step
    // would give $FE74, past the limit -$180, so the speed is held at $FE80 from then on.
    for (int i = 0; i < 17; ++i) EXPECT_EQ(ys[i], static_cast<uint16_t>(-0x16 * (i + 1))) << "frame " << i + 1;
    EXPECT_EQ(ys[16], 0xFE8A);
    EXPECT_EQ(ys[17], 0xFE80);
    EXPECT_EQ(ys[19], 0xFE80);
    // Upward speeds lose $16 a frame without a limit; a sum just at the
    // limit stays.
    for (auto [from, to] : {std::pair<uint16_t, uint16_t>{0x0100, 0x00EA}, {0x0010, 0xFFFA}, {0xFE96, 0xFE80},
                            {0xFE95, 0xFE80}, {0xFE97, 0xFE81}}) {
        SCOPED_TRACE(from);
        // $FE95 - $16 = $FE7F is past the limit and becomes $FE80, while $FE97 - $16 = $FE81 is
        // kept. The compare has to be signed: an unsigned one would take $00EA, the result from
        // $0100, to be below $FE80 as well.
        speeds(0, 0, from, 0);
        EXPECT_EQ(word(run_differential(lbl::CODE_B6A9AB, main_entry(0x56)), SpriteYSpeed + kSlot), to);
    }
}

TEST_F(JellyfishTest, EasesTowardItsTargets) {
    // Differences below $20 either way jump to the target; from $20 on, a 32nd is added. From
    // $FF00 to $0041 the difference is $0141, a 32nd of it is $0A with the rest dropped, and the
    // speed becomes $FF0A. A difference of exactly -$20 still steps, by -1 to $FFFF.
    const struct {
        uint16_t state, x, x_target, y, y_target;
        uint16_t x_after, y_after;
    } cases[] = {
        {0, 0x0000, 0x0000, 0x0000, 0x001F, 0x0000, 0x001F},   // under $20: snaps
        {0, 0x0000, 0x0000, 0x0000, 0xFFE1, 0x0000, 0xFFE1},
        {0, 0x0000, 0x0100, 0x0100, 0x0000, 0x0008, 0x00F8},   // a 32nd of the difference
        {0, 0x0200, 0x0000, 0xFF00, 0x0041, 0x01F0, 0xFF0A},
        {1, 0x0000, 0x0100, 0x0000, 0x0100, 0x0008, 0xFFEA},   // state 1: only the X speed eases
        {2, 0x0000, 0x0100, 0x0123, 0x0000, 0x0008, 0x0123},   // dying: the X speed still eases
        {7, 0x0000, 0xFFE0, 0x0123, 0x0000, 0xFFFF, 0x0123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " x " << c.x << " y " << c.y);
        slot(c.state);
        speeds(c.x, c.x_target, c.y, c.y_target);
        Outcome o = run_differential(lbl::CODE_B6A9AB, main_entry(0x56));
        EXPECT_EQ(word(o, SpriteXSpeed + kSlot), c.x_after);
        EXPECT_EQ(word(o, SpriteYSpeed + kSlot), c.y_after);
        // States 2 and 7 both take the dying branch. Unlike the dying shark, the jellyfish still
        // runs the hit test there, and its Y speed is not eased.
        if (c.state >= 2) {
            EXPECT_EQ(call_names(o), (Names{"CODE_BFC6C9", "Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
            ASSERT_GE(o.calls.size(), 2u);
            EXPECT_EQ(o.calls[1].a, 0x0064);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(JellyfishTest, HitSetsUpTheDeath) {
    // State 2 is included because a jellyfish that is already dying can be hit again: its death is
    // then set up anew, with animation $016E started once more.
    for (uint16_t state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        slot(state, 0x20);
        speeds(0x0000, 0x0100, 0x0040, 0x0000);
        Outcome o = run_differential(lbl::CODE_B6A9AB, main_entry(0x56));
        EXPECT_EQ(call_names(o), (Names{"CODE_BFC6C9", "Anim_Start"}));
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[1].a, 0x016E);
        EXPECT_EQ(word(o, SpriteXSpeed + kSlot), 0); // no approach in the hit's frame
        expect_death_set_up(o, 2);
    }
    // Another event value is cleared and changes nothing else.
    slot(0, 0x0007);
    // Speeds equal to their targets leave the easing nothing to do, so the event is the one thing
    // in this run that could cause a change.
    speeds(0, 0, 0, 0);
    Outcome o = run_differential(lbl::CODE_B6A9AB, main_entry(0x56));
    EXPECT_EQ(word(o, SpriteEvent + kSlot), 0);
    EXPECT_EQ(word(o, SpriteState + kSlot), 0);
    // The yield walks: the hit set-up, the two living states and the dying branch.
    for (auto [state, event] : {std::pair<uint16_t, uint16_t>{0, 0x01}, {0, 0}, {1, 0}, {2, 0}}) {
        SCOPED_TRACE(testing::Message() << "state " << state << " event " << event);
        slot(state, event);
        // Both differences, $0100 and $03C0, are at least $20, so in state 0 the walk passes
        // through the stepping path of the approach for both axes and not through the jump to the
        // target.
        speeds(0x0000, 0x0100, 0x0040, 0x0400);
        expect_every_yield_resumes(lbl::CODE_B6A9AB, main_entry(0x56));
    }
}

// ---- Octopus --------------------------------------------------------------------

class OctopusTest : public SeaCreatureTest {
protected:
    void SetUp() override {
        SeaCreatureTest::SetUp();
        // The state word picks one of these three words: 0 waits for the trigger, 1 follows the
        // path, 2 is the rest after the path's end.
        rom_word(0xB6AA2E, 0xAA34); // the state table
        rom_word(0xB6AA30, 0xAA4F);
        rom_word(0xB6AA32, 0xAA7C);
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kHero; });
        // The path step: a speed entry and a waypoint, or the end (path_ends_).
        stub(lbl::CODE_B6AAB7, StubReturn::kRtl, [this](RecompCpu* cpu) {
            // X must hold the slot when the path step is called, since the stub finds its words
            // through it; PathSpeedSetsTheAnimationRate checks this.
            const uint16_t x = cpu->x;
            // A pointer of 0 means that there is no path left. The stub then changes nothing, and
            // the caller has to see the end from the pointer alone.
            if (wram16(cpu, TypeParam1375 + x) == 0) return;
            if (path_ends_) {
                set_wram16(cpu, TypeParam1375 + x, 0);
                set_wram16(cpu, SpriteXSpeed + x, 0);
                set_wram16(cpu, SpriteYSpeed + x, 0);
                return;
            }
            // The speed entry is stored whole, but its bit 15 is no part of the speed: entry $8400
            // gives an X speed of $0400. The pointer moves on by 8, so it stays nonzero and the
            // chase goes on.
            set_wram16(cpu, TypeParam13E9 + x, path_speed_);
            set_wram16(cpu, TypeParam1375 + x, static_cast<uint16_t>(wram16(cpu, TypeParam1375 + x) + 8));
            set_wram16(cpu, SpriteXSpeed + x, path_speed_ & 0x7FFF);
            cpu->db = 0xB6;
        });
        wram_word(SpriteType + kSlot, 0x57);
    }
    // The two trigger lines: thresholds and modes; the hero's x and y.
    void lines(uint16_t t1, uint16_t m1, uint16_t t2, uint16_t m2, uint16_t hero_x, uint16_t hero_y) {
        // This word serves twice: it is the first threshold while the octopus waits and takes the
        // path's speed entry once it chases. Hence it must be 0 after the trigger fires, or the
        // old threshold would pass for a speed entry.
        wram_word(TypeParam13E9 + kSlot, t1);
        wram_word(TypeParam145D + kSlot, m1);
        wram_word(TypeParam1491 + kSlot, t2);
        wram_word(TypeParam14C5 + kSlot, m2);
        wram_word(SpriteXPos + kHero, hero_x);
        wram_word(SpriteYPos + kHero, hero_y);
    }
    // The trigger test is entered with the slot already in X and without the long call of
    // main_entry, as a routine used inside the octopus's own code.
    static Entry trigger_entry() {
        Entry e;
        e.x = kSlot;
        e.db = 0x80;
        e.dead_stack = true;
        return e;
    }
    static Entry octopus_entry() {
        Entry e = main_entry(0x57);
        e.dead_stack = true;
        return e;
    }
    // The path stub reads these two through `this` at the time of the call, so a test can set them
    // after SetUp and change them between runs.
    uint16_t path_speed_ = 0;
    bool path_ends_ = false;
};

TEST_F(OctopusTest, TriggerLines) {
    // In a mode word, bit 15 chooses the hero's y over x and bit 0 chooses "below" over "at or
    // above"; the bits between are ignored. Thresholds compare unsigned. A second threshold of 0
    // means no second line, otherwise both must hold: with $0200 and mode $8000, y = $0100 blocks
    // the trigger and y = $0200 lets it through.
    const struct {
        const char* what;
        uint16_t t1, m1, t2, m2, hero_x, hero_y;
        bool fires;
    } cases[] = {
        {"x at the threshold, at-or-above sense", 0x0300, 0x0000, 0, 0, 0x0300, 0x0000, true},
        {"x at the threshold, below sense", 0x0300, 0x0001, 0, 0, 0x0300, 0x0000, false},
        {"x below the threshold", 0x0300, 0x0000, 0, 0, 0x02FF, 0x0000, false},
        {"x below the threshold, below sense", 0x0300, 0x0001, 0, 0, 0x02FF, 0x0000, true},
        {"unsigned compare", 0x0300, 0x0000, 0, 0, 0x8000, 0x0000, true},
        {"no second line, whatever its mode", 0x0300, 0x0000, 0, 0x8001, 0x0400, 0x0000, true},
        {"second line not crossed", 0x0300, 0x0000, 0x0200, 0x8000, 0x0400, 0x0100, false},
        {"both lines crossed", 0x0300, 0x0000, 0x0200, 0x8000, 0x0400, 0x0200, true},
        {"second line crossed, first not", 0x0300, 0x0000, 0x0200, 0x8000, 0x0200, 0x0200, false},
        {"second line on x, y below it", 0x0300, 0x0000, 0x0350, 0x0000, 0x0400, 0x0100, true},
        {"mode $8001: y below the threshold", 0x0100, 0x8001, 0, 0, 0x0FFF, 0x00FF, true},
        {"mode $8001: y at the threshold", 0x0100, 0x8001, 0, 0, 0x0000, 0x0100, false},
        {"unused mode bits", 0x0300, 0x7FFE, 0, 0, 0x0300, 0x0000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines(c.t1, c.m1, c.t2, c.m2, c.hero_x, c.hero_y);
        Outcome o = run_differential(lbl::CODE_B6AA85, trigger_entry());
        // The answer comes back in the carry; X must still be the slot, and Y is left at the
        // hero's offset.
        EXPECT_EQ(o.cpu.flag_c != 0, c.fires);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, kHero);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // With both lines set and crossed, the walk goes through the compares of the second line too,
    // which a failed first line would cut short. A single yield point would make the walk prove
    // little, hence the assertion.
    lines(0x0300, 0x0000, 0x0200, 0x8000, 0x0400, 0x0200);
    ASSERT_GT(yield_points(lbl::CODE_B6AA85, trigger_entry()).size(), 1u); // every block is a stop
    expect_every_yield_resumes(lbl::CODE_B6AA85, trigger_entry());
}

TEST_F(OctopusTest, WaitsUntilTheTriggerFires) {
    slot(0);
    // The hero stands at $0200, left of the threshold $0300. The second run moves him onto it,
    // which is enough to fire, so the two call lists differ by the Anim_Start alone.
    lines(0x0300, 0x0000, 0, 0, 0x0200, 0x0000);
    Outcome w = run_translated(lbl::CODE_B6AA1E, octopus_entry());
    EXPECT_EQ(call_names(w), (Names{"CODE_BFC6EE", "Anim_Advance", "Player_GetIndexOffset_Far", "CODE_BDF4EE"}));
    EXPECT_EQ(word(w, SpriteState + kSlot), 0);
    EXPECT_EQ(word(w, TypeParam13E9 + kSlot), 0x0300);
    lines(0x0300, 0x0000, 0, 0, 0x0300, 0x0000);
    Outcome f = run_translated(lbl::CODE_B6AA1E, octopus_entry());
    EXPECT_EQ(call_names(f), (Names{"CODE_BFC6EE", "Anim_Advance", "Player_GetIndexOffset_Far", "Anim_Start",
                                    "CODE_BDF4EE"}));
    ASSERT_GE(f.calls.size(), 4u);
    EXPECT_EQ(f.calls[3].a, 0x0177);
    EXPECT_EQ(word(f, SpriteState + kSlot), 1);
    EXPECT_EQ(word(f, TypeParam13E9 + kSlot), 0);
    EXPECT_EQ(f.cpu.s, 0x01FF);
}

TEST_F(OctopusTest, PathSpeedSetsTheAnimationRate) {
    // The rate is half the speed without bit 15, but at least $0100: $0180 gives $00C0 and is
    // raised to $0100, $0300 gives $0180, $8400 counts as $0400 and gives $0200, and $FFFF gives
    // $3FFF.
    const struct {
        uint16_t speed, rate;
    } cases[] = {{0x0180, 0x0100}, {0x0300, 0x0180}, {0x8400, 0x0200}, {0x0000, 0x0100}, {0xFFFF, 0x3FFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        slot(1);
        // Starting at 0 shows that the rate comes from the entry the path step writes in this same
        // frame: a stale 0 would give $0100 in every case.
        wram_word(TypeParam13E9 + kSlot, 0);
        // Nonzero, so that the stub takes a step and does not return at once.
        wram_word(TypeParam1375 + kSlot, 0xE800);
        path_speed_ = c.speed;
        Outcome o = run_translated(lbl::CODE_B6AA1E, octopus_entry());
        // The velocities move it first, then the tick and the path step.
        EXPECT_EQ(call_names(o), (Names{"CODE_BFC6EE", "Sprite_ApplyVelocity_Map", "Anim_Advance", "CODE_B6AAB7"}));
        ASSERT_GE(o.calls.size(), 4u);
        EXPECT_EQ(o.calls[3].x, kSlot);
        EXPECT_EQ(word(o, AnimRate + kSlot), c.rate);
        EXPECT_EQ(word(o, SpriteState + kSlot), 1);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(OctopusTest, PathEndStopsIt) {
    for (uint16_t pointer : {uint16_t{0xE800}, uint16_t{0x0000}}) {
        SCOPED_TRACE(pointer); // 0: the path had ended before the chase began
        slot(1);
        // As a speed entry, $0300 would make the rate $0180, so the $0100 expected below can only
        // have come from Anim_Start, which must therefore run after the rate is written.
        wram_word(TypeParam13E9 + kSlot, 0x0300);
        wram_word(TypeParam1375 + kSlot, pointer);
        wram_word(SpriteXSpeed + kSlot, 0x0200);
        // Matters for the pointer $E800, which the stub then sets to 0. With the pointer already 0
        // it returns before looking at this flag, and the octopus has to stop all the same.
        path_ends_ = true;
        Outcome o = run_translated(lbl::CODE_B6AA1E, octopus_entry());
        EXPECT_EQ(call_names(o), (Names{"CODE_BFC6EE", "Sprite_ApplyVelocity_Map", "Anim_Advance", "CODE_B6AAB7",
                                        "Anim_Start"}));
        ASSERT_GE(o.calls.size(), 5u);
        EXPECT_EQ(o.calls[4].a, 0x0179);
        EXPECT_EQ(word(o, SpriteState + kSlot), 2);
        EXPECT_EQ(word(o, AnimRate + kSlot), 0x0100); // the start's rate over the written one
        // In the frame after the end neither the velocity step nor the path step is called any
        // more: the octopus stays where it stopped and only animates.
        Outcome rest = run_translated(lbl::CODE_B6AA1E, next_frame(o, 0x57));
        EXPECT_EQ(call_names(rest), (Names{"CODE_BFC6EE", "Anim_Advance", "CODE_BDF4EE"}));
        EXPECT_EQ(rest.cpu.s, 0x01FF);
    }
}

TEST_F(OctopusTest, StateOutsideTheTableAndYields) {
    // The hero stands on the line, so the walk of state 0 takes the firing branch; the path
    // pointer set next gives state 1 a path to step along.
    lines(0x0300, 0x0000, 0, 0, 0x0300, 0x0000);
    wram_word(TypeParam1375 + kSlot, 0xE800);
    for (uint16_t s : {0, 1, 2}) {
        SCOPED_TRACE(s);
        slot(s);
        const auto points = yield_points(lbl::CODE_B6AA1E, octopus_entry());
        ASSERT_GT(points.size(), 1u); // the states stop at their blocks too
        EXPECT_EQ(points[0].block, 0xB6AA1Eu);
        expect_every_yield_resumes(lbl::CODE_B6AA1E, octopus_entry());
    }
    // State 3 reads the word after the table, the first bytes of CODE_B6AA34: placed over them
    // only now, after the walks that run that routine's listed bytes.
    rom_word(0xB6AA34, 0xFD00);
    rom(0xB6FD00, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL, in ROM no listing holds
    // State 3 looks up $B6:AA2E + 2 x 3 = $B6:AA34, the word just replaced.
    slot(3);
    Outcome o = run_translated(lbl::CODE_B6AA1E, octopus_entry());
    EXPECT_EQ(o.cpu.a, 0x1234);
    // CODE_BFC6EE is called before the jump through the table, so it is the one call left when the
    // state leads out of the octopus's own routines.
    EXPECT_EQ(call_names(o), Names{"CODE_BFC6EE"});
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// ---- Fish picture ---------------------------------------------------------------

TEST_F(SeaCreatureTest, FishPictureMovesAnimatesAndIsReleased) {
    // The picture hands this word in A to Player_CallStateRoutine_Far, as the swimming shark does.
    // Its call list holds no hit test, so events play no part here.
    wram_word(SpriteSubStateWord + kSlot, 0x0009);
    Entry e = main_entry(0x3F);
    e.dead_stack = true;
    Outcome o = run_translated(lbl::CODE_B6A929, e);
    EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF445"}));
    ASSERT_GE(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0x0009);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    const auto points = yield_points(lbl::CODE_B6A929, e);
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, 0xB6A929u);
    expect_every_yield_resumes(lbl::CODE_B6A929, e);
}

} // namespace
