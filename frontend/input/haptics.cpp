// Controller rumble worker: the main thread posts one pending request (a pulse
// or a stop) and the worker thread drives the controller in slot 0, because a
// rumble call can block inside the controller driver.
#include "input/haptics.h"

#include <SDL.h>

#include <cstdio>

#include "thread_priority.h"

#include "app/host_session.h"
#include "input/input.h"

namespace {

// Values of the worker's one pending slot. The codes outside callers pass to haptics_request are
// the same 1 and 2, so the numbers must stay in step with the header.
constexpr int kRequestNone = 0;
constexpr int kRequestPulse = 1;
constexpr int kRequestStop = 2;

// The self-test recognises a pulse by exactly this pair of strengths and a stop by two zeros, so
// the pair must not become 0, 0.
constexpr Uint16 kPulseLow = 10240;
constexpr Uint16 kPulseHigh = 20480;
constexpr Uint32 kPulseMs = 55;

// One per process; all zero while no worker exists.
struct HapticsWorker {
    SDL_mutex* mutex;
    SDL_cond* cond;
    SDL_Thread* thread;
    int pending;   // 0 none, 1 pulse, 2 stop
    int quit;
    int busy;      // the worker is calling the driver
};
// The mutex guards pending, quit and busy. One condition serves both directions: the worker waits
// on it for work, the main thread waits on it for busy to drop, hence the broadcasts.
HapticsWorker s_worker;

// Takes one request at a time: copy it and mark busy under the lock, call the driver unlocked,
// then lock again and announce idle. Clearing pending and setting busy happen in one locked
// stretch, so haptics_quiesce can't find both clear while a request is about to run.
int haptics_thread_main(void*) {
    // Started from the main thread, raised while pacing runs: the worker
    // runs at the base.
    thread_priority_to_base();
    SDL_LockMutex(s_worker.mutex);
    while (!s_worker.quit) {
        while (!s_worker.quit && s_worker.pending == kRequestNone)
            SDL_CondWait(s_worker.cond, s_worker.mutex);
        // Quit wins over a request that is still pending; that request is not carried out.
        if (s_worker.quit) break;
        const int request = s_worker.pending;
        // The slot is looked up when the request is taken, not when it was posted, so a pulse goes
        // to the controller in slot 0 at this moment.
        SDL_GameController* controller = controller_slot(0);
        s_worker.pending = kRequestNone;
        s_worker.busy = 1;
        // The driver call may block. Holding the lock across it would make haptics_request block
        // the main thread as well.
        SDL_UnlockMutex(s_worker.mutex);
        if (controller) {
            if (request == kRequestPulse)
                SDL_GameControllerRumble(controller, kPulseLow, kPulseHigh, kPulseMs);
            else
                SDL_GameControllerRumble(controller, 0, 0, 0);
        }
        SDL_LockMutex(s_worker.mutex);
        s_worker.busy = 0;
        SDL_CondBroadcast(s_worker.cond);
    }
    s_worker.busy = 0;
    SDL_CondBroadcast(s_worker.cond);
    SDL_UnlockMutex(s_worker.mutex);
    return 0;
}

}  // namespace

// Returns 1 also when rumble is switched off or a worker already exists, so 1 does not prove that
// a thread runs; haptics_running tells that. Each object is created only if the one before it
// succeeded, and 0 means a creation failed.
int haptics_start() {
    if (!g_host.haptics_enabled || s_worker.thread) return 1;
    s_worker.mutex = SDL_CreateMutex();
    if (s_worker.mutex) s_worker.cond = SDL_CreateCond();
    if (s_worker.cond)
        s_worker.thread = SDL_CreateThread(haptics_thread_main, "QVR1 haptics", nullptr);
    if (s_worker.thread) {
        // Closing the rumbling controller waits until the worker lets go.
        controller_set_release_hook(haptics_quiesce);
        return 1;
    }
    if (s_worker.cond) SDL_DestroyCond(s_worker.cond);
    if (s_worker.mutex) SDL_DestroyMutex(s_worker.mutex);
    // Back to all zero, so requests are ignored and a later haptics_start can try again.
    s_worker = HapticsWorker{};
    return 0;
}

// Does nothing without a worker. A pulse followed by a stop before the worker wakes leaves just
// the stop to run.
void haptics_request(int request) {
    if (!s_worker.thread) return;
    SDL_LockMutex(s_worker.mutex);
    s_worker.pending = request;   // a newer request replaces a pending one
    // Broadcast: the main thread may also be waiting on the same condition.
    SDL_CondBroadcast(s_worker.cond);
    SDL_UnlockMutex(s_worker.mutex);
}

// Drops the pending request and waits out a running driver call. The worker is then idle only
// until the next haptics_request, so the caller must close the controller before posting again.
void haptics_quiesce() {
    if (!s_worker.mutex) return;
    SDL_LockMutex(s_worker.mutex);
    s_worker.pending = kRequestNone;
    while (s_worker.busy) SDL_CondWait(s_worker.cond, s_worker.mutex);
    SDL_UnlockMutex(s_worker.mutex);
}

void haptics_stop() {
    if (!s_worker.thread) return;
    SDL_LockMutex(s_worker.mutex);
    s_worker.pending = kRequestNone;
    while (s_worker.busy) SDL_CondWait(s_worker.cond, s_worker.mutex);
    // Set under the same lock that saw busy clear, so the worker can't start another request in
    // between.
    s_worker.quit = 1;
    SDL_CondBroadcast(s_worker.cond);
    SDL_UnlockMutex(s_worker.mutex);
    // The worker still locks the mutex on its way out, so it must be joined before the condition
    // and mutex are destroyed.
    SDL_WaitThread(s_worker.thread, nullptr);
    controller_set_release_hook(nullptr);
    SDL_DestroyCond(s_worker.cond);
    SDL_DestroyMutex(s_worker.mutex);
    s_worker = HapticsWorker{};
}

int haptics_running() { return s_worker.thread != nullptr; }

// Does not look at haptics_enabled: a motor must still be stoppable after the setting goes off.
// Without a worker the driver is called directly on the calling thread.
void rumble_stop() {
    if (s_worker.thread) {
        haptics_request(kRequestStop);
        return;
    }
    if (SDL_GameController* controller = controller_slot(0))
        SDL_GameControllerRumble(controller, 0, 0, 0);
}

void rumble_pulse() {
    if (g_host.haptics_enabled && controller_slot(0)) haptics_request(kRequestPulse);
}

// --- Self-test on SDL's virtual game controller ----------------------------

namespace {

// Atomic because the worker thread counts while the test thread polls.
struct RumbleCounts {
    SDL_atomic_t pulses;
    SDL_atomic_t stops;
};

int SDLCALL test_rumble(void* userdata, Uint16 low, Uint16 high) {
    auto* counts = static_cast<RumbleCounts*>(userdata);
    if (low == kPulseLow && high == kPulseHigh) SDL_AtomicIncRef(&counts->pulses);
    if (low == 0 && high == 0) SDL_AtomicIncRef(&counts->stops);
    return 0;
}

// Waits up to 100 * 5 = 500 ms for the first count and returns 0 if none came.
int poll_count(SDL_atomic_t* counter) {
    for (int i = 0; i < 100 && SDL_AtomicGet(counter) == 0; ++i) SDL_Delay(5);
    return SDL_AtomicGet(counter);
}

}  // namespace

int haptics_output_test() {
    // Static, because the virtual device keeps this address as its userdata.
    static RumbleCounts counts;
    SDL_AtomicSet(&counts.pulses, 0);
    SDL_AtomicSet(&counts.stops, 0);

    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 6;
    desc.nbuttons = 21;
    desc.name = "QVR1 rumble output test";
    desc.userdata = &counts;
    desc.Rumble = test_rumble;
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    if (device < 0) return 1;

    const int saved_enabled = g_host.haptics_enabled;
    SDL_GameController* saved_slot = controller_slot(0);
    bool ok = false;
    SDL_GameController* controller = SDL_GameControllerOpen(device);
    if (controller && SDL_GameControllerHasRumble(controller)) {
        controller_slot_set(0, controller);
        g_host.haptics_enabled = 1;
        // The second call takes the path for an existing worker and must also report success.
        if (haptics_start() && haptics_start()) {
            rumble_pulse();
            if (poll_count(&counts.pulses) == 1) {
                // Switched off before the stop: the stop must still reach the driver, while the
                // pulse after it must not.
                g_host.haptics_enabled = 0;
                rumble_stop();
                rumble_pulse();   // rumble is off: must do nothing
                poll_count(&counts.stops);
                // Gives a pulse that wrongly got through time to be counted before the check.
                SDL_Delay(20);
                ok = SDL_AtomicGet(&counts.pulses) == 1 && SDL_AtomicGet(&counts.stops) > 0;
            }
        }
    }

    // The worker ends first, since it may hold the virtual controller; after that the controller
    // can be closed, the old slot restored and the device detached.
    haptics_stop();
    if (controller) SDL_GameControllerClose(controller);
    controller_slot_set(0, saved_slot);
    SDL_JoystickDetachVirtual(device);
    g_host.haptics_enabled = saved_enabled;

    if (!ok) {
        std::fprintf(stderr, "Haptics output test failed: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("HAPTICS_OUTPUT_PASS: real worker pulse, disable and stop reach the SDL "
                "virtual-controller driver\n");
    return 0;
}
