// Input mapping and controllers: keyboard and up to two game controllers into
// two 12-bit console pads and four assist hotkey bits.
#pragma once

#include <SDL.h>

#include <cstdint>

uint32_t host_read_input();
void controllers_open_new();
void controller_close_removed(SDL_JoystickID instance_id);
uint32_t controller_buttons_now();
// Controller slot 0..1, or null (slot 0 is the one that rumbles).
SDL_GameController* controller_slot(int slot);
void controllers_close_all();

// Puts a controller (or null) into a slot without opening or closing anything;
// the haptics self-test uses it to make its virtual controller the rumbling one.
void controller_slot_set(int slot, SDL_GameController* controller);
// Called before the controller of slot 0 is closed, so that whoever drives it
// from another thread (the rumble worker) lets go first; null: nothing.
using ControllerReleaseFn = void (*)();
void controller_set_release_hook(ControllerReleaseFn fn);

// --- Pad value -------------------------------------------------------------
// Bits 0..11 player 1, 12..23 player 2. Within a player: 0 B, 1 Y, 2 Select,
// 3 Start, 4 Up, 5 Down, 6 Left, 7 Right, 8 A, 9 X, 10 L, 11 R.
constexpr int kPadSlotCount = 12;
// Binding slot order Up, Down, Left, Right, A, B, X, Y, L, R, Start, Select
// and the pad bit each slot sets.
constexpr uint16_t kPadSlotBit[kPadSlotCount] = {0x010, 0x020, 0x040, 0x080, 0x100, 0x001,
                                                 0x200, 0x002, 0x400, 0x800, 0x008, 0x004};

// --- Controller sample -----------------------------------------------------
// Button bits of a sample (the bit of controller binding code c = SDL button c - 1).
constexpr uint32_t kCtlDpadUp = 0x1;
constexpr uint32_t kCtlDpadDown = 0x2;
constexpr uint32_t kCtlDpadLeft = 0x4;
constexpr uint32_t kCtlDpadRight = 0x8;
constexpr uint32_t kCtlStart = 0x10;
constexpr uint32_t kCtlBack = 0x20;
constexpr uint32_t kCtlLeftShoulder = 0x100;
constexpr uint32_t kCtlRightShoulder = 0x200;
constexpr uint32_t kCtlA = 0x1000;
constexpr uint32_t kCtlB = 0x2000;
constexpr uint32_t kCtlX = 0x4000;
constexpr uint32_t kCtlY = 0x8000;
constexpr uint32_t kCtlGuide = 0x10000;
constexpr uint32_t kCtlLeftStick = 0x20000;
constexpr uint32_t kCtlRightStick = 0x40000;

// Controller binding codes: 1..15 buttons (SDL button + 1), 100 + 2 * axis + side
// for one side of an axis (side 0 negative, 1 positive).
constexpr int kBindButtonFirst = 1;
constexpr int kBindButtonLast = 15;
constexpr int kBindAxisFirst = 100;
constexpr int kBindAxisLast = 111;
constexpr int kBindLeftTrigger = 109;
constexpr int kBindRightTrigger = 111;

// Trigger threshold of the pads and the assists, and the stick threshold of
// the assists (the player dead zones do not apply to them).
constexpr int kTriggerThreshold = 30;
constexpr int kAssistStickThreshold = 8000;

struct ControllerSample {
    uint32_t buttons;   // OR of the button bits held
    int16_t left_x;
    int16_t left_y;     // negated: up is positive (-32768 gives 32767)
    int16_t right_x;
    int16_t right_y;    // negated like left_y
    uint8_t left_trigger;   // SDL trigger value / 129 (0..254)
    uint8_t right_trigger;
};

// Key predicate over a keyboard state of SDL_NUM_SCANCODES bytes.
using KeyPredicate = int (*)(const uint8_t* keyboard, int scancode);

// 1 when 0 < scancode < 512 and the key is down in SDL's keyboard state.
int key_down(int scancode);
// key_down, except that while the assists are on an assist key counts as up.
int game_key_down(int scancode);
// The same two predicates over a given keyboard state.
int key_down_in(const uint8_t* keyboard, int scancode);
int game_key_down_in(const uint8_t* keyboard, int scancode);

// The button bit of binding code 1..15, 0 for any other code.
uint32_t controller_button_bit(int code);
// v negated, 32767 for -32768.
int16_t axis_negate(int16_t value);
// The controller's axis value negated, 32767 for -32768.
int16_t axis_inverted(SDL_GameController* controller, SDL_GameControllerAxis axis);
// Fills a sample from the controller's current SDL state.
void controller_sample_read(SDL_GameController* controller, ControllerSample* sample);

int clamp_int(int value, int low, int high);
// Stick threshold of a dead zone in percent: (clamp(dz, 0, 100) * 32767 + 50) / 100.
int stick_threshold(int deadzone_percent);

uint32_t keyboard_pad_mask(const int32_t keys[kPadSlotCount], KeyPredicate down,
                           const uint8_t* keyboard);
int controller_binding_active(const ControllerSample* sample, int code, int stick_threshold,
                              int trigger_threshold);
uint32_t controller_pad_mask(const ControllerSample* sample, int stick_threshold,
                             int trigger_threshold, const int32_t bindings[kPadSlotCount]);
// Bit i set while assist action i (rewind, fast-forward, quick save, quick load) is held.
uint32_t assist_mask(const int32_t assist_keys[4], const int32_t assist_pads[4], KeyPredicate down,
                     const uint8_t* keyboard, const ControllerSample* samples, int sample_count,
                     int trigger_threshold);
uint32_t assist_gate(uint32_t mask, int assists_on);
// Both players' pads; controllers are handed out in slot order to the players
// whose source takes a controller.
uint32_t pads_combine(const uint32_t keyboard_masks[2], const ControllerSample* samples,
                      int sample_count, const int32_t sources[2], const int32_t deadzones[2],
                      const int32_t bindings[24]);

// What host_read_input calls to open the settings window on Guide or
// Start + Back (settings_window_open unless replaced; null restores it).
using SettingsOpenFn = void (*)(int page);
void input_set_settings_opener(SettingsOpenFn fn);

// The decisions of host_read_input over a given focus, keyboard state and
// controller samples, with g_controls and g_host (hotkeys, input_latch).
// While a menu of the bar is open (menu_holds_keyboard) nothing reaches the
// game or the assist hotkeys, and input_latch is set: what is held then
// stays away after the menu closes until everything is released. A key a
// hotkey took (input_withhold_key) is up for the game until released.
uint32_t input_read_frame(int focused, const uint8_t* keyboard, const ControllerSample* samples,
                          int sample_count);
// The latch's one rule (input_latch, input/input_latch.h): it lifts at a
// point at which nothing is held that would reach the game (no pad bit, no
// assist hotkey, no Guide or Start with Back, no GUI key), unless a menu of
// the bar holds the keyboard or a box in a window of its own still waits
// its quiet frames. The input read applies it to SDL's state at each frame
// (input_read_frame); the event poll at every point of the key events'
// order, so a key pressed after the last held one went up, in the same
// frame, is a fresh press. The latch as it is after: 1 set, 0 lifted.
int input_latch_settle(const uint8_t* keyboard, const ControllerSample* samples, int sample_count);
// input_latch_settle on the keyboard as of the last event taken from SDL's
// queue and the controllers' state.
void input_latch_settle_now();
// The event poll, after it handled an event (and before the first): a
// key's release gives back a key a hotkey took; then input_latch_settle_now.
void input_note_event(const SDL_Event* event);
// After the settings window closed: drops the queued key events of the
// keys held as it closed, up to the release of the last of them, so the
// key that closed it does not act again; the key events after that stay
// queued. The dropped events settle the latch in their order.
void input_drop_closing_keys();
// Sets input_latch while a menu of the bar holds the keyboard; 1 then. The
// event poll asks it as well as the input read: a paused game reads no
// input, and a menu item that resumes or steps it must not hand it the key
// that ran the item.
int input_latch_for_menu();
