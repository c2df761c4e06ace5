// Rumble worker on SDL's virtual game controller: the self-test, direct stops
// without a worker, rumble switched off, requests while the driver is busy,
// and closing the rumbling controller during a pulse.
#include <atomic>
#include <thread>

#include "input_sdl_fixture.h"

namespace {

// Rumble callback record: counts calls and, while `hold` is set, keeps the
// driver call blocked (refusing it, so SDL does not treat a repeat of the same
// pulse as already playing).
struct Driver {
    std::atomic<int> pulses{0};
    std::atomic<int> stops{0};
    std::atomic<int> entered{0};
    std::atomic<int> returned{0};
    std::atomic<bool> hold{false};
    std::atomic<bool> refuse{false};   // refuse every call: SDL then never skips a repeat
    std::atomic<SDL_threadID> thread{0};
};

int SDLCALL driver_rumble(void* userdata, Uint16 low, Uint16 high) {
    auto* d = static_cast<Driver*>(userdata);
    d->thread = SDL_ThreadID();
    if (low == 10240 && high == 20480) ++d->pulses;
    if (low == 0 && high == 0) ++d->stops;
    ++d->entered;
    const bool refused = d->hold.load() || d->refuse.load();
    while (d->hold.load()) SDL_Delay(1);
    ++d->returned;
    return refused ? -1 : 0;
}

void wait_for(const std::atomic<int>& counter, int value) {
    for (int i = 0; i < 2000 && counter.load() < value; ++i) SDL_Delay(1);
}

using InputHaptics = InputSdlTest;

TEST_F(InputHaptics, SelfTestPassesOnTheVirtualController) {
    testing::internal::CaptureStdout();
    const int result = haptics_output_test();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0) << SDL_GetError();
    EXPECT_EQ(out,
              "HAPTICS_OUTPUT_PASS: real worker pulse, disable and stop reach the SDL "
              "virtual-controller driver\n");
    // It leaves no worker, no controller and no virtual device behind.
    EXPECT_EQ(haptics_running(), 0);
    EXPECT_EQ(controller_slot(0), nullptr);
    EXPECT_EQ(SDL_NumJoysticks(), 0);
    EXPECT_EQ(g_host.haptics_enabled, 1);
}

TEST_F(InputHaptics, StartStopAndRumbleSwitchedOff) {
    Driver d;
    attach("rumble pad", driver_rumble, &d);
    controllers_open_new();
    ASSERT_NE(controller_slot(0), nullptr);

    // Without a worker a stop goes straight to the controller on this thread.
    ASSERT_EQ(SDL_GameControllerRumble(controller_slot(0), 10240, 20480, 1000), 0);
    EXPECT_EQ(d.pulses.load(), 1);
    rumble_pulse();   // no worker: nothing
    rumble_stop();
    EXPECT_EQ(d.stops.load(), 1);
    EXPECT_EQ(d.thread.load(), SDL_ThreadID());
    EXPECT_EQ(d.pulses.load(), 1);

    // Rumble off: start does nothing and reports success.
    g_host.haptics_enabled = 0;
    EXPECT_EQ(haptics_start(), 1);
    EXPECT_EQ(haptics_running(), 0);

    g_host.haptics_enabled = 1;
    ASSERT_EQ(haptics_start(), 1);
    EXPECT_EQ(haptics_running(), 1);
    EXPECT_EQ(haptics_start(), 1);   // already running
    rumble_pulse();
    wait_for(d.pulses, 2);
    haptics_quiesce();
    EXPECT_EQ(d.pulses.load(), 2);
    EXPECT_NE(d.thread.load(), SDL_ThreadID());   // driven by the worker

    // Switched off again: pulses do nothing, stops still reach the controller.
    g_host.haptics_enabled = 0;
    rumble_pulse();
    rumble_stop();
    wait_for(d.stops, 2);
    haptics_quiesce();
    EXPECT_EQ(d.pulses.load(), 2);
    EXPECT_EQ(d.stops.load(), 2);
    EXPECT_EQ(haptics_running(), 1);   // the worker keeps running

    haptics_stop();
    EXPECT_EQ(haptics_running(), 0);
    haptics_stop();      // nothing left to stop
    haptics_quiesce();   // no mutex: nothing
}

TEST_F(InputHaptics, PulsesWhileBusyLeaveOnePendingRequest) {
    Driver d;
    attach("rumble pad", driver_rumble, &d);
    controllers_open_new();
    ASSERT_EQ(haptics_start(), 1);

    d.refuse = true;
    d.hold = true;
    rumble_pulse();
    wait_for(d.entered, 1);
    ASSERT_EQ(d.entered.load(), 1);
    rumble_pulse();   // stays pending while the driver call blocks
    rumble_pulse();   // replaces it: still one request
    d.hold = false;
    wait_for(d.entered, 2);
    SDL_Delay(30);    // room for a wrongly queued third call
    EXPECT_EQ(d.entered.load(), 2);
    haptics_quiesce();
    EXPECT_EQ(d.pulses.load(), 2);
    EXPECT_EQ(d.returned.load(), 2);
}

TEST_F(InputHaptics, ClosingTheRumblingControllerWaitsForTheDriver) {
    Driver d;
    const SDL_JoystickID id = attach("rumble pad", driver_rumble, &d);
    controllers_open_new();
    ASSERT_EQ(haptics_start(), 1);

    d.hold = true;
    rumble_pulse();
    wait_for(d.entered, 1);
    ASSERT_EQ(d.entered.load(), 1);

    // quiesce alone: returns only once the driver call has returned
    std::atomic<int> quiesced{0};
    std::atomic<int> returned_at_quiesce{-1};
    std::thread waiter([&] {
        haptics_quiesce();
        returned_at_quiesce = d.returned.load();
        quiesced = 1;
    });
    SDL_Delay(30);
    EXPECT_EQ(quiesced.load(), 0);
    d.hold = false;
    waiter.join();
    EXPECT_EQ(returned_at_quiesce.load(), 1);

    // and the removal path during another pulse
    d.hold = true;
    rumble_pulse();
    wait_for(d.entered, 2);
    std::atomic<int> returned_at_close{-1};
    std::thread closer([&] {
        controller_close_removed(id);
        returned_at_close = d.returned.load();
    });
    SDL_Delay(30);
    d.hold = false;
    closer.join();
    EXPECT_EQ(returned_at_close.load(), 2);
    EXPECT_EQ(controller_slot(0), nullptr);
    // A pulse with slot 0 empty asks nothing of the worker.
    rumble_pulse();
    haptics_quiesce();
    EXPECT_EQ(d.entered.load(), 2);
}

}  // namespace
