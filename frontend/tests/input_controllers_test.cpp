// Controller slots on SDL's virtual game controllers: opening in slot order,
// closing removed controllers, samples and the settings-window buttons.
#include "input_sdl_fixture.h"

namespace {

// The instance id stays with a pad for as long as it is attached, while SDL's device index shifts
// when another pad goes away, so the tests compare ids. An empty slot gives -1, which no attached
// pad has.
SDL_JoystickID slot_instance(int slot) {
    SDL_GameController* c = controller_slot(slot);
    return c ? SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) : -1;
}

// SDL's virtual-device setters take the joystick beneath the controller, not the controller. The
// slot must be filled first.
SDL_Joystick* slot_joystick(int slot) {
    return SDL_GameControllerGetJoystick(controller_slot(slot));
}

using InputControllers = InputSdlTest;

TEST_F(InputControllers, SlotsFillInOrderAndAThirdWaitsForAFreeSlot) {
    const SDL_JoystickID first = attach("pad one");
    const SDL_JoystickID second = attach("pad two");
    const SDL_JoystickID third = attach("pad three");
    controllers_open_new();
    EXPECT_EQ(slot_instance(0), first);
    EXPECT_EQ(slot_instance(1), second);
    EXPECT_EQ(controller_slot(2), nullptr);

    // Opening again changes nothing: open controllers are recognised.
    controllers_open_new();
    EXPECT_EQ(slot_instance(0), first);
    EXPECT_EQ(slot_instance(1), second);

    controller_close_removed(third);   // not open: nothing happens
    EXPECT_EQ(slot_instance(0), first);
    EXPECT_EQ(slot_instance(1), second);

    detach(first);   // the controller-removed event
    controller_close_removed(first);
    EXPECT_EQ(controller_slot(0), nullptr);
    EXPECT_EQ(slot_instance(1), second);
    // The third pad has been attached all along without a slot, so this call puts it in the freed
    // slot 0, while the second pad keeps slot 1.
    controllers_open_new();   // the next controller-added event
    EXPECT_EQ(slot_instance(0), third);
    EXPECT_EQ(slot_instance(1), second);

    controllers_close_all();
    EXPECT_EQ(controller_slot(0), nullptr);
    EXPECT_EQ(controller_slot(1), nullptr);
}

TEST_F(InputControllers, SampleReadsButtonsInvertedSticksAndScaledTriggers) {
    attach("pad one");
    controllers_open_new();
    SDL_GameController* c = controller_slot(0);
    ASSERT_NE(c, nullptr);
    SDL_Joystick* j = slot_joystick(0);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_MISC1, 1);   // beyond button 14
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, 1234);
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_RIGHTX, -500);
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_RIGHTY, 700);
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    // The setters only stage values on the virtual device. This update carries them into the state
    // the getters read; without it the sample would still show the pad at rest.
    SDL_GameControllerUpdate();

    ControllerSample s{};
    controller_sample_read(c, &s);
    EXPECT_EQ(s.buttons, kCtlA | kCtlDpadRight);
    EXPECT_EQ(s.left_x, 1234);
    // Plain negation would give 32768, one more than a signed 16-bit axis holds, so the result is
    // held at 32767.
    EXPECT_EQ(s.left_y, 32767);   // -32768 negated
    EXPECT_EQ(s.right_x, -500);
    EXPECT_EQ(s.right_y, -700);
    EXPECT_EQ(axis_inverted(c, SDL_CONTROLLER_AXIS_LEFTY), 32767);
    // No test value was set for the left trigger, so its expectation is derived from what SDL
    // reports rather than assumed to be zero.
    const int left = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    const int right = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    EXPECT_EQ(right, 32767);
    EXPECT_EQ(s.left_trigger, left / 129);
    // 32767 / 129 in whole numbers is 254 (129 * 254 = 32766), so a full pull gives 254, not 255.
    EXPECT_EQ(s.right_trigger, 254);
}

TEST_F(InputControllers, ButtonsNowCoverBothSlots) {
    attach("pad one");
    attach("pad two");
    controllers_open_new();
    ASSERT_NE(controller_slot(1), nullptr);
    EXPECT_EQ(controller_buttons_now(), 0u);
    // A different button on each pad, so the combined mask shows if either slot was left out.
    SDL_JoystickSetVirtualButton(slot_joystick(0), SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualButton(slot_joystick(1), SDL_CONTROLLER_BUTTON_GUIDE, 1);
    EXPECT_EQ(controller_buttons_now(), kCtlStart | kCtlGuide);   // updates SDL's state itself
}

TEST_F(InputControllers, NoFocusedWindowReadsNothing) {
    attach("pad one");
    controllers_open_new();
    SDL_JoystickSetVirtualButton(slot_joystick(0), SDL_CONTROLLER_BUTTON_A, 1);
    SDL_GameControllerUpdate();
    // Button A is already down and visible to SDL here, so a zero result comes from the missing
    // window, not from an idle pad.
    g_host.window = nullptr;
    // Starts nonzero so that the zero below shows the read cleared it.
    g_host.hotkeys = 3;
    EXPECT_EQ(host_read_input(), 0u);
    EXPECT_EQ(g_host.hotkeys, 0);
}

}  // namespace
