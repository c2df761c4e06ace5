// The completion wait and the respawn lanes of the minigame controller, and its colour-ramp
// sub-controller: the lanes' child test, countdowns, retries and shared slots, the respawn
// effect, the ramp's gate, delay, COLDATA values, hide and show around the sequencer's effect,
// ramp-down, finishing and hand-over states, and the whole sequence over frames.
#include "minigame_controller_fixture.h"
#include "wram/camera_zones.h"
#include "wram/hero.h"

namespace {

using namespace minigame_test;
using routine_test::IoWrite;

constexpr uint16_t kLaneType = 0x0024;
constexpr uint16_t kLinked = 0x1C;  // the sprite whose state ends the phase

// Spawns into the first free main slot among 2-28 with the given type; SpawnedSpriteSlot = 0
// and the carry set when none is free.
bool spawn_typed(RecompCpu* cpu, uint16_t type) {
    // Slots are word offsets, so the scan steps by 2. It leaves slot 0 out, which keeps 0 free to
    // mean no sprite, and it runs upwards, which is why the tests can name new children as 2, then
    // 4, then 6.
    for (uint16_t s = 2; s <= 28; s += 2) {
        if (w16(cpu, wram::SpriteType + s) != 0) continue;
        w16(cpu, wram::SpawnedSpriteSlot, s);
        w16(cpu, wram::SpriteType + s, type);
        cpu->flag_c = 0;
        return true;
    }
    w16(cpu, wram::SpawnedSpriteSlot, 0);
    cpu->flag_c = 1;
    return false;
}

// Each lane keeps three words in the controller's slot. Lane A has its link in ChildLink2, its
// countdown in MinigameParam and its script in ChildLink4. Lane B has ChildLink3, MinigameItemList
// and ChildLink5. ChildLink1 belongs to neither lane: it names the sprite whose state ends the
// phase.
class MinigameLanesTest : public MinigameTest {
protected:
    void SetUp() override {
        MinigameTest::SetUp();
        rom_listings({lbl::CODE_B6D023, lbl::CODE_B6D040, lbl::CODE_B6D0C9, lbl::CODE_B6D0D7});
        lane_stub(lbl::CODE_B6D24E, ChildLink2);
        lane_stub(lbl::CODE_B6D261, ChildLink3);
        // The spawn's result is ignored here, because the outcome is left in SpawnedSpriteSlot:
        // the new slot, or 0 on failure. The completion code links whatever stands there.
        stub(lbl::CODE_B6E7B6, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->a = 0;
            spawn_typed(cpu, 0x0090);
        });
        field(MinigameKind, 5);
        field(ChildLink1, kLinked);
        // 0x1C is the last slot the spawn stubs search, so it needs a type other than 0 or a new
        // child could land on the linked sprite.
        field(wram::SpriteType, 0x0051, kLinked);
        field(ChildLink4, 0xF4A0);  // lane A's script
        field(ChildLink5, 0xF4B0);  // lane B's script
    }
    // A lane spawn: a child of type $0024 linked both ways; carry set and nothing written on failure.
    void lane_stub(const KitLabel& l, uint16_t link) {
        // The link offset is captured by value because the stub runs long after this call has
        // returned. X gets the parent before the spawn is tried, so it holds the parent on both
        // paths. On failure the lane's link word keeps its old value.
        stub(l, StubReturn::kRts, [link](RecompCpu* cpu) {
            const uint16_t p = w16(cpu, wram::CurrentSpriteSlot);
            cpu->x = p;
            if (!spawn_typed(cpu, kLaneType)) {
                cpu->a = 0;
                return;
            }
            const uint16_t c = w16(cpu, wram::SpawnedSpriteSlot);
            w16(cpu, link + p, c);
            w16(cpu, ParentLink + c, p);
            cpu->y = c;
            cpu->a = p;
        });
    }
    // Sets lane A's link and its frames left. A link of 0 means no child, and a countdown of 0
    // with no child means that a new countdown has yet to be loaded.
    void lane_a(uint16_t link, uint16_t countdown) {
        field(ChildLink2, link);
        field(MinigameParam, countdown);
    }
    void lane_b(uint16_t link, uint16_t countdown) {
        field(ChildLink3, link);
        field(MinigameItemList, countdown);
    }
};

// States 3 and 5 on either side of 4 show that the check is for equality, not for a threshold.
// When the phase ends, MinigameState goes from 0 to 1, ChildLink1 changes from the watched sprite
// to the follow-up spawn in slot 2, and ChildLink2 is cleared. Otherwise all three keep their
// values.
TEST_F(MinigameLanesTest, CompletionWaitEndsOnState4Only) {
    for (uint16_t state : {3, 4, 5}) {
        SCOPED_TRACE(state);
        field(wram::SpriteState, state, kLinked);
        field(ChildLink2, 0x2222);
        Outcome o = diff(lbl::CODE_B6D023, state_entry(4));
        const bool ends = state == 4;
        EXPECT_EQ(call_names(o), ends ? Names{"CODE_B6E7B6"} : Names{});
        EXPECT_EQ(field(o, MinigameState), ends ? 1 : 0);
        EXPECT_EQ(field(o, ChildLink1), ends ? 2 : kLinked);
        EXPECT_EQ(field(o, ChildLink2), ends ? 0 : 0x2222);
        EXPECT_EQ(field(o, wram::SpriteState, kLinked), state);
    }
    // A link of 0 reads slot 0's state; a failed follow-up spawn links 0.
    field(ChildLink1, 0);
    field(wram::SpriteState, 4, 0);
    // With no slot free the spawn stub reports 0. The state still advances, so a failed follow-up
    // spawn is not tried again by this phase.
    free_only({});
    Outcome o = diff(lbl::CODE_B6D023, state_entry(4));
    EXPECT_EQ(field(o, MinigameState), 1);
    EXPECT_EQ(field(o, ChildLink1), 0);
}

// A lane with a living child does nothing. Without one, a countdown of 0 is first loaded from
// MinigameRespawnDelay and then counted down in the same frame, so delay 3 leaves 2 and delay 1
// respawns at once. Delay 0 is loaded as 0 and wraps to 0xFFFF without a respawn. A child counts
// as alive only while its slot still holds the lane type, so a reused slot is treated as empty.
TEST_F(MinigameLanesTest, LaneStepsByTheirChildAndCountdown) {
    struct Case {
        const char* name;
        uint16_t link_a, type_a, count_a, delay;
        bool full;
        uint16_t after_link_a, after_count_a;
        Names calls;
    };
    // A successful respawn makes three calls in this order: the child, the effect, the sound. If
    // the child's spawn fails, the list stops after the first call and the countdown is put back
    // to 1, which makes the next frame try again.
    const Names respawn = {"CODE_B6D24E", "CODE_B5802F", "Sound_QueueSFX_Far"};
    const Case cases[] = {
        {"child alive", 4, kLaneType, 7, 3, false, 4, 7, {}},
        {"no link, delay 1", 0, 0, 0, 1, false, 2, 0, respawn},
        {"another type in the slot", 4, 0x0033, 0, 1, false, 2, 0, respawn},
        {"countdown starts", 0, 0, 0, 3, false, 0, 2, {}},
        {"countdown runs", 0, 0, 5, 3, false, 0, 4, {}},
        {"countdown ends", 0, 0, 1, 3, false, 2, 0, respawn},
        {"delay 0 wraps", 0, 0, 0, 0, false, 0, 0xFFFF, {}},
        {"no free slot retries", 0, 0, 1, 3, true, 0, 1, {"CODE_B6D24E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Types set in one case stay in the fixture for the next, such as 0x0033 in slot 4, so the
        // slots are prepared again each time. The controller's own slot and kLinked are left out
        // of the clearing because they must stay taken.
        if (c.full) free_only({});
        else
            for (uint16_t s = 2; s <= 28; s += 2)
                if (s != kC && s != kLinked) field(wram::SpriteType, 0, s);
        // This has to follow the clearing above. The recorded child sits in slot 4 while slot 2 is
        // free, so a respawn changes the link from 4 to 2 and can be told from a link that was
        // left alone.
        if (c.link_a) field(wram::SpriteType, c.type_a, c.link_a);
        field(wram::SpriteType, 0x0051, kLinked);
        lane_a(c.link_a, c.count_a);
        // Lane B gets a living child and a countdown of 9, so it must stay idle. The calls seen
        // below then all come from lane A.
        lane_b(6, 9);
        field(wram::SpriteType, kLaneType, 6);  // lane B's child lives
        field(MinigameRespawnDelay, c.delay);
        Outcome o = diff(lbl::CODE_B6D040, state_entry(5));
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(field(o, ChildLink2), c.after_link_a);
        EXPECT_EQ(field(o, MinigameParam), c.after_count_a);
        EXPECT_EQ(field(o, MinigameItemList), 9);  // lane B untouched
        EXPECT_EQ(o.cpu.x, kC);
        if (!c.calls.empty()) {
            ASSERT_GE(o.calls.size(), 1u);
            // Y carries the lane's own script word, ChildLink4 for lane A, to the spawn.
            EXPECT_EQ(o.calls[0].y, 0xF4A0);
        }
        if (c.calls.size() == 3) {
            ASSERT_GE(o.calls.size(), 3u);
            EXPECT_EQ(o.calls[1].y, 0xFB59);
            EXPECT_EQ(o.calls[2].a, 0x0026);
            // The effect is spawned on behalf of the new child, so CurrentSpriteSlot must be put
            // back to the controller before the routine returns.
            EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kC);
        }
    }
}

// A link is judged by the type in its slot. If both lanes recorded slot 2, lane B would take lane
// A's new child for its own and stop counting. Clearing ChildLink3 prevents that, and lane B,
// which steps after lane A, goes from 5 to 4 in the same frame.
TEST_F(MinigameLanesTest, ANewChildInTheOtherLanesSlotClearsThatLink) {
    // Lane B's child at slot 2 has gone; lane A's new child lands there.
    lane_a(0, 1);
    lane_b(2, 5);
    field(MinigameRespawnDelay, 3);
    Outcome o = diff(lbl::CODE_B6D040, state_entry(5));
    EXPECT_EQ(field(o, ChildLink2), 2);
    EXPECT_EQ(field(o, ChildLink3), 0);
    EXPECT_EQ(field(o, MinigameItemList), 4);  // lane B counts on
    // And the other way round, lane B's new child in lane A's recorded slot.
    lane_a(2, 5);
    // This run starts again from the fixture's memory, where slot 2 is still free, and not from
    // the outcome above. Lane A's countdown of 5 does not end, so the calls listed are lane B's
    // alone.
    lane_b(0, 1);
    o = diff(lbl::CODE_B6D040, state_entry(5));
    EXPECT_EQ(field(o, ChildLink3), 2);
    EXPECT_EQ(field(o, ChildLink2), 0);
    EXPECT_EQ(call_names(o), (Names{"CODE_B6D261", "CODE_B5802F", "Sound_QueueSFX_Far"}));
}

// All three spawns fall in one frame and take slots in call order: lane A's child 2, lane B's
// child 4, the follow-up sprite 6. The completion step comes last and clears ChildLink2 but not
// ChildLink3, so lane B's link of 4 survives.
TEST_F(MinigameLanesTest, LanesRunBeforeTheCompletionCheck) {
    field(wram::SpriteState, 4, kLinked);
    lane_a(0, 1);
    lane_b(0, 1);
    field(MinigameRespawnDelay, 2);
    Outcome o = diff(lbl::CODE_B6D040, state_entry(5));
    EXPECT_EQ(call_names(o), (Names{"CODE_B6D24E", "CODE_B5802F", "Sound_QueueSFX_Far", "CODE_B6D261",
                                    "CODE_B5802F", "Sound_QueueSFX_Far", "CODE_B6E7B6"}));
    EXPECT_EQ(field(o, MinigameState), 1);
    EXPECT_EQ(field(o, ChildLink2), 0);  // lane A's new child loses its link at once
    EXPECT_EQ(field(o, ChildLink3), 4);
    EXPECT_EQ(field(o, ChildLink1), 6);
}

// With delay 3 the countdown reads 2 after the first frame, 1 after the second and 0 on the third,
// which is the frame that respawns. Lane B also has a countdown of 0, but its living child keeps
// it from loading one.
TEST_F(MinigameLanesTest, RespawnTimingOverFrames) {
    field(MinigameRespawnDelay, 3);
    lane_a(0, 0);
    lane_b(6, 0);
    field(wram::SpriteType, kLaneType, 6);
    Outcome o = diff(lbl::CODE_B6D040, state_entry(5));
    // Each pass first checks that the frame before made no calls and then runs the next one, so
    // after the loop o holds frame 3.
    for (int frame = 2; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(o.calls.empty());
        o = diff(lbl::CODE_B6D040, next_frame(o, 5));
    }
    EXPECT_EQ(call_names(o), (Names{"CODE_B6D24E", "CODE_B5802F", "Sound_QueueSFX_Far"}));
    Outcome after = diff(lbl::CODE_B6D040, next_frame(o, 5));  // the new child lives
    EXPECT_TRUE(after.calls.empty());
    EXPECT_EQ(field(after, MinigameParam), 0);
}

// The effect routine finds the new child in SpawnedSpriteSlot, here 0x08, and works as that sprite
// for its spawn. The spawn then overwrites the word with the effect's slot, 30 here, so a caller
// that still needs the child's slot must take it beforehand.
TEST_F(MinigameLanesTest, RespawnEffectRunsAsTheNewChild) {
    wram_word(wram::SpawnedSpriteSlot, 0x08);
    free_only({});  // the effect's own slots (30-50) are free
    Entry e = jsr_entry();
    // The list gathers references from the calls, so it is emptied here to make entry 0 belong to
    // this run.
    object_refs_.clear();
    Outcome o = diff(lbl::CODE_B6D0D7, e);
    EXPECT_EQ(call_names(o), (Names{"CODE_B5802F", "Sound_QueueSFX_Far"}));
    ASSERT_EQ(object_refs_.size(), 2u);
    EXPECT_EQ(object_refs_[0], 0x08);
    EXPECT_EQ(o.cpu.x, kC);
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kC);
    EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 30);
    // No slot for the effect: the sound still goes out.
    for (uint16_t s = 30; s <= 50; s += 2) field(wram::SpriteType, 0x0050, s);
    o = diff(lbl::CODE_B6D0D7, e);
    EXPECT_EQ(call_names(o), (Names{"CODE_B5802F", "Sound_QueueSFX_Far"}));
    EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 0);
}

// Stops the routines at each block and checks that they can be resumed from there. A countdown of
// 1 with no child sends the lane routine through its respawn path, so the stops include that code.
TEST_F(MinigameLanesTest, RoutinesResumeFromEveryBlock) {
    Entry e;
    e.jsl = true;
    e.dead_stack = true;
    e.y = kC;
    lane_a(0, 1);
    field(MinigameRespawnDelay, 1);
    for (const KitLabel* l : {&lbl::CODE_B6D040, &lbl::CODE_B6D023}) {
        SCOPED_TRACE(l->name);
        const auto points = yield_points(*l, e);
        // Without this check, a routine that reported no inner stops would pass the resume test
        // with nothing tested.
        ASSERT_GT(points.size(), 1u); // every block is a stop
        EXPECT_EQ(points[0].block, l->addr);
        expect_every_yield_resumes(*l, e);
    }
}

// ---- The colour ramp ---------------------------------------------------------------------

constexpr uint16_t kPlayed = 0x4000;
// Has the same value as kPlayed but belongs to another word. It is toggled in SpriteYPos by
// exclusive or: 0x0120 becomes 0x4120, and a second toggle gives 0x0120 back. Hide and show must
// therefore come in pairs.
constexpr uint16_t kHide = 0x4000;
// The SNES fixed colour register. The top three bits of a write choose the colour channels and the
// low five give the intensity, so 0xE0 sets all three channels to 0 and 0xE7 sets them to 7.
constexpr uint16_t kColdata = 0x2132;
// The values are indexes into the word table that SetUp writes at 0xB6D0FD, so they must keep the
// table's order. That is not the order of play: a sequence runs 1, 2, 3, 4 and then 0. The
// hand-over state is not on that path and is tested by setting it directly.
enum RampState : uint16_t { kFinish, kGate, kRampUp, kWait, kRampDown, kHandOver };

// The ramp keeps its progress in words named for the camera: the state in CameraZoneOffset and the
// brightness counter in CameraOffsetX. Its start delay is in ChildLink3, the word lane B uses for
// its link in the lanes' phase.
class MinigameRampTest : public MinigameTest {
protected:
    void SetUp() override {
        MinigameTest::SetUp();
        rom_listings({lbl::CODE_B6D0F0, lbl::CODE_B6D109, lbl::CODE_B6D118, lbl::CODE_B6D119, lbl::CODE_B6D131,
                      lbl::CODE_B6D17F, lbl::CODE_B6D1A9, lbl::CODE_B6D1C5, lbl::CODE_B6D1E0});
        const uint16_t states[6] = {0xD109, 0xD119, 0xD131, 0xD17F, 0xD1A9, 0xD1C5};
        // Each table word is an address within bank B6, two bytes per state. State 3, for example,
        // reads 0xB6D103 and finds 0xD17F.
        for (int i = 0; i < 6; ++i) rom_word(0xB6D0FD + 2 * i, states[i]);
        stub(lbl::CODE_BDF1F0, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x0400; });
        stub(lbl::CODE_B6E7B6, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->a = 0;
            spawn_typed(cpu, 0x0090);
        });
        field(MinigameKind, 6);
        field(MinigameRunFlag, 1);
        field(ChildLink1, kLinked);
        field(wram::SpriteType, 0x0070, kLinked);
        // These three Y positions differ so that the hide and show checks can tell the linked
        // sprite, slot 2 and slot 4 apart.
        field(wram::SpriteYPos, 0x0120, kLinked);
        wram_word(wram::SpriteYPos + 2, 0x0130);
        wram_word(wram::SpriteYPos + 4, 0x0140);
    }
    void state(uint16_t s) { wram_word(wram::CameraZoneOffset, s); }
    void counter(uint16_t v) { wram_word(wram::CameraOffsetX, v); }
    // Comparing with this list demands exactly one register write, not just a matching one among
    // several.
    static std::vector<IoWrite> coldata(uint8_t v) { return {{kColdata, v}}; }
};

// State and counter are set as for a ramp in progress, so their unchanged values show that the
// clear run flag stops the routine before it dispatches.
TEST_F(MinigameRampTest, IdleWhileTheRunFlagIsClear) {
    field(MinigameRunFlag, 0);
    state(kRampUp);
    counter(100);
    Outcome o = diff(lbl::CODE_B6D0F0, state_entry(6));
    EXPECT_TRUE(o.io.empty());
    EXPECT_EQ(word(o, wram::CameraZoneOffset), kRampUp);
    EXPECT_EQ(word(o, wram::CameraOffsetX), 100);
    // Any other table word runs in the interpreter.
    rom(0xB6FE00, {0xA9, 0x21, 0x43, 0x6B});  // LDA #$4321; RTL
    // The ramp-up entry is pointed at the small routine above. Getting 0x4321 back in A shows that
    // the target is read from the ROM table at run time and is not fixed by the state number.
    rom_word(0xB6D0FD + 2 * kRampUp, 0xFE00);
    field(MinigameRunFlag, 1);
    o = run_translated(lbl::CODE_B6D0F0, state_entry(6));
    EXPECT_EQ(o.cpu.a, 0x4321);
}

// Bit 0x0040 is set in both runs to show that the gate tests the played bit alone. A played
// sequence goes straight to the finish state and leaves ChildLink3 as it was. Otherwise the delay
// of 120 is loaded and the ramp-up state follows.
TEST_F(MinigameRampTest, GateSkipsAPlayedSequence) {
    for (bool played : {false, true}) {
        SCOPED_TRACE(played);
        wram_word(wram::GameStateFlags, played ? kPlayed | 0x0040 : 0x0040);
        state(kGate);
        field(ChildLink3, 0x5555);
        Outcome o = diff(lbl::CODE_B6D0F0, state_entry(6));
        EXPECT_EQ(word(o, wram::CameraZoneOffset), played ? kFinish : kRampUp);
        EXPECT_EQ(field(o, ChildLink3), played ? 0x5555 : 120);
    }
}

// The expected values fit counter / 16 - 3, rounded down and never below 0: 64 gives 1, 159 gives
// 6 and 160 gives 7. Carry on entry is added to the counter, so 63 with carry set acts as 64 and
// gives 0xE1. Callers need carry clear to get the plain value.
TEST_F(MinigameRampTest, FixedColourFromTheCounter) {
    struct Case {
        uint16_t counter;
        bool carry;
        uint8_t coldata;
    };
    const Case cases[] = {
        {0, false, 0xE0}, {1, false, 0xE0}, {63, false, 0xE0}, {64, false, 0xE1},
        {175, false, 0xE7}, {160, false, 0xE7}, {159, false, 0xE6}, {63, true, 0xE1},
    };
    for (const Case& c : cases) {
        // The 1000 keeps the two cases with counter 63 apart in a failure message.
        SCOPED_TRACE(c.counter + (c.carry ? 1000 : 0));
        counter(c.counter);
        Entry e = jsr_entry();
        e.flags = c.carry ? 0x01 : 0x00;
        Outcome o = diff(lbl::CODE_B6D1E0, e);
        EXPECT_EQ(o.io, coldata(c.coldata));
        // The register takes a byte, but the routine must return with the accumulator 16 bits
        // wide, since the M flag decides how the caller's next instructions are read.
        EXPECT_EQ(o.cpu.flag_m, 0);
    }
}

// The counter is raised before it is compared with 176: 175 becomes 176 and ends the ramp, while
// 0xFFFF becomes 0 and carries on. The comparison is for at or above the top, so 0x1235 ends it
// too. The delay is signed, which makes 0xFFF0 count as run out.
TEST_F(MinigameRampTest, RampUpEdges) {
    struct Case {
        uint16_t delay, counter;
        uint16_t after_state, after_counter;
        bool written;
    };
    const Case cases[] = {
        {5, 0, kRampUp, 0, false},          // still counting the delay
        {0, 0, kRampUp, 1, true},           // the first ramp frame
        {0, 175, kWait, 176, false},        // the top: no COLDATA this frame
        {0xFFF0, 0x1234, kWait, 0x1235, false},  // a negative delay and a counter far above the top
        {0, 0xFFFF, kRampUp, 0, true},      // wraps to 0 and ramps from there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        state(kRampUp);
        field(ChildLink3, c.delay);
        counter(c.counter);
        field(MinigamePhase, 0);
        Outcome o = diff(lbl::CODE_B6D0F0, state_entry(6));
        EXPECT_EQ(word(o, wram::CameraZoneOffset), c.after_state);
        EXPECT_EQ(word(o, wram::CameraOffsetX), c.after_counter);
        EXPECT_EQ(o.io.size(), c.written ? 1u : 0u);
        // MinigamePhase stays 0 while the delay counts and becomes 1 on each frame that gets past
        // it.
        EXPECT_EQ(field(o, MinigamePhase), c.delay == 5 ? 0 : 1);
        const bool top = c.after_state == kWait;
        // The emulated work RAM is one flat array from $7E:0000, so bank $7F starts at 0x10000 and
        // $7F:36B5 is index 0x136B5.
        EXPECT_EQ(o.wram[0x136B5], top ? 1 : 0);  // $7F:36B5: the sequencer's effect requested
        EXPECT_EQ(call_names(o), top ? Names{"CODE_BDF1F0"} : Names{});
        if (top) {
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 0x9034);
            EXPECT_EQ(field(o, wram::SpriteYPos, kLinked), 0x0120 ^ kHide);
            EXPECT_EQ(word(o, wram::SpriteYPos + 2), 0x0130 ^ kHide);
            EXPECT_EQ(word(o, wram::SpriteYPos + 4), 0x0140 ^ kHide);
        }
    }
}

// The counter falls by 2 a frame, twice the speed of the way up. From 2 it reaches 0 and still
// writes a colour. From 1 or 0 it would go below zero, so it is set to 0, the played bit is added
// beside the existing 0x0040, and the state becomes finish with no write.
TEST_F(MinigameRampTest, RampDownEndsBelowZero) {
    struct Case {
        uint16_t counter, after;
        bool ends;
    };
    const Case cases[] = {{176, 174, false}, {3, 1, false}, {2, 0, false}, {1, 0, true}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        state(kRampDown);
        counter(c.counter);
        wram_word(wram::GameStateFlags, 0x0040);
        Outcome o = diff(lbl::CODE_B6D0F0, state_entry(6));
        EXPECT_EQ(word(o, wram::CameraOffsetX), c.after);
        EXPECT_EQ(word(o, wram::CameraZoneOffset), c.ends ? kFinish : kRampDown);
        EXPECT_EQ(word(o, wram::GameStateFlags), c.ends ? 0x4040 : 0x0040);
        EXPECT_EQ(o.io.size(), c.ends ? 0u : 1u);
    }
}

// Finishing clears the run flag and leaves the state at 0, so the next frame is idle. Hand-over
// instead sets the linked sprite's state to 4, the value the completion wait looks for, and starts
// the follow-up spawn itself. It leaves the run flag set.
TEST_F(MinigameRampTest, FinishingAndHandOverStates) {
    state(kFinish);
    Outcome o = diff(lbl::CODE_B6D0F0, state_entry(6));
    EXPECT_EQ(field(o, MinigameRunFlag), 0);
    EXPECT_EQ(field(o, MinigameKind, kLinked), 2);
    EXPECT_EQ(word(o, wram::CameraZoneOffset), kFinish);
    state(kHandOver);
    field(ChildLink2, 0x2222);
    o = diff(lbl::CODE_B6D0F0, state_entry(6));
    EXPECT_EQ(field(o, wram::SpriteState, kLinked), 4);
    EXPECT_EQ(field(o, MinigameState), 1);
    EXPECT_EQ(field(o, ChildLink1), 2);
    EXPECT_EQ(field(o, ChildLink2), 0);
    EXPECT_EQ(field(o, MinigameRunFlag), 1);
    EXPECT_EQ(word(o, wram::CameraZoneOffset), kHandOver);
    // With no free slot the link becomes 0 and the top state still advances.
    free_only({});
    o = diff(lbl::CODE_B6D0F0, state_entry(6));
    EXPECT_EQ(field(o, ChildLink1), 0);
    EXPECT_EQ(field(o, MinigameState), 1);
}

// The outcome of each frame is fed into the next, so states, counter and delay are checked as a
// chain. The first frame passes the gate and loads the delay.
TEST_F(MinigameRampTest, TheWholeSequenceOverFrames) {
    state(kGate);
    counter(0);
    wram_word(wram::GameStateFlags, 0);
    Outcome o = diff(lbl::CODE_B6D0F0, state_entry(6));
    EXPECT_EQ(field(o, ChildLink3), 120);
    auto frame = [&](const Outcome& prev) { return diff(lbl::CODE_B6D0F0, next_frame(prev, 6)); };
    int delay_frames = 0, up_writes = 0, wait_frames = 0, down_writes = 0;
    uint8_t first = 0, last = 0;
    for (; word(o, wram::CameraZoneOffset) == kRampUp || word(o, wram::CameraZoneOffset) == kGate;) {
        o = frame(o);
        // A delay frame shows no write and a counter of 0. The frame that reaches the top also
        // writes nothing, but its counter is 176, so it is not counted here.
        if (o.io.empty() && word(o, wram::CameraOffsetX) == 0) ++delay_frames;
        if (!o.io.empty()) {
            if (up_writes++ == 0) first = o.io[0].value;
            last = o.io[0].value;
        }
        ASSERT_LT(delay_frames + up_writes, 400);
    }
    EXPECT_EQ(delay_frames, 120);
    // Counters 1 to 175 each give one write. The step to 176 changes state instead.
    EXPECT_EQ(up_writes, 175);
    EXPECT_EQ(first, 0xE0);
    EXPECT_EQ(last, 0xE7);
    EXPECT_EQ(field(o, wram::SpriteYPos, kLinked), 0x0120 ^ kHide);
    // The test stands in for the sequencer: it runs the effect, then ends it.
    for (int i = 0; i < 3; ++i) {
        // Set in the outcome because the next frame starts from that memory. Any other place would
        // be lost.
        o.wram[0x136B5] = 2;  // $7F:36B5 = 2, running
        o = frame(o);
        ++wait_frames;
        EXPECT_EQ(word(o, wram::CameraZoneOffset), kWait);
    }
    o.wram[0x136B5] = 0;
    // Once the effect's byte is 0, this one frame shows the three sprites again and moves to
    // ramp-down. The counter is still 176.
    o = frame(o);
    EXPECT_EQ(wait_frames, 3);
    EXPECT_EQ(word(o, wram::CameraZoneOffset), kRampDown);
    EXPECT_EQ(field(o, wram::SpriteYPos, kLinked), 0x0120);
    EXPECT_EQ(word(o, wram::SpriteYPos + 2), 0x0130);
    EXPECT_EQ(word(o, wram::SpriteYPos + 4), 0x0140);
    for (; word(o, wram::CameraZoneOffset) == kRampDown;) {
        o = frame(o);
        if (!o.io.empty()) {
            ++down_writes;
            last = o.io[0].value;
        }
        ASSERT_LT(down_writes, 200);
    }
    // From 176 in steps of 2 the written counters are 174 down to 0, which makes 88. The frame
    // after that sets the played bit and writes no colour.
    EXPECT_EQ(down_writes, 88);
    EXPECT_EQ(last, 0xE0);
    EXPECT_EQ(word(o, wram::GameStateFlags), kPlayed);
    EXPECT_EQ(word(o, wram::CameraOffsetX), 0);
    EXPECT_EQ(word(o, wram::CameraZoneOffset), kFinish);
    o = frame(o);
    EXPECT_EQ(field(o, MinigameRunFlag), 0);
    EXPECT_EQ(field(o, MinigameKind, kLinked), 2);
    o = frame(o);  // idle from now on
    EXPECT_TRUE(o.io.empty());
    EXPECT_TRUE(o.calls.empty());
}

// 0xD131 is the table's ramp-up entry, so the same handler is tested both through the dispatcher
// and when entered directly.
TEST_F(MinigameRampTest, RoutinesResumeFromEveryBlock) {
    Entry e;
    e.jsl = true;
    e.dead_stack = true;
    e.y = kC;
    state(kRampUp);
    counter(10);
    for (const KitLabel* l : {&lbl::CODE_B6D0F0, &lbl::CODE_B6D131}) {
        SCOPED_TRACE(l->name);
        const auto points = yield_points(*l, e);
        ASSERT_GT(points.size(), 1u); // every block is a stop
        EXPECT_EQ(points[0].block, l->addr);
        expect_every_yield_resumes(*l, e);
    }
}

} // namespace
