// SDL's game-controller subsystem with virtual controllers, for the tests of
// the controller slots and the rumble worker.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/host_session.h"
#include "input/haptics.h"
#include "input/input.h"

using RumbleFn = int(SDLCALL*)(void* userdata, Uint16 low, Uint16 high);

class InputSdlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host_session_reset();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override {
        haptics_stop();
        controllers_close_all();
        // Detach from the highest index down: indexes shift as devices go.
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Attaches a virtual game controller; returns its instance id.
    SDL_JoystickID attach(const char* name, RumbleFn rumble = nullptr,
                          void* userdata = nullptr) {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 6;
        desc.nbuttons = 21;
        desc.name = name;
        desc.userdata = userdata;
        desc.Rumble = rumble;
        const int device = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(device, 0) << SDL_GetError();
        return SDL_JoystickGetDeviceInstanceID(device);
    }

    static void detach(SDL_JoystickID instance) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
    }
};
