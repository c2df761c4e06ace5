// The keys as the X server saw them: a key typed again told from a held
// key's repeat, a key held across a change of focus, and the next key
// peeked as it will be taken. The events are queued as SDL queues them
// under X (each window-system event just before the key events SDL makes
// of it) and taken as the UI's modal loop takes them: before each event
// the next key is peeked, then the event is taken and noted.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "input/key_retype.h"
#include "ui_test_support.h"

namespace {

class KeyRetype : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL's video (offscreen) holds the key map the events are made with.
        ASSERT_TRUE(ui_test_sdl_video()) << SDL_GetError();
        key_retype_start();
        key_retype_reset_for_test();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        key_retype_reset_for_test();
    }
};

// The keys of a row: R Return, Q a letter, S the left Shift, and K a key
// SDL has no code for (X sends its events, SDL makes no key event of them).
struct RowKey {
    char name;
    SDL_Scancode scancode;
    unsigned x_code;
};
constexpr RowKey kRowKeys[] = {
    {'R', SDL_SCANCODE_RETURN, 36},
    {'Q', SDL_SCANCODE_Q, 24},
    {'S', SDL_SCANCODE_LSHIFT, 50},
    {'K', SDL_SCANCODE_UNKNOWN, 200},
};

const RowKey* row_key(char name) {
    for (const RowKey& k : kRowKeys)
        if (k.name == name) return &k;
    return nullptr;
}

void push_key(SDL_Scancode scancode, Uint32 type, int repeat) {
    SDL_Event event = ui_test_key_event(SDL_GetKeyFromScancode(scancode), type, repeat);
    SDL_PushEvent(&event);
}

// Queues a row's events, its words separated by spaces: x+K and x-K X's
// press and release of K, d+K SDL's press, d*K SDL's press reported as an
// auto-repeat, u-K SDL's release, t a text, f(KEYS) the window's focus
// coming in with the key map of KEYS held, m(KEYS) that key map alone.
// A failure names the word it could not queue.
void push_row(const std::string& row) {
    std::istringstream words(row);
    std::string w;
    while (words >> w) {
        if (w == "t") {
            SDL_Event text;
            std::memset(&text, 0, sizeof text);
            text.type = SDL_TEXTINPUT;
            std::strcpy(text.text.text, "k");
            SDL_PushEvent(&text);
            continue;
        }
        if ((w[0] == 'f' || w[0] == 'm') && w.size() >= 3 && w[1] == '(' && w.back() == ')') {
            std::vector<unsigned> down;
            for (size_t i = 2; i + 1 < w.size(); ++i) {
                const RowKey* k = row_key(w[i]);
                ASSERT_NE(k, nullptr) << "no key " << w[i] << " in " << w;
                down.push_back(k->x_code);
            }
            ASSERT_TRUE(key_retype_push_x_key_map_for_test(down.data(), static_cast<int>(down.size()), w[0] == 'f'))
                << "SDL did not queue the window system's events of " << w << ": " << SDL_GetError();
            continue;
        }
        ASSERT_EQ(w.size(), 3u) << "no event " << w;
        const RowKey* k = row_key(w[2]);
        ASSERT_NE(k, nullptr) << "no key in " << w;
        if (w[0] == 'x') {
            ASSERT_TRUE(key_retype_push_x_key_for_test(k->x_code, w[1] == '+'))
                << "SDL did not queue the window system's event of " << w << ": " << SDL_GetError();
        } else if (w[0] == 'd') {
            push_key(k->scancode, SDL_KEYDOWN, w[1] == '*');
        } else if (w[0] == 'u') {
            push_key(k->scancode, SDL_KEYUP, 0);
        } else {
            FAIL() << "no event " << w;
        }
    }
}

// Takes the queued events as the modal loop does, and gives each press as
// it was handed on: p a press, r an auto-repeat, h an auto-repeat of a key
// held across a change of focus (key_retype_held_across_focus as it is
// taken). Every peek of a key event must find it as it is then taken.
std::string take_all() {
    std::string seen;
    std::vector<SDL_Event> peeks;   // of the next key event, with their signs in the timestamps
    for (int guard = 0; guard < 256; ++guard) {
        SDL_Event next;
        const int peeked = key_retype_peek_next(&next);
        if (peeked != kKeyNoneQueued) {
            next.common.timestamp = static_cast<Uint32>(peeked);
            peeks.push_back(next);
        }
        SDL_Event event;
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
            EXPECT_TRUE(peeks.empty()) << "a peek found a key event that never came";
            return seen;
        }
        const int retyped = key_retype_take(&event);
        if (event.type < SDL_KEYDOWN || event.type > SDL_TEXTINPUT) continue;
        const std::string label = "event " + std::to_string(guard + 1);
        for (const SDL_Event& p : peeks) {
            EXPECT_EQ(p.type, event.type) << label << ": a peek before it found another event";
            if (event.type != SDL_KEYDOWN || p.type != SDL_KEYDOWN) continue;
            EXPECT_EQ(p.key.keysym.scancode, event.key.keysym.scancode) << label << ": a peek found another key";
            EXPECT_EQ(p.key.repeat, event.key.repeat) << label << ": a peek before it gave another repeat flag";
            EXPECT_EQ(p.common.timestamp == kKeyQueuedRetyped, retyped != 0)
                << label << ": a peek before it gave another retype sign";
        }
        EXPECT_FALSE(peeks.empty()) << label << ": no peek found it";
        peeks.clear();
        if (event.type != SDL_KEYDOWN) continue;
        if (!event.key.repeat) seen += 'p';
        else seen += key_retype_held_across_focus(event.key.keysym.scancode) ? 'h' : 'r';
    }
    ADD_FAILURE() << "the queue did not empty";
    return seen;
}

TEST_F(KeyRetype, PressesAsTheWindowHandsThemOn) {
    struct Row {
        const char* what;
        const char* events;
        const char* presses;
    };
    const Row rows[] = {
        {"a key typed again at once (SDL reports a repeat, X's release before it) is a press",
         "x+R d+R x-R x+R d*R x-R u-R", "pp"},
        {"Return held while Q is typed and let go: Return's repeats stay repeats",
         "x+R d+R x+R d*R x+Q d+Q t x-Q u-Q x+R d*R x+R d*R", "prprr"},
        {"a key SDL has no code for let go and pressed, its text alone, then Return's repeat",
         "x+R d+R x-K x+K t x+R d*R", "pr"},
        {"that key let go, pressed and let go again, then Return's repeat",
         "x+R d+R x-K x+K x-K x+R d*R", "pr"},
        {"its text alone, then a repeat of Return with no X event of its own (an input method's key)",
         "x+R d+R x-K x+K t d*R", "pr"},
        {"let go again, then such a repeat of Return", "x+R d+R x-K x+K x-K d*R", "pr"},
        {"pressed again, then SDL's release of Q as the window loses the keys, then such a repeat",
         "x+R d+R x+Q d+Q x-K x+K u-Q d*R", "ppr"},
        {"Return held across a change of focus (SDL lets go of it, then reports its next repeat as a "
         "press) stays held until let go; pressed again after, it acts",
         "x+R d+R x+R d*R u-R f(R) x+R d+R x+R d*R x-R u-R x+R d+R", "prhhp"},
        {"Return let go while the window was away and pressed again after it is back acts",
         "x+R d+R u-R f() x+R d+R x-R u-R", "pp"},
        {"a key pressed in another window and down as the window gets the keys is held",
         "f(R) x+R d+R x+R d*R x-R u-R x+R d+R", "hhp"},
        {"the left Shift held across a change of focus, which SDL reports by a press of its own",
         "x+S d+S u-S f(S) d+S x-S u-S", "ph"},
        {"a key map after the pointer came in (no focus) holds no key", "m(R) x+R d+R x-R u-R", "p"},
        {"another video driver: no window-system events", "d+R d*R u-R d+R d*R", "prpr"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.what) + ": " + row.events);
        key_retype_reset_for_test();
        push_row(row.events);
        if (HasFatalFailure()) return;
        EXPECT_EQ(take_all(), row.presses);
        EXPECT_FALSE(key_retype_held_across_focus(SDL_SCANCODE_RETURN)) << "Return still held after the row";
    }
}

}  // namespace
