// The "Phosphor colors" choice bound to the CPU-side screen filter.
#include "present/screen_filter.h"
#include "settings/settings_model.h"

// Binds a filter kind from 0 to 3, then runs pixels through the selected filter; kind 0 returns
// the source pointer itself, with no copy.
ScreenFilterBinding g_screen_filter_binding = {0};

bool screen_filter_bind(ScreenFilterBinding* binding, int kind) {
    if (!binding || kind < 0 || kind > 3) return false;
    binding->kind = kind;
    return screen_filter_select(kind) >= 0;
}

const uint32_t* screen_filter_run(const ScreenFilterBinding* binding, const uint32_t* source, uint32_t* destination,
                                  size_t pixel_count) {
    if (!binding || binding->kind == 0) return source;
    if (destination && screen_filter_active()) {
        screen_filter_apply(source, destination, pixel_count);
        return destination;
    }
    // A nonzero kind is bound, but destination is null or no filter is active: nothing was
    // written.
    return nullptr;
}
