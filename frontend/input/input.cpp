// Input mapping: the keyboard and up to two game controllers into the pad
// value of the frame entry and the assist hotkey bits of the frame loop.
#include "input/input.h"

#include "app/host_session.h"
#include "input/controls_config.h"
#include "input/input_latch.h"
#include "ui/menu.h"

namespace {

// Button bits of SDL game-controller buttons 0..14 (binding codes 1..15).
constexpr uint32_t kButtonBits[kBindButtonLast] = {
    kCtlA,         kCtlB,         kCtlX,           kCtlY,          kCtlBack,
    kCtlGuide,     kCtlStart,     kCtlLeftStick,   kCtlRightStick, kCtlLeftShoulder,
    kCtlRightShoulder, kCtlDpadUp, kCtlDpadDown,   kCtlDpadLeft,   kCtlDpadRight};

constexpr int kKeyboardStateSize = SDL_NUM_SCANCODES;   // 512
constexpr int kSlotCount = 2;

// The open controllers; slot 0 rumbles.
struct ControllerSlots {
    SDL_GameController* slot[kSlotCount];
    ControllerReleaseFn release;   // lets go of slot 0 before it closes
};
ControllerSlots s_slots;
// Not null at any time, so input_read_frame calls it without a check.
SettingsOpenFn s_settings_open = settings_window_open;

// The instance ID stays with a device while it is connected, whereas the device index shifts as
// others come and go. Slots are therefore matched by this ID.
SDL_JoystickID controller_instance(SDL_GameController* controller) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
}

// An unbound assist entry of 0 matches scancode 0, which is harmless: key_down_in reports that
// scancode as up anyway.
int assist_key_matches(int scancode) {
    for (int i = 0; i < 4; ++i)
        if (g_controls.assist_keys[i] == scancode) return 1;
    return 0;
}

}  // namespace

// --- Pure mapping ----------------------------------------------------------

int clamp_int(int value, int low, int high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// The 50 rounds to the nearest unit: 25 percent gives (819175 + 50) / 100 = 8192. At 0 percent the
// threshold is 0 and the smallest deflection counts; 100 percent gives 32767, which no positive
// deflection exceeds.
int stick_threshold(int deadzone_percent) {
    return (clamp_int(deadzone_percent, 0, 100) * 32767 + 50) / 100;
}

uint32_t controller_button_bit(int code) {
    if (code < kBindButtonFirst || code > kBindButtonLast) return 0;
    return kButtonBits[code - 1];
}

int16_t axis_negate(int16_t value) {
    // 32768 does not fit in 16 bits, so the lowest value is mapped to the highest instead of
    // wrapping back to itself.
    return value == -32768 ? int16_t(32767) : int16_t(-value);
}

// Scancode 0 stands for an unbound key and reads as up, as do scancodes outside the array and a
// null keyboard.
int key_down_in(const uint8_t* keyboard, int scancode) {
    if (!keyboard || scancode <= 0 || scancode >= kKeyboardStateSize) return 0;
    return keyboard[scancode] ? 1 : 0;
}

// While assists are on, their keys are hidden from the pads, so one press can't both rewind and
// steer.
int game_key_down_in(const uint8_t* keyboard, int scancode) {
    if (g_controls.assist_enabled && assist_key_matches(scancode)) return 0;
    return key_down_in(keyboard, scancode);
}

// The predicate decides whether assist keys count. One key bound to two slots sets both pad bits.
uint32_t keyboard_pad_mask(const int32_t keys[kPadSlotCount], KeyPredicate down,
                           const uint8_t* keyboard) {
    uint32_t mask = 0;
    for (int i = 0; i < kPadSlotCount; ++i)
        if (keys[i] > 0 && down(keyboard, keys[i])) mask |= kPadSlotBit[i];
    return mask;
}

// Thresholds are exclusive: a value equal to the threshold is not active. Code 0 and codes outside
// both ranges are inactive.
int controller_binding_active(const ControllerSample* sample, int code, int stick_threshold,
                              int trigger_threshold) {
    const int t = stick_threshold;
    if (code >= kBindButtonFirst && code <= kBindButtonLast) {
        const uint32_t bit = kButtonBits[code - 1];
        if (sample->buttons & bit) return 1;
        // A D-pad binding whose button is up falls back to the left stick, where up is positive:
        // with a threshold of 8192, left_y = 9000 activates D-pad Up. Other buttons have no such
        // fallback.
        switch (bit) {
            case kCtlDpadUp: return sample->left_y > t;
            case kCtlDpadDown: return sample->left_y < -t;
            case kCtlDpadLeft: return sample->left_x < -t;
            case kCtlDpadRight: return sample->left_x > t;
            default: return 0;
        }
    }
    if (code >= kBindAxisFirst && code <= kBindAxisLast) {
        // Code 109 gives offset 9: axis 9 / 2 = 4, the left trigger, and side 9 & 1 = 1, positive.
        const int axis = (code - kBindAxisFirst) / 2;
        const int positive = (code - kBindAxisFirst) & 1;
        int v = 0;
        int threshold = t;
        switch (axis) {
            case 0: v = sample->left_x; break;
            // The sample stores up as positive, but axis codes use SDL's sense, where up is
            // negative, so the sign is turned back. Code 102, the negative side of axis 1, thus
            // means stick up.
            case 1: v = -int(sample->left_y); break;
            case 2: v = sample->right_x; break;
            case 3: v = -int(sample->right_y); break;
            case 4: v = sample->left_trigger; threshold = trigger_threshold; break;
            default: v = sample->right_trigger; threshold = trigger_threshold; break;
        }
        // Trigger values run from 0 to 254, so the negative trigger codes 108 and 110 can't become
        // active.
        return positive ? v > threshold : v < -threshold;
    }
    return 0;
}

uint32_t controller_pad_mask(const ControllerSample* sample, int stick_threshold,
                             int trigger_threshold, const int32_t bindings[kPadSlotCount]) {
    uint32_t mask = 0;
    for (int i = 0; i < kPadSlotCount; ++i)
        if (controller_binding_active(sample, bindings[i], stick_threshold, trigger_threshold))
            mask |= kPadSlotBit[i];
    return mask;
}

// A controller triggers an assist whichever player it serves, even if no player's source is set to
// controller. The fixed stick threshold also applies to the left-stick fallback of a D-pad
// binding.
uint32_t assist_mask(const int32_t assist_keys[4], const int32_t assist_pads[4], KeyPredicate down,
                     const uint8_t* keyboard, const ControllerSample* samples, int sample_count,
                     int trigger_threshold) {
    uint32_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        int held = assist_keys[i] > 0 && down(keyboard, assist_keys[i]);
        for (int s = 0; !held && s < sample_count; ++s)
            held = controller_binding_active(&samples[s], assist_pads[i], kAssistStickThreshold,
                                             trigger_threshold);
        if (held) mask |= 1u << i;
    }
    return mask;
}

// Clears only the four assist bits; higher bits of the mask pass through.
uint32_t assist_gate(uint32_t mask, int assists_on) {
    return assists_on ? mask : mask & ~0xFu;
}

uint32_t pads_combine(const uint32_t keyboard_masks[2], const ControllerSample* samples,
                      int sample_count, const int32_t sources[2], const int32_t deadzones[2],
                      const int32_t bindings[24]) {
    uint32_t value = 0;
    // Index of the next unclaimed controller; it moves on only when a player takes one. With
    // sources 1 and 2 and a single controller, player 2 gets samples[0]. With both sources 3,
    // player 1 gets it and player 2 is left with the keyboard.
    int next = 0;
    for (int j = 0; j < 2; ++j) {
        uint32_t mask = (sources[j] == 1 || sources[j] == 3) ? keyboard_masks[j] : 0;
        if ((sources[j] == 2 || sources[j] == 3) && next < sample_count) {
            mask |= controller_pad_mask(&samples[next], stick_threshold(deadzones[j]),
                                        kTriggerThreshold, &bindings[kPadSlotCount * j]);
            ++next;
        }
        // Player 2's Start, 0x008, lands at 0x008000.
        value |= (mask & 0xFFFu) << (12 * j);
    }
    return value;
}

namespace {

// What the game would get from a keyboard state and the controller samples:
// the pad value, the assist hotkeys and whether the settings window's
// controller combination (Guide, or Start with Back) is held.
struct InputMapped {
    uint32_t value;
    int hotkeys;
    int settings_combo;
};

InputMapped input_map(const uint8_t* keyboard, const ControllerSample* samples, int sample_count) {
    InputMapped m = {0, 0, 0};
    uint32_t buttons = 0;
    // The buttons of both controllers are merged first, so Start on one and Back on the other also
    // form the combination.
    for (int s = 0; s < sample_count; ++s) buttons |= samples[s].buttons;
    m.settings_combo =
        (buttons & kCtlGuide) || (buttons & (kCtlStart | kCtlBack)) == (kCtlStart | kCtlBack);
    // Returns before the pads and assists are mapped, so the combination's own buttons don't act
    // in the game.
    if (m.settings_combo) return m;

    const ControlsConfig& c = g_controls;
    // Assists read keys through key_down_in. With game_key_down_in, used for the pads below, the
    // assist keys would hide themselves.
    m.hotkeys = int(assist_gate(assist_mask(c.assist_keys, c.assist_pads, key_down_in, keyboard,
                                            samples, sample_count, kTriggerThreshold),
                                c.assist_enabled));
    uint32_t keyboard_masks[2];
    int32_t bindings[24];
    for (int j = 0; j < 2; ++j) {
        keyboard_masks[j] =
            keyboard_pad_mask(&c.keys[kPadSlotCount * j], game_key_down_in, keyboard);
        for (int i = 0; i < kPadSlotCount; ++i) {
            // Works on a copy: a code shared with an assist becomes 0, unbound, for the game,
            // while the configured binding stays intact for when assists are turned off. A cleared
            // D-pad code loses its stick fallback too.
            int32_t code = c.pads[kPadSlotCount * j + i];
            if (c.assist_enabled)
                for (int a = 0; a < 4; ++a)
                    if (code == c.assist_pads[a]) code = 0;
            bindings[kPadSlotCount * j + i] = code;
        }
    }
    m.value = pads_combine(keyboard_masks, samples, sample_count, c.source, c.deadzone, bindings);
    return m;
}

int gui_held(const uint8_t* keyboard) {
    return key_down_in(keyboard, SDL_SCANCODE_LGUI) || key_down_in(keyboard, SDL_SCANCODE_RGUI);
}

}  // namespace

// Maps one frame of input, or returns 0 while something else owns it. The hotkeys are cleared
// first so that an early return can't leave those of the previous frame standing.
uint32_t input_read_frame(int focused, const uint8_t* keyboard_state, const ControllerSample* samples,
                          int sample_count) {
    g_host.hotkeys = 0;
    // These exits come before the latch is examined, so an existing latch neither counts down nor
    // lifts while focus is away or a GUI key is held.
    if (!focused || gui_held(keyboard_state)) return 0;
    if (input_latch_for_menu()) return 0;

    uint8_t game_keys[SDL_NUM_SCANCODES];
    const uint8_t* keyboard = input_game_keyboard(keyboard_state, game_keys);
    const InputMapped m = input_map(keyboard, samples, sample_count);
    if (m.settings_combo) {
        // With the latch set, a held combination does not open the window again. It also keeps the
        // latch, as the countdown below is not reached.
        if (!g_host.input_latch) s_settings_open(0);
        return 0;
    }
    g_host.hotkeys = m.hotkeys;
    if (!g_host.input_latch) return m.value;
    // With two quiet frames left, two empty reads count down to 0 and the third lifts the latch.
    // Any held input sets the count to 0, so the first empty read after its release lifts it.
    if (m.value != 0 || m.hotkeys != 0)
        g_host.input_latch_quiet_frames = 0;   // held keys are known again: their release lifts it
    else if (g_host.input_latch_quiet_frames > 0)
        --g_host.input_latch_quiet_frames;
    else
        g_host.input_latch = 0;
    // The read that lifts the latch still delivers nothing; input flows from the next one.
    g_host.hotkeys = 0;
    return 0;
}

// Can only lift the latch, not set it. Remaining quiet frames are left alone, since
// input_read_frame counts them down once per frame and this function may run many times in
// between.
int input_latch_settle(const uint8_t* keyboard_state, const ControllerSample* samples, int sample_count) {
    if (!g_host.input_latch || g_host.input_latch_quiet_frames > 0 || menu_holds_keyboard())
        return g_host.input_latch;
    if (gui_held(keyboard_state)) return 1;
    uint8_t game_keys[SDL_NUM_SCANCODES];
    const InputMapped m = input_map(input_game_keyboard(keyboard_state, game_keys), samples, sample_count);
    if (!m.settings_combo && m.value == 0 && m.hotkeys == 0) g_host.input_latch = 0;
    return g_host.input_latch;
}

// Renews the latch at each call while the menu is open, so it can start to lift only after the
// menu closes.
int input_latch_for_menu() {
    if (!menu_holds_keyboard()) return 0;
    input_hold_until_released(0);
    return 1;
}

void input_set_settings_opener(SettingsOpenFn fn) {
    s_settings_open = fn ? fn : settings_window_open;
}

// --- SDL state -------------------------------------------------------------

int key_down(int scancode) {
    return key_down_in(SDL_GetKeyboardState(nullptr), scancode);
}

int game_key_down(int scancode) {
    return game_key_down_in(SDL_GetKeyboardState(nullptr), scancode);
}

int16_t axis_inverted(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    return axis_negate(SDL_GameControllerGetAxis(controller, axis));
}

void controller_sample_read(SDL_GameController* controller, ControllerSample* sample) {
    sample->buttons = 0;
    // SDL button b has binding code b + 1, so b indexes kButtonBits directly.
    for (int b = 0; b < kBindButtonLast; ++b)
        if (SDL_GameControllerGetButton(controller, SDL_GameControllerButton(b)))
            sample->buttons |= kButtonBits[b];
    sample->left_x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    sample->left_y = axis_inverted(controller, SDL_CONTROLLER_AXIS_LEFTY);
    sample->right_x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX);
    sample->right_y = axis_inverted(controller, SDL_CONTROLLER_AXIS_RIGHTY);
    const int lt = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    const int rt = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    // The clamp keeps a negative reading from wrapping in the uint8_t. Full travel gives 32767 /
    // 129 = 254; the pad threshold of 30 is first exceeded at 31 * 129 = 3999.
    sample->left_trigger = uint8_t(clamp_int(lt, 0, 32767) / 129);
    sample->right_trigger = uint8_t(clamp_int(rt, 0, 32767) / 129);
}

namespace {

// Packs the samples without gaps: a lone controller in slot 1 becomes samples[0] and goes to the
// first player who takes a controller. The count returned is the number of filled entries.
int controller_samples_now(ControllerSample samples[kSlotCount]) {
    int count = 0;
    for (int s = 0; s < kSlotCount; ++s)
        if (s_slots.slot[s]) controller_sample_read(s_slots.slot[s], &samples[count++]);
    return count;
}

}  // namespace

uint32_t host_read_input() {
    // Cleared here as well, because the return below skips input_read_frame.
    g_host.hotkeys = 0;
    const int focused =
        g_host.window && (SDL_GetWindowFlags(g_host.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    const uint8_t* keyboard = SDL_GetKeyboardState(nullptr);
    // Checked before the controllers are sampled, so no device is read when the result would be 0
    // anyway.
    if (!focused || gui_held(keyboard)) return 0;
    ControllerSample samples[kSlotCount];
    const int count = controller_samples_now(samples);
    return input_read_frame(focused, keyboard, samples, count);
}

// Runs after each handled event, so it leaves at once when there is no latch and skips the
// keyboard and controller reads.
void input_latch_settle_now() {
    if (!g_host.input_latch) return;
    uint8_t keyboard[SDL_NUM_SCANCODES];
    keyboard_as_of_taken(keyboard);
    ControllerSample samples[kSlotCount];
    const int count = controller_samples_now(samples);
    input_latch_settle(keyboard, samples, count);
}

void input_note_event(const SDL_Event* event) {
    // Must come first: a release gives back a withheld key, and the latch is then judged with that
    // change included.
    input_withheld_note_event(event);
    input_latch_settle_now();
}

// Rebuilds the keyboard as it was before the queued key events, finds how many of them belong to
// the closing keys, replays those for the latch and finally removes them. The controllers are
// sampled once, so only the keys change during the replay.
void input_drop_closing_keys() {
    SDL_Event queued[kKeyEventsPeeked];
    // Peeking leaves the events queued until the number to drop is known. A negative count means
    // failure and is treated as no events.
    const int count = SDL_PeepEvents(queued, kKeyEventsPeeked, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYUP);
    uint8_t keyboard[SDL_NUM_SCANCODES];
    // SDL's keyboard state already includes events still waiting in the queue, so their effect has
    // to be taken back.
    keyboard_before_events(SDL_GetKeyboardState(nullptr), queued, count > 0 ? count : 0, keyboard);
    ControllerSample samples[kSlotCount];
    const int sample_count = controller_samples_now(samples);
    input_latch_settle(keyboard, samples, sample_count);
    const int drop = count > 0 ? closing_key_events(keyboard, queued, count) : 0;
    // The dropped events pass in their order as the taken ones do: the latch
    // lifts at the release at which nothing is held any more.
    for (int i = 0; i < drop; ++i) {
        // The order matters: the key state changes, then a withheld key is given back, and only
        // then is the latch tested against the result.
        keyboard_apply_event(keyboard, &queued[i]);
        input_withheld_note_event(&queued[i]);
        input_latch_settle(keyboard, samples, sample_count);
    }
    // Removes from the front of the same event range as the peek, so these are the events just
    // replayed, provided nothing else has taken key events meanwhile.
    if (drop > 0) SDL_PeepEvents(queued, drop, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYUP);
}

// --- Controller slots ------------------------------------------------------

SDL_GameController* controller_slot(int slot) {
    return slot >= 0 && slot < kSlotCount ? s_slots.slot[slot] : nullptr;
}

// The previous occupant is neither closed nor returned. A caller that replaces it must keep the
// old pointer, as the haptics self-test does. A slot out of range is ignored.
void controller_slot_set(int slot, SDL_GameController* controller) {
    if (slot >= 0 && slot < kSlotCount) s_slots.slot[slot] = controller;
}

void controller_set_release_hook(ControllerReleaseFn fn) { s_slots.release = fn; }

// Opens devices not already held, each in the lowest empty slot: if slot 0 was vacated and slot 1
// is in use, a new controller takes slot 0 and becomes the rumbling one. A failed open leaves the
// slot empty for the next device.
void controllers_open_new() {
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        if (!SDL_IsGameController(i)) continue;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        bool open = false;
        for (int s = 0; s < kSlotCount; ++s)
            if (s_slots.slot[s] && controller_instance(s_slots.slot[s]) == id) open = true;
        if (open) continue;
        int empty = -1;
        for (int s = 0; s < kSlotCount && empty < 0; ++s)
            if (!s_slots.slot[s]) empty = s;
        if (empty < 0) return;   // both slots taken: the rest stay closed
        s_slots.slot[empty] = SDL_GameControllerOpen(i);
    }
}

// The other slot does not move up when one empties, so a controller in slot 1 stays there. An ID
// that matches no slot changes nothing.
void controller_close_removed(SDL_JoystickID instance_id) {
    for (int s = 0; s < kSlotCount; ++s) {
        SDL_GameController* controller = s_slots.slot[s];
        if (!controller || controller_instance(controller) != instance_id) continue;
        // The rumble worker may be driving slot 0: wait until it lets go.
        if (s == 0 && s_slots.release) s_slots.release();
        // Sent directly rather than through the worker, because the release hook has just
        // discarded pending requests and the controller is about to close.
        SDL_GameControllerRumble(controller, 0, 0, 0);
        SDL_GameControllerClose(controller);
        // Emptied at once, so later lookups don't return the closed controller.
        s_slots.slot[s] = nullptr;
    }
}

void controllers_close_all() {
    for (int s = 0; s < kSlotCount; ++s) {
        SDL_GameController* controller = s_slots.slot[s];
        if (!controller) continue;
        // The hook has to finish before the close, or the worker could still be inside a rumble
        // call on this controller.
        if (s == 0 && s_slots.release) s_slots.release();
        SDL_GameControllerRumble(controller, 0, 0, 0);
        SDL_GameControllerClose(controller);
        s_slots.slot[s] = nullptr;
    }
}

// Updates SDL's controller state itself, so it does not depend on the event poll. Focus, latch and
// bindings play no part, and sticks and triggers are not reported.
uint32_t controller_buttons_now() {
    SDL_GameControllerUpdate();
    uint32_t buttons = 0;
    for (int s = 0; s < kSlotCount; ++s) {
        if (!s_slots.slot[s]) continue;
        for (int b = 0; b < kBindButtonLast; ++b)
            if (SDL_GameControllerGetButton(s_slots.slot[s], SDL_GameControllerButton(b)))
                buttons |= kButtonBits[b];
    }
    return buttons;
}
