// Input mapping as decision tables: binding codes, thresholds, controller
// hand-out, assists and the input latch.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/host_session.h"
#include "input/controls_config.h"
#include "input/input.h"
#include "input/input_latch.h"

namespace {

struct KeyboardState {
    uint8_t keys[SDL_NUM_SCANCODES] = {};
    KeyboardState& press(int scancode) {
        keys[scancode] = 1;
        return *this;
    }
};

ControllerSample sample_with(uint32_t buttons) {
    ControllerSample s{};
    s.buttons = buttons;
    return s;
}

// The bindings a fresh settings file gives.
void default_controls(ControlsConfig* c) {
    std::memset(c, 0, sizeof *c);
    c->source[0] = 3;
    c->deadzone[0] = c->deadzone[1] = 25;
    const int32_t keys[12] = {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT,
                              SDL_SCANCODE_RIGHT, SDL_SCANCODE_S, SDL_SCANCODE_Z,
                              SDL_SCANCODE_A, SDL_SCANCODE_X, SDL_SCANCODE_Q,
                              SDL_SCANCODE_W, SDL_SCANCODE_RETURN, SDL_SCANCODE_RSHIFT};
    const int32_t pads[12] = {12, 13, 14, 15, 2, 1, 4, 3, 10, 11, 7, 5};
    for (int i = 0; i < 12; ++i) {
        c->keys[i] = keys[i];
        c->pads[i] = c->pads[12 + i] = pads[i];
    }
    c->assist_keys[0] = SDL_SCANCODE_BACKSPACE;
    c->assist_keys[1] = SDL_SCANCODE_TAB;
    c->assist_pads[0] = kBindLeftTrigger;
    c->assist_pads[1] = kBindRightTrigger;
}

int g_opened = 0;
int g_opened_page = -1;
}  // namespace
extern int g_input_fake_menu_open;   // input_fakes.cpp: what menu_holds_keyboard reports
namespace {
void record_settings_open(int page) {
    ++g_opened;
    g_opened_page = page;
}

class InputMapping : public ::testing::Test {
  protected:
    void SetUp() override {
        host_session_reset();
        default_controls(&g_controls);
        g_opened = 0;
        g_opened_page = -1;
        input_set_settings_opener(record_settings_open);
        g_input_fake_menu_open = 0;
    }
    void TearDown() override {
        input_set_settings_opener(nullptr);
        g_input_fake_menu_open = 0;
    }
};

TEST(InputMappingTable, KeyboardSlotsSetTheirPadBits) {
    const uint32_t expected[12] = {0x010, 0x020, 0x040, 0x080, 0x100, 0x001,
                                   0x200, 0x002, 0x400, 0x800, 0x008, 0x004};
    int32_t keys[12];
    for (int i = 0; i < 12; ++i) keys[i] = 10 + i;
    for (int i = 0; i < 12; ++i) {
        KeyboardState kb;
        kb.press(10 + i);
        EXPECT_EQ(keyboard_pad_mask(keys, key_down_in, kb.keys), expected[i]) << "slot " << i;
    }
    // Unbound (0), negative and out-of-range scancodes press nothing.
    KeyboardState all;
    std::memset(all.keys, 1, sizeof all.keys);
    const int32_t unbound[12] = {0, -1, 512, 100000, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(keyboard_pad_mask(unbound, key_down_in, all.keys), 0u);
    EXPECT_EQ(key_down_in(all.keys, 0), 0);
    EXPECT_EQ(key_down_in(all.keys, 511), 1);
    EXPECT_EQ(key_down_in(all.keys, 512), 0);
}

TEST(InputMappingTable, ButtonCodesMatchTheirBitsOnly) {
    const uint32_t bits[15] = {kCtlA, kCtlB, kCtlX, kCtlY, kCtlBack, kCtlGuide, kCtlStart,
                               kCtlLeftStick, kCtlRightStick, kCtlLeftShoulder,
                               kCtlRightShoulder, kCtlDpadUp, kCtlDpadDown, kCtlDpadLeft,
                               kCtlDpadRight};
    const uint32_t literal[15] = {0x1000, 0x2000, 0x4000, 0x8000, 0x20, 0x10000, 0x10, 0x20000,
                                  0x40000, 0x100, 0x200, 0x1, 0x2, 0x4, 0x8};
    for (int code = 1; code <= 15; ++code) {
        EXPECT_EQ(bits[code - 1], literal[code - 1]);
        EXPECT_EQ(controller_button_bit(code), bits[code - 1]);
        const ControllerSample held = sample_with(bits[code - 1]);
        const ControllerSample others = sample_with(~bits[code - 1]);
        EXPECT_TRUE(controller_binding_active(&held, code, 8192, 30)) << code;
        EXPECT_FALSE(controller_binding_active(&others, code, 8192, 30)) << code;
    }
    // Codes without an input never act, whatever is held.
    ControllerSample everything = sample_with(0xFFFFFFFFu);
    everything.left_x = everything.right_x = 32767;
    everything.left_y = everything.right_y = -32768;
    everything.left_trigger = everything.right_trigger = 254;
    for (int code : {-1, 0, 16, 50, 99, 112, 1000})
        EXPECT_FALSE(controller_binding_active(&everything, code, 8192, 30)) << code;
}

TEST(InputMappingTable, StickAndTriggerCodes) {
    struct Row {
        int16_t lx, ly, rx, ry;
        uint8_t lt, rt;
        int code;
        bool active;
    };
    // Threshold t = 8192 (stick), u = 30 (trigger). Sample y is up-positive.
    const Row rows[] = {
        // d-pad codes also follow the left stick beyond the threshold
        {0, 8193, 0, 0, 0, 0, 12, true},    {0, 8192, 0, 0, 0, 0, 12, false},
        {0, -8193, 0, 0, 0, 0, 13, true},   {0, -8192, 0, 0, 0, 0, 13, false},
        {-8193, 0, 0, 0, 0, 0, 14, true},   {-8192, 0, 0, 0, 0, 0, 14, false},
        {8193, 0, 0, 0, 0, 0, 15, true},    {8192, 0, 0, 0, 0, 0, 15, false},
        {0, 8193, 0, 0, 0, 0, 13, false},   {8193, 0, 0, 0, 0, 0, 1, false},
        // the right stick never moves the d-pad
        {0, 0, 32767, 32767, 0, 0, 12, false},
        // axes: 100 + 2 * axis + side, SDL orientation (y down-positive)
        {-8193, 0, 0, 0, 0, 0, 100, true},  {8193, 0, 0, 0, 0, 0, 100, false},
        {8193, 0, 0, 0, 0, 0, 101, true},   {8192, 0, 0, 0, 0, 0, 101, false},
        {0, 8193, 0, 0, 0, 0, 102, true},   {0, -8193, 0, 0, 0, 0, 102, false},
        {0, -8193, 0, 0, 0, 0, 103, true},  {0, -32768 + 1, 0, 0, 0, 0, 103, true},
        {0, 0, -8193, 0, 0, 0, 104, true},  {0, 0, 8193, 0, 0, 0, 105, true},
        {0, 0, 0, 8193, 0, 0, 106, true},   {0, 0, 0, -8193, 0, 0, 107, true},
        {0, 0, 0, 8193, 0, 0, 107, false},
        // triggers: only the pressed side, beyond u
        {0, 0, 0, 0, 254, 0, 108, false},   {0, 0, 0, 0, 31, 0, 109, true},
        {0, 0, 0, 0, 30, 0, 109, false},    {0, 0, 0, 0, 0, 254, 110, false},
        {0, 0, 0, 0, 0, 31, 111, true},     {0, 0, 0, 0, 31, 0, 111, false},
    };
    for (const Row& r : rows) {
        ControllerSample s{};
        s.left_x = r.lx;
        s.left_y = r.ly;
        s.right_x = r.rx;
        s.right_y = r.ry;
        s.left_trigger = r.lt;
        s.right_trigger = r.rt;
        EXPECT_EQ(controller_binding_active(&s, r.code, 8192, 30) != 0, r.active)
            << "code " << r.code << " lx " << r.lx << " ly " << r.ly;
    }
}

TEST(InputMappingTable, ThresholdsClampAndNegation) {
    struct Row {
        int deadzone, threshold;
    };
    for (const Row& r : {Row{25, 8192}, Row{0, 0}, Row{50, 16384}, Row{100, 32767},
                         Row{150, 32767}, Row{-5, 0}, Row{1, 328}})
        EXPECT_EQ(stick_threshold(r.deadzone), r.threshold) << r.deadzone;
    EXPECT_EQ(clamp_int(5, 0, 3), 3);
    EXPECT_EQ(clamp_int(-5, 0, 3), 0);
    EXPECT_EQ(clamp_int(2, 0, 3), 2);
    EXPECT_EQ(axis_negate(-32768), 32767);
    EXPECT_EQ(axis_negate(32767), -32767);
    EXPECT_EQ(axis_negate(0), 0);
    EXPECT_EQ(axis_negate(-100), 100);
}

TEST(InputMappingTable, ControllerPadMaskUsesSlotOrder) {
    const int32_t bindings[12] = {12, 13, 14, 15, 2, 1, 4, 3, 10, 11, 7, 5};
    const ControllerSample east = sample_with(kCtlB);
    EXPECT_EQ(controller_pad_mask(&east, 8192, 30, bindings), 0x100u);   // east is the console's A
    const ControllerSample south_start = sample_with(kCtlA | kCtlStart);
    EXPECT_EQ(controller_pad_mask(&south_start, 8192, 30, bindings), 0x001u | 0x008u);
    ControllerSample stick{};
    stick.left_x = -20000;
    stick.left_y = 20000;
    EXPECT_EQ(controller_pad_mask(&stick, 8192, 30, bindings), 0x010u | 0x040u);
}

TEST(InputMappingTable, AssistMaskAndGate) {
    const int32_t keys[4] = {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_TAB, 0, SDL_SCANCODE_F5};
    const int32_t pads[4] = {kBindLeftTrigger, kBindRightTrigger, 102, 0};
    KeyboardState none;
    std::vector<ControllerSample> samples(2);
    EXPECT_EQ(assist_mask(keys, pads, key_down_in, none.keys, samples.data(), 2, 30), 0u);

    KeyboardState kb;
    kb.press(SDL_SCANCODE_BACKSPACE).press(SDL_SCANCODE_F5);
    EXPECT_EQ(assist_mask(keys, pads, key_down_in, kb.keys, samples.data(), 2, 30), 0x9u);

    // Any sample counts; assists use the fixed stick threshold 8000, not a dead zone.
    samples[1].right_trigger = 31;
    samples[1].left_y = 8001;
    EXPECT_EQ(assist_mask(keys, pads, key_down_in, none.keys, samples.data(), 2, 30), 0x6u);
    samples[1].left_y = 8000;
    samples[1].right_trigger = 30;
    EXPECT_EQ(assist_mask(keys, pads, key_down_in, none.keys, samples.data(), 2, 30), 0u);
    // No samples counted beyond sample_count.
    samples[1].right_trigger = 254;
    EXPECT_EQ(assist_mask(keys, pads, key_down_in, none.keys, samples.data(), 1, 30), 0u);

    EXPECT_EQ(assist_gate(0xF, 1), 0xFu);
    EXPECT_EQ(assist_gate(0xF, 0), 0u);
    EXPECT_EQ(assist_gate(0x15, 0), 0x10u);
}

TEST(InputMappingTable, ControllersAreHandedOutInSlotOrder) {
    int32_t bindings[24];
    const int32_t per_player[12] = {12, 13, 14, 15, 2, 1, 4, 3, 10, 11, 7, 5};
    for (int i = 0; i < 12; ++i) bindings[i] = bindings[12 + i] = per_player[i];
    const ControllerSample samples[2] = {sample_with(kCtlB), sample_with(kCtlA)};   // A, B
    const uint32_t keyboard[2] = {0x800, 0x400};   // R, L
    const int32_t deadzones[2] = {25, 25};
    struct Row {
        int32_t source0, source1;
        int count;
        uint32_t value;
    };
    const Row rows[] = {
        {1, 2, 1, 0x800 | 0x100 << 12},            // keyboard P1, first controller to P2
        {1, 2, 2, 0x800 | 0x100 << 12},            // the second controller stays unused
        {3, 2, 2, 0x900 | 0x001 << 12},            // P1 both, P2 the next controller
        {3, 3, 1, 0x900 | 0x400 << 12},            // one controller: P2 keeps its keyboard
        {2, 1, 2, 0x100 | 0x400 << 12},            // keyboard of P1 not taken
        {0, 0, 2, 0},                              // nobody plays
        {2, 2, 0, 0},                              // no controller attached
    };
    for (const Row& r : rows) {
        const int32_t sources[2] = {r.source0, r.source1};
        EXPECT_EQ(pads_combine(keyboard, samples, r.count, sources, deadzones, bindings), r.value)
            << r.source0 << "/" << r.source1 << " with " << r.count;
    }
    // Each player's dead zone applies to its own controller; masks stay 12 bits.
    ControllerSample stick[2] = {};
    stick[0].left_x = stick[1].left_x = 100;
    const int32_t sources[2] = {2, 2};
    const int32_t zones[2] = {0, 25};
    const uint32_t wide[2] = {0xFFFFF, 0xFFFFF};
    EXPECT_EQ(pads_combine(wide, stick, 2, sources, zones, bindings), 0x080u);
}

TEST_F(InputMapping, FocusAndGuiKeysBlockEverything) {
    KeyboardState kb;
    kb.press(SDL_SCANCODE_UP).press(SDL_SCANCODE_BACKSPACE);
    g_controls.assist_enabled = 1;
    g_host.hotkeys = 7;
    EXPECT_EQ(input_read_frame(0, kb.keys, nullptr, 0), 0u);
    EXPECT_EQ(g_host.hotkeys, 0);
    for (int gui : {SDL_SCANCODE_LGUI, SDL_SCANCODE_RGUI}) {
        KeyboardState with_gui = kb;
        with_gui.press(gui);
        EXPECT_EQ(input_read_frame(1, with_gui.keys, nullptr, 0), 0u);
        EXPECT_EQ(g_host.hotkeys, 0);
    }
    EXPECT_EQ(input_read_frame(1, kb.keys, nullptr, 0), 0x010u);
    EXPECT_EQ(g_host.hotkeys, 1);
}

TEST_F(InputMapping, GuideOrStartWithBackOpensSettings) {
    KeyboardState kb;
    kb.press(SDL_SCANCODE_UP);
    struct Row {
        uint32_t first, second;
        int count;
        bool opens;
    };
    const Row rows[] = {
        {kCtlGuide, 0, 1, true},
        {kCtlStart | kCtlBack, 0, 1, true},
        {kCtlStart, kCtlBack, 2, true},   // the OR of all samples
        {kCtlStart, 0, 1, false},
        {kCtlBack, 0, 1, false},
    };
    for (const Row& r : rows) {
        g_opened = 0;
        const ControllerSample samples[2] = {sample_with(r.first), sample_with(r.second)};
        const uint32_t value = input_read_frame(1, kb.keys, samples, r.count);
        EXPECT_EQ(g_opened, r.opens ? 1 : 0) << std::hex << r.first << " " << r.second;
        if (r.opens) {
            EXPECT_EQ(value, 0u);
            EXPECT_EQ(g_opened_page, 0);
        } else {
            EXPECT_NE(value & 0x010u, 0u);
        }
    }
    // While the latch is up the window does not reopen.
    g_opened = 0;
    g_host.input_latch = 1;
    const ControllerSample guide = sample_with(kCtlGuide);
    EXPECT_EQ(input_read_frame(1, kb.keys, &guide, 1), 0u);
    EXPECT_EQ(g_opened, 0);
}

TEST_F(InputMapping, AssistInputsNeverPressConsoleButtons) {
    // Backspace (rewind) and the left trigger (rewind) also bound as console buttons.
    g_controls.keys[5] = SDL_SCANCODE_BACKSPACE;   // B
    g_controls.pads[4] = kBindLeftTrigger;         // A
    KeyboardState kb;
    kb.press(SDL_SCANCODE_BACKSPACE);
    ControllerSample trigger{};
    trigger.left_trigger = 254;

    g_controls.assist_enabled = 1;
    EXPECT_EQ(input_read_frame(1, kb.keys, nullptr, 0), 0u);
    EXPECT_EQ(g_host.hotkeys, 1);
    EXPECT_EQ(input_read_frame(1, KeyboardState{}.keys, &trigger, 1), 0u);
    EXPECT_EQ(g_host.hotkeys, 1);
    EXPECT_EQ(game_key_down_in(kb.keys, SDL_SCANCODE_BACKSPACE), 0);
    EXPECT_EQ(key_down_in(kb.keys, SDL_SCANCODE_BACKSPACE), 1);
    // The bindings themselves are left as configured.
    EXPECT_EQ(g_controls.pads[4], kBindLeftTrigger);

    // Assists off: no hotkeys, and the keys and inputs are ordinary buttons again.
    g_controls.assist_enabled = 0;
    EXPECT_EQ(input_read_frame(1, kb.keys, nullptr, 0), 0x001u);
    EXPECT_EQ(g_host.hotkeys, 0);
    EXPECT_EQ(input_read_frame(1, KeyboardState{}.keys, &trigger, 1), 0x100u);
    EXPECT_EQ(g_host.hotkeys, 0);
}

TEST_F(InputMapping, TriggerButtonNeedsMoreThanThirtySteps) {
    g_controls.pads[4] = kBindRightTrigger;   // A on the right trigger, assists off
    ControllerSample s{};
    s.right_trigger = 30;   // 30 * 129 .. 31 * 129 - 1 of SDL's range
    EXPECT_EQ(input_read_frame(1, KeyboardState{}.keys, &s, 1), 0u);
    s.right_trigger = 31;
    EXPECT_EQ(input_read_frame(1, KeyboardState{}.keys, &s, 1), 0x100u);
}

TEST_F(InputMapping, DefaultsAndOppositeDirections) {
    KeyboardState kb;
    kb.press(SDL_SCANCODE_UP).press(SDL_SCANCODE_DOWN).press(SDL_SCANCODE_RETURN);
    EXPECT_EQ(input_read_frame(1, kb.keys, nullptr, 0), 0x030u | 0x008u);   // passed through
    ControllerSample stick{};
    stick.left_x = 8193;   // default 25 % dead zone: threshold 8192
    EXPECT_EQ(input_read_frame(1, KeyboardState{}.keys, &stick, 1), 0x080u);
    stick.left_x = 8192;
    EXPECT_EQ(input_read_frame(1, KeyboardState{}.keys, &stick, 1), 0u);
    // Player 2 takes nothing by default: a second controller is ignored.
    const ControllerSample two[2] = {sample_with(0), sample_with(kCtlB)};
    EXPECT_EQ(input_read_frame(1, KeyboardState{}.keys, two, 2), 0u);
}

TEST_F(InputMapping, LatchHoldsInputUntilEverythingIsReleased) {
    g_controls.assist_enabled = 1;
    KeyboardState held;
    held.press(SDL_SCANCODE_S);
    KeyboardState assist;
    assist.press(SDL_SCANCODE_TAB);
    const KeyboardState none;

    g_host.input_latch = 1;
    EXPECT_EQ(input_read_frame(1, held.keys, nullptr, 0), 0u);
    EXPECT_EQ(g_host.input_latch, 1);
    EXPECT_EQ(input_read_frame(1, assist.keys, nullptr, 0), 0u);   // a held hotkey also holds it
    EXPECT_EQ(g_host.hotkeys, 0);
    EXPECT_EQ(g_host.input_latch, 1);
    EXPECT_EQ(input_read_frame(1, none.keys, nullptr, 0), 0u);
    EXPECT_EQ(g_host.input_latch, 0);
    EXPECT_EQ(input_read_frame(1, held.keys, nullptr, 0), 0x100u);
    EXPECT_EQ(input_read_frame(1, assist.keys, nullptr, 0), 0u);
    EXPECT_EQ(g_host.hotkeys, 2);
}

// A box in a window of its own (SDL forgets the keys held there as it goes):
// a key still held shows again only with its repeats, so the latch waits a
// second of frames with nothing held; once the key shows, its release lifts
// the latch at once. Nothing shows in that second: it lifts then.
TEST_F(InputMapping, ABoxInAWindowOfItsOwnWaitsForTheKeysItForgot) {
    KeyboardState start;
    start.press(SDL_SCANCODE_RETURN);
    const KeyboardState none;

    input_hold_until_released(1);
    for (int frame = 0; frame < kLatchQuietFrames / 2; ++frame)
        ASSERT_EQ(input_read_frame(1, none.keys, nullptr, 0), 0u) << frame;
    EXPECT_EQ(g_host.input_latch, 1);
    EXPECT_EQ(input_read_frame(0, start.keys, nullptr, 0), 0u);   // no focus: counts nothing
    EXPECT_EQ(input_read_frame(1, start.keys, nullptr, 0), 0u) << "the held Return's repeat reached the game";
    EXPECT_EQ(g_host.input_latch, 1);
    EXPECT_EQ(input_read_frame(1, none.keys, nullptr, 0), 0u);
    EXPECT_EQ(g_host.input_latch, 0) << "the release of the key that showed did not lift the latch";
    EXPECT_EQ(input_read_frame(1, start.keys, nullptr, 0), 0x008u);

    input_hold_until_released(1);
    for (int frame = 0; frame < kLatchQuietFrames; ++frame) EXPECT_EQ(input_read_frame(1, none.keys, nullptr, 0), 0u);
    EXPECT_EQ(g_host.input_latch, 1);
    EXPECT_EQ(input_read_frame(1, none.keys, nullptr, 0), 0u);
    EXPECT_EQ(g_host.input_latch, 0);
    EXPECT_EQ(input_read_frame(1, start.keys, nullptr, 0), 0x008u);

    // A box in the game window: SDL knows what is held, the latch lifts at
    // the first frame with nothing held.
    input_hold_until_released(0);
    EXPECT_EQ(input_read_frame(1, none.keys, nullptr, 0), 0u);
    EXPECT_EQ(input_read_frame(1, start.keys, nullptr, 0), 0x008u);
}

// The event poll settles the latch at each event it handles, on the
// keyboard as of the events taken so far: the release of the last key held
// lifts it at that event, though the press of a game key typed right after
// is queued already (SDL's own state has it down by then: settled at the
// next frame, the latch would hold it), and a key whose release is still
// queued holds it.
TEST_F(InputMapping, TheEventPollSettlesTheLatchAtEachEvent) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    auto key_event = [](SDL_Scancode key, Uint32 type) {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = key;
        event.key.keysym.sym = SDL_GetKeyFromScancode(key);
        return event;
    };
    struct Row {
        const char* what;
        Uint32 queued;     // the event of S (a key of player 1's pad) still queued
        int latch_after;   // the latch after the release of Return was handled
    };
    const Row rows[] = {
        {"the press of S queued after the release of Return", SDL_KEYDOWN, 0},
        {"the release of S still queued", SDL_KEYUP, 1},
    };
    for (const Row& r : rows) {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        g_host.input_latch = 1;
        SDL_Event queued = key_event(SDL_SCANCODE_S, r.queued);
        ASSERT_EQ(SDL_PushEvent(&queued), 1) << SDL_GetError();
        const SDL_Event released = key_event(SDL_SCANCODE_RETURN, SDL_KEYUP);
        input_note_event(&released);
        EXPECT_EQ(g_host.input_latch, r.latch_after) << r.what << ": the latch after the release was handled";
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    g_host.input_latch = 0;
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// An open menu of the bar holds the keyboard: the pad stays empty and the
// assist hotkeys see nothing, whatever is held (keys, an assist key, a
// controller, Guide); after it closes, what was held stays away until
// everything is released, then the next press reaches the game.
TEST_F(InputMapping, AnOpenMenuKeepsEveryInputFromTheGame) {
    g_controls.assist_enabled = 1;
    KeyboardState held;
    held.press(SDL_SCANCODE_DOWN).press(SDL_SCANCODE_RETURN).press(SDL_SCANCODE_TAB);
    const ControllerSample pad = sample_with(kCtlA | kCtlDpadUp);
    const ControllerSample guide = sample_with(kCtlGuide);
    const KeyboardState none;

    g_input_fake_menu_open = 1;
    EXPECT_EQ(input_read_frame(1, held.keys, &pad, 1), 0u);
    EXPECT_EQ(g_host.hotkeys, 0);
    EXPECT_EQ(input_read_frame(1, held.keys, &guide, 1), 0u);
    EXPECT_EQ(g_opened, 0) << "Guide under an open menu opened the settings window";
    EXPECT_EQ(input_read_frame(1, none.keys, nullptr, 0), 0u);   // nothing held: still the menu's
    EXPECT_EQ(g_host.hotkeys, 0);
    EXPECT_EQ(input_read_frame(1, held.keys, &pad, 1), 0u);
    EXPECT_EQ(g_host.input_latch, 1);

    g_input_fake_menu_open = 0;   // closed with the keys still down
    EXPECT_EQ(input_read_frame(1, held.keys, &pad, 1), 0u);
    EXPECT_EQ(g_host.hotkeys, 0);
    KeyboardState return_only;
    return_only.press(SDL_SCANCODE_RETURN);
    EXPECT_EQ(input_read_frame(1, return_only.keys, nullptr, 0), 0u);
    EXPECT_EQ(input_read_frame(1, none.keys, nullptr, 0), 0u);
    EXPECT_EQ(g_host.input_latch, 0);
    EXPECT_EQ(input_read_frame(1, return_only.keys, nullptr, 0), 0x008u);
    EXPECT_EQ(input_read_frame(1, held.keys, &pad, 1), 0x020u | 0x008u | 0x001u | 0x010u);
    EXPECT_EQ(g_host.hotkeys, 2);
}


SDL_Event key_event(SDL_Scancode key, Uint32 type, int repeat = 0) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = static_cast<Uint8>(repeat);
    event.key.keysym.scancode = key;
    return event;
}
SDL_Event down(SDL_Scancode key) { return key_event(key, SDL_KEYDOWN); }
SDL_Event repeat(SDL_Scancode key) { return key_event(key, SDL_KEYDOWN, 1); }
SDL_Event up(SDL_Scancode key) { return key_event(key, SDL_KEYUP); }

// SDL's keyboard state holds the key events it queued: the state as of the
// last event taken is that state with the queued ones undone. After a
// window closed, the events of the keys held as it closed drop up to the
// release of the last of them; what follows is pressed once they were up.
TEST(InputLatchEvents, TheKeyboardAsOfEachEventAndTheClosingKeysEvents) {
    KeyboardState now;
    now.press(SDL_SCANCODE_X).press(SDL_SCANCODE_RIGHT);
    const SDL_Event queued[] = {up(SDL_SCANCODE_ESCAPE), down(SDL_SCANCODE_X), repeat(SDL_SCANCODE_RIGHT)};
    uint8_t before[SDL_NUM_SCANCODES];
    keyboard_before_events(now.keys, queued, 3, before);
    EXPECT_EQ(before[SDL_SCANCODE_ESCAPE], 1) << "a queued release: the key was down before it";
    EXPECT_EQ(before[SDL_SCANCODE_X], 0) << "a queued press: the key was up before it";
    EXPECT_EQ(before[SDL_SCANCODE_RIGHT], 1) << "a queued repeat: the key was already down";
    for (const SDL_Event& e : queued) keyboard_apply_event(before, &e);
    EXPECT_EQ(std::memcmp(before, now.keys, sizeof before), 0) << "the events applied again give SDL's state";

    struct Case {
        const char* what;
        std::vector<SDL_Scancode> held;
        std::vector<SDL_Event> queue;
        int dropped;
    };
    const Case cases[] = {
        {"Escape let go, then x", {SDL_SCANCODE_ESCAPE}, {up(SDL_SCANCODE_ESCAPE), down(SDL_SCANCODE_X)}, 1},
        {"Escape's repeats and release", {SDL_SCANCODE_ESCAPE},
         {repeat(SDL_SCANCODE_ESCAPE), repeat(SDL_SCANCODE_ESCAPE), up(SDL_SCANCODE_ESCAPE), down(SDL_SCANCODE_X),
          up(SDL_SCANCODE_X)}, 3},
        {"x pressed before Escape was let go", {SDL_SCANCODE_ESCAPE},
         {down(SDL_SCANCODE_X), up(SDL_SCANCODE_ESCAPE), up(SDL_SCANCODE_X)}, 2},
        {"x held across, let go after Escape", {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_X},
         {up(SDL_SCANCODE_ESCAPE), repeat(SDL_SCANCODE_X), up(SDL_SCANCODE_X), down(SDL_SCANCODE_Z)}, 3},
        {"Escape still held: all of them", {SDL_SCANCODE_ESCAPE},
         {repeat(SDL_SCANCODE_ESCAPE), down(SDL_SCANCODE_Z), up(SDL_SCANCODE_Z)}, 3},
        {"closed by a click: none", {}, {down(SDL_SCANCODE_X), up(SDL_SCANCODE_X)}, 0},
    };
    for (const Case& c : cases) {
        KeyboardState at_close;
        for (SDL_Scancode k : c.held) at_close.press(k);
        EXPECT_EQ(closing_key_events(at_close.keys, c.queue.data(), int(c.queue.size())), c.dropped) << c.what;
    }
}

// The latch lifts at the first point of the key events' order at which
// nothing is held that reaches the game: a key pressed in the frame in
// which the closing key went up is a fresh press; one held across the close
// stays away until it is let go.
TEST_F(InputMapping, TheLatchLiftsInTheOrderOfTheKeyEvents) {
    const KeyboardState none;
    KeyboardState start, y, start_y, escape;
    start.press(SDL_SCANCODE_RETURN);
    y.press(SDL_SCANCODE_X);
    start_y.press(SDL_SCANCODE_RETURN).press(SDL_SCANCODE_X);
    escape.press(SDL_SCANCODE_ESCAPE);

    // A box closed by Return; Return let go, x pressed 10 ms later, before
    // the next frame's read.
    input_hold_until_released(0);
    EXPECT_EQ(input_latch_settle(start.keys, nullptr, 0), 1) << "the closing Return is held";
    EXPECT_EQ(input_latch_settle(none.keys, nullptr, 0), 0) << "Return's release did not lift the latch";
    EXPECT_EQ(input_read_frame(1, y.keys, nullptr, 0), 0x002u) << "x pressed after every key was up";

    // x held across the close.
    input_hold_until_released(0);
    EXPECT_EQ(input_latch_settle(start_y.keys, nullptr, 0), 1);
    EXPECT_EQ(input_latch_settle(y.keys, nullptr, 0), 1) << "x held across the close lifted the latch";
    EXPECT_EQ(input_read_frame(1, y.keys, nullptr, 0), 0u);
    EXPECT_EQ(input_latch_settle(none.keys, nullptr, 0), 0);
    EXPECT_EQ(input_read_frame(1, y.keys, nullptr, 0), 0x002u);

    // A key no game input has (the settings window's Escape) holds nothing.
    input_hold_until_released(0);
    EXPECT_EQ(input_latch_settle(escape.keys, nullptr, 0), 0);

    // What still holds it: a controller's button, Guide (which would open
    // the settings window again), a GUI key, an open menu, the quiet frames
    // of a box in a window of its own.
    const ControllerSample button = sample_with(kCtlA);
    const ControllerSample guide = sample_with(kCtlGuide);
    KeyboardState gui;
    gui.press(SDL_SCANCODE_LGUI);
    struct Case {
        const char* what;
        const uint8_t* keys;
        const ControllerSample* sample;
        int menu_open;
        int forgotten;
    };
    const Case cases[] = {
        {"a controller's button", none.keys, &button, 0, 0},
        {"Guide", none.keys, &guide, 0, 0},
        {"a GUI key", gui.keys, nullptr, 0, 0},
        {"an open menu", none.keys, nullptr, 1, 0},
        {"a box in a window of its own", none.keys, nullptr, 0, 1},
    };
    for (const Case& c : cases) {
        host_session_reset();
        g_input_fake_menu_open = c.menu_open;
        input_hold_until_released(c.forgotten);
        EXPECT_EQ(input_latch_settle(c.keys, c.sample, c.sample ? 1 : 0), 1) << c.what;
        EXPECT_EQ(g_opened, 0) << c.what;
    }
    g_input_fake_menu_open = 0;
}

// Alt+Return's Return is the fullscreen switch's: it reaches the game
// neither as it goes down nor while held, and again once let go (by its
// release's event, or seen up at a read when that event was dropped).
TEST_F(InputMapping, AKeyAHotkeyTookIsTheGamesAgainOnceLetGo) {
    const KeyboardState none;
    KeyboardState start, alt_start;
    start.press(SDL_SCANCODE_RETURN);
    alt_start.press(SDL_SCANCODE_RETURN).press(SDL_SCANCODE_LALT);
    g_controls.keys[5] = SDL_SCANCODE_LALT;   // Alt bound to B stays the game's

    input_withhold_key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(input_read_frame(1, alt_start.keys, nullptr, 0), 0x001u) << "Start with Alt+Return";
    EXPECT_EQ(input_read_frame(1, start.keys, nullptr, 0), 0u) << "Start while Alt+Return's Return is held";
    const SDL_Event release = up(SDL_SCANCODE_RETURN);
    input_withheld_note_event(&release);
    EXPECT_EQ(input_read_frame(1, start.keys, nullptr, 0), 0x008u) << "Return pressed again";

    input_withhold_key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(input_read_frame(1, none.keys, nullptr, 0), 0u);
    EXPECT_EQ(input_read_frame(1, start.keys, nullptr, 0), 0x008u) << "Return seen up did not give it back";

    // A taken key holds no latch: it cannot reach the game.
    input_withhold_key(SDL_SCANCODE_RETURN);
    input_hold_until_released(0);
    EXPECT_EQ(input_latch_settle(start.keys, nullptr, 0), 0);
    EXPECT_EQ(input_read_frame(1, start.keys, nullptr, 0), 0u);
}

// After the settings window closed by Escape: the Escape's events drop, the
// x pressed once it was let go stays queued, and the latch is lifted by
// Escape's release.
TEST_F(InputMapping, TheClosingKeysEventsDropAndTheNextPressStays) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // SDL's state knows nothing of pushed events: the state as of the close
    // comes out as Escape held, x up.
    for (const SDL_Event& e : {repeat(SDL_SCANCODE_ESCAPE), up(SDL_SCANCODE_ESCAPE), down(SDL_SCANCODE_X),
                               up(SDL_SCANCODE_X)}) {
        SDL_Event copy = e;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }
    input_hold_until_released(0);
    input_drop_closing_keys();
    EXPECT_EQ(g_host.input_latch, 0) << "Escape's release did not lift the latch";
    SDL_Event left[4];
    const int count = SDL_PeepEvents(left, 4, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYUP);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(left[0].type, Uint32(SDL_KEYDOWN));
    EXPECT_EQ(left[0].key.keysym.scancode, SDL_SCANCODE_X);
    EXPECT_EQ(left[1].type, Uint32(SDL_KEYUP));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
