// Drawing host of the UI: the ImGui context, its SDL and OpenGL back ends and
// the presenter overlay that draws the menu bar, the settings window and the
// dialogs over the game picture.
#include "ui/ui_host.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <sys/stat.h>

#include "input/key_retype.h"
#include "ui/ui_app.h"
#include "present/closed_windows.h"
#include "present/d3d11_overlay.h"
#include "present/presenter.h"
#include "ui/shown_text.h"
#include "ui/ui_draw.h"

namespace {

struct UiHostState {
    SDL_Window* window;          // the game window (null before it exists)
    ImGuiContext* context;
    int gl_ready;                // OpenGL back end initialised
    int gl_failed;
    // A dialog window of its own, used before the game window exists.
    SDL_Window* dialog_window;
    SDL_GLContext dialog_gl;
    float scale;
    float font_size;             // pixels of the loaded font at scale 1
    int drawing;                 // inside draw_frame (and so inside a present)
    // A pointer that stands in for the system's mouse (tests on a video
    // driver without one): position in window pixels and the left button.
    int pointer_set;
    float pointer_x, pointer_y;
    int pointer_down;
    int dialogs_forced;          // tests: dialogs shown on any video driver
    // What ImGui was told of each key since the last frame was built
    // (kKeyPressedSinceFrame, kKeyReleasedSinceFrame, 0 nothing), and the
    // releases of keys pressed since then, held back until the next frame
    // has been built: ImGui reads a key as the state it is in when a frame
    // begins, so a key pressed and released between two frames would never
    // be seen down, and one released and pressed again never seen up.
    // Every such release is kept, in its order, however many keys come
    // between two frames.
    unsigned char key_since_frame[SDL_NUM_SCANCODES];
    std::vector<SDL_Event> held_releases;
    // The keys down as their events reached the UI, and those withheld from
    // it: down when a window opened (or got the keys back), until they are
    // released. A withheld press's text comes as the next key or text event:
    // text_withheld drops it. last_press is the key of the last key or text
    // event when that was a press (0 otherwise): its text may still be on
    // its way.
    unsigned char down[SDL_NUM_SCANCODES];
    unsigned char withheld[SDL_NUM_SCANCODES];
    int text_withheld;
    int last_press;
    // Frames for which key and text events stay in SDL's queue, in their
    // order, until the field that is to take the keyboard has it (0: none).
    int keys_wait_frames;
    // The keys whose release ImGui was given for a key typed again that SDL
    // reports as an auto-repeat (input/key_retype.h), until that press comes.
    unsigned char retype_released[SDL_NUM_SCANCODES];
};
UiHostState s_host;

constexpr unsigned char kKeyPressedSinceFrame = 1;
constexpr unsigned char kKeyReleasedSinceFrame = 2;

void withheld_keys_clear() {
    std::memset(s_host.down, 0, sizeof s_host.down);
    std::memset(s_host.withheld, 0, sizeof s_host.withheld);
    s_host.text_withheld = 0;
    s_host.last_press = 0;
    s_host.keys_wait_frames = 0;
}

// Notes a key event or a text event on its way to the UI; 1 when it is
// withheld: the auto-repeats of a key held since a window opened or across
// a change of focus (input/key_retype.h: its presses come as repeats), and
// the text they type. A fresh press of such a key (not a repeat) shows that
// it was let go meanwhile, even when its release never came (the events of
// a closing window are flushed), and reaches the UI. Other events leave the
// state as it is: a press's text follows the press, whatever comes between.
int key_withheld(const SDL_Event* event) {
    if (event->type != SDL_TEXTINPUT && event->type != SDL_KEYDOWN && event->type != SDL_KEYUP) return 0;
    const int text_withheld = s_host.text_withheld;
    s_host.text_withheld = 0;
    s_host.last_press = 0;
    if (event->type == SDL_TEXTINPUT) return text_withheld;
    const int key = event->key.keysym.scancode;
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES) return 0;
    if (event->type == SDL_KEYUP) {
        s_host.down[key] = 0;
        s_host.withheld[key] = 0;
        return 0;
    }
    s_host.down[key] = 1;
    if ((s_host.withheld[key] || key_retype_held_across_focus(key)) && event->key.repeat) {
        s_host.text_withheld = 1;
        return 1;
    }
    s_host.withheld[key] = 0;
    s_host.last_press = key;
    return 0;
}

// Return, keypad Enter and Space press the focused control of a window:
// held, they press it once, and their auto-repeats press nothing.
int repeats_a_press(const SDL_Event* event) {
    if (event->type != SDL_KEYDOWN || !event->key.repeat) return 0;
    const SDL_Keycode key = event->key.keysym.sym;
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
}

// The keys one frame of a window takes. ImGui reads a frame's keys as the
// state they leave and its typed text before its key presses, whatever
// their order: BackSpace and a letter typed after it in one frame would
// type the letter and delete it, and a key pressed twice would act once.
// So a frame takes a key that acts by its state (one that types no text:
// BackSpace, Return, the arrows, Tab) only as its last key: the next key or
// text waits for the next frame. A press of a key that ImGui was told of
// since the last frame was built (pressed, or released: a release held
// back to after that frame counts) waits too, so that ImGui reads the key
// up in a frame of its own before it is down again. Text and the releases
// of other keys come as they are. ImGui reads the modifiers once a frame
// too, and drops a frame's text while Ctrl is down: a frame takes a
// modifier's press or release only before its first other key or text, so
// that each key acts with the modifiers of its own event (event_to_imgui);
// a change after that waits for the next frame.
struct FrameKeys {
    int pending;   // scancode of the key press just handed on, its text not seen yet (0 none)
    int acted;     // a key that types no text was pressed in this frame
    int keyed;     // a key other than a modifier was pressed, or text typed, in this frame
};

int is_modifier_key(int scancode) {
    return (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) || scancode == SDL_SCANCODE_MODE;
}

// An event to ImGui, a key event with the modifiers of that event: SDL's
// backend reads them from SDL_GetModState(), the state after every event
// SDL has taken from the window system so far, which for keys that come
// together is the state after the last of them (a Ctrl+A sent at once
// would reach ImGui as an A alone).
void event_to_imgui(const SDL_Event* event) {
    ImGui_ImplSDL2_ProcessEvent(event);
    if (event->type != SDL_KEYDOWN && event->type != SDL_KEYUP) return;
    const Uint16 mod = event->key.keysym.mod;
    ImGuiIO& io = ImGui::GetIO();
    io.KeyShift = (mod & KMOD_SHIFT) != 0;
    io.KeyCtrl = (mod & KMOD_CTRL) != 0;
    io.KeyAlt = (mod & KMOD_ALT) != 0;
    io.KeySuper = (mod & KMOD_GUI) != 0;
}

// A key's release that the window system did not send (the key typed again
// and reported as an auto-repeat, or held as a window takes the keys), with
// the modifiers `mod`.
SDL_Event made_release(int key, Uint16 mod) {
    SDL_Event release;
    std::memset(&release, 0, sizeof release);
    release.type = SDL_KEYUP;
    release.key.state = SDL_RELEASED;
    release.key.keysym.scancode = static_cast<SDL_Scancode>(key);
    release.key.keysym.mod = mod;
    return release;
}

// The press noted before `event` typed no text: it acts by its state
// (modifier keys are read with the key they come with).
void frame_keys_settle(FrameKeys* frame) {
    if (frame->pending && !is_modifier_key(frame->pending)) frame->acted = 1;
    frame->pending = 0;
}

// Notes an event handed on to the window in this frame.
void frame_keys_note(FrameKeys* frame, const SDL_Event* event) {
    if (event->type == SDL_TEXTINPUT || event->type == SDL_TEXTEDITING) {
        frame->pending = 0;   // the text of the press before it
        frame->keyed = 1;
        return;
    }
    frame_keys_settle(frame);
    if (event->type != SDL_KEYDOWN) return;
    frame->pending = event->key.keysym.scancode;
    if (!is_modifier_key(frame->pending)) frame->keyed = 1;
}

// Gives ImGui the release SDL dropped before a key typed again that SDL
// reports as an auto-repeat (input/key_retype.h), once: after
// the frame being built when the key was pressed in it, else at once; with
// the modifiers of the press it comes before.
void retype_release(int key, Uint16 mod) {
    if (s_host.retype_released[key]) return;
    s_host.retype_released[key] = 1;
    const SDL_Event release = made_release(key, mod);
    if (s_host.key_since_frame[key] == kKeyPressedSinceFrame) {
        s_host.held_releases.push_back(release);
        return;
    }
    s_host.key_since_frame[key] = kKeyReleasedSinceFrame;
    event_to_imgui(&release);
}

// Whether the next key or text event in SDL's queue may still come in this
// frame (everything else may). The next key is peeked as it will be taken
// (input/key_retype.h), the window system's events in front of it taken
// first: a key typed again counts as a press, its release given to ImGui
// first, and a press of a key held across a change of focus as a repeat.
int frame_keys_take_next(const FrameKeys* frame) {
    SDL_Event next;
    SDL_PumpEvents();
    const int peeked = key_retype_peek_next(&next);
    if (peeked == kKeyNoneQueued) return 1;
    if (next.type == SDL_TEXTINPUT || next.type == SDL_TEXTEDITING) return !frame->acted;
    const int key = next.key.keysym.scancode;
    const bool known = key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES;
    if (frame->keyed && is_modifier_key(key) && (next.type == SDL_KEYUP || !next.key.repeat)) return 0;
    if (next.type == SDL_KEYUP) return 1;
    if (peeked == kKeyQueuedRetyped && known) retype_release(key, next.key.keysym.mod);
    if (frame->acted || (frame->pending && !is_modifier_key(frame->pending))) return 0;
    if (!next.key.repeat && known && s_host.key_since_frame[key]) return 0;
    return 1;
}

// Takes the next event that is no key or text event from SDL's queue (1
// when there is one); key and text events stay queued in their order, and
// so do the window system's, which tell what a key event is
// (input/key_retype.h).
int take_event_but_keys(SDL_Event* event) {
    SDL_PumpEvents();
    if (SDL_PeepEvents(event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_SYSWMEVENT - 1) > 0) return 1;
    if (SDL_PeepEvents(event, 1, SDL_GETEVENT, SDL_SYSWMEVENT + 1, SDL_KEYDOWN - 1) > 0) return 1;
    return SDL_PeepEvents(event, 1, SDL_GETEVENT, SDL_TEXTINPUT + 1, SDL_LASTEVENT) > 0;
}

void held_keys_clear() {
    std::memset(s_host.key_since_frame, 0, sizeof s_host.key_since_frame);
    std::memset(s_host.retype_released, 0, sizeof s_host.retype_released);
    s_host.held_releases.clear();
}

// After a frame: the releases held back reach ImGui, so the next frame sees
// those keys up again (and a new press of one of them waits for it).
void held_keys_release() {
    std::memset(s_host.key_since_frame, 0, sizeof s_host.key_since_frame);
    for (const SDL_Event& release : s_host.held_releases) {
        s_host.key_since_frame[release.key.keysym.scancode] = kKeyReleasedSinceFrame;
        event_to_imgui(&release);
    }
    s_host.held_releases.clear();
}

constexpr float kFontPixels = 16.0f;
constexpr float kFramePaddingY = 5.0f;

const char* const kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

void load_font() {
    ImGuiIO& io = ImGui::GetIO();
    for (const char* path : kFontPaths) {
        struct stat st;
        if (stat(path, &st) == 0 && S_ISREG(st.st_mode)) {
            if (ImFont* font = io.Fonts->AddFontFromFileTTF(path, kFontPixels, nullptr, ui_host_font_ranges())) {
                // A character the font does not carry shows as a box, not
                // as a "?" that reads as part of the name. The atlas keeps
                // the choice when it builds the font.
                font->FallbackChar = kUiMissingGlyphChar;
                s_host.font_size = kFontPixels;
                return;
            }
        }
    }
    ImFont* font = io.Fonts->AddFontDefault();
    s_host.font_size = font ? font->FontSize : 13.0f;
}

// A held key repeats in the UI as the keyboard repeats it (its delay and
// rate, or not at all when repeat is off), as a letter's text does: ImGui's
// own repeat timer never fires (the context's repeat delay is endless), and
// each auto-repeat SDL reports of a key ImGui edits text with is one more
// press of it, given to ImGui one a frame. The repeats noted of each key
// and not given yet:
struct EditRepeatState {
    unsigned char pending[SDL_NUM_SCANCODES];
    float frame_seconds;   // tests: each frame's time step (0: the back end's clock)
};
EditRepeatState s_edit_repeat;

// The keys ImGui edits a text field with: every key its SDL back end maps
// but those that press a button or close a window (Return, keypad Enter,
// Space and Escape, which act once however long they are held).
bool edit_key(const ImGuiIO& io, int scancode) {
    for (int i = 0; i < ImGuiKey_COUNT; ++i) {
        if (io.KeyMap[i] != scancode) continue;
        return i != ImGuiKey_Enter && i != ImGuiKey_KeyPadEnter && i != ImGuiKey_Space && i != ImGuiKey_Escape;
    }
    return false;
}

// Notes a key event on its way to ImGui: an auto-repeat of an editing key
// counts one more press of it; a fresh press starts the count anew.
void edit_repeat_note(const SDL_Event* event) {
    if (event->type != SDL_KEYDOWN) return;
    const int key = event->key.keysym.scancode;
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES) return;
    unsigned char* pending = &s_edit_repeat.pending[key];
    if (!event->key.repeat) *pending = 0;
    else if (*pending < 0xFF && edit_key(ImGui::GetIO(), key)) ++*pending;
}

// Before ImGui's NewFrame: one noted repeat of each editing key reads as a
// fresh press in the frame (NewFrame takes a key that is down and was not
// as just pressed), once a frame has seen the key down: not while it is up
// (its next press starts the count anew), nor in the frame that takes its
// press.
void edit_repeat_give() {
    ImGuiIO& io = ImGui::GetIO();
    for (int i = 0; i < ImGuiKey_COUNT; ++i) {
        const int key = io.KeyMap[i];
        if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES || !s_edit_repeat.pending[key]) continue;
        if (io.KeysDownDuration[key] < 0.0f) continue;
        io.KeysDownDuration[key] = -1.0f;
        --s_edit_repeat.pending[key];
    }
}

ImGuiContext* context_create(SDL_Window* window) {
    IMGUI_CHECKVERSION();
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;   // nothing of the UI's layout is kept on disk
    io.LogFilename = nullptr;
    io.KeyRepeatDelay = FLT_MAX;   // keys repeat as the keyboard does (edit_repeat_note)
    std::memset(s_edit_repeat.pending, 0, sizeof s_edit_repeat.pending);
    load_font();
    ui_host_apply_theme();
    ImGui_ImplSDL2_InitForOpenGL(window, nullptr);
    return context;
}

void context_destroy(ImGuiContext* context, int gl_ready) {
    if (!context) return;
    ImGui::SetCurrentContext(context);
    if (gl_ready) ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context);
}

// The last motion that reached the UI (its window and position: the
// pointer's place), and whether it moved the pointer there: the sign kept
// with the event it is of.
struct PointerPlace {
    int known;                  // a motion reached the UI since the host began
    SDL_MouseMotionEvent last;
    int moved;
};
PointerPlace s_pointer_place;

void pointer_place_clear() { s_pointer_place = PointerPlace{}; }

int pointer_place_differs(const SDL_MouseMotionEvent& motion) {
    const SDL_MouseMotionEvent& last = s_pointer_place.last;
    return !s_pointer_place.known || motion.windowID != last.windowID || motion.x != last.x || motion.y != last.y;
}

int same_motion(const SDL_MouseMotionEvent& a, const SDL_MouseMotionEvent& b) {
    return a.timestamp == b.timestamp && a.windowID == b.windowID && a.which == b.which && a.state == b.state &&
           a.x == b.x && a.y == b.y && a.xrel == b.xrel && a.yrel == b.yrel;
}

// A motion reaching the UI: whether it moved the pointer, and its place.
void pointer_place_note(const SDL_Event* event) {
    if (event->type != SDL_MOUSEMOTION) return;
    s_pointer_place.moved = pointer_place_differs(event->motion);
    s_pointer_place.last = event->motion;
    s_pointer_place.known = 1;
}

// The pointer as the window's own motion events left it. The SDL back end
// reads the desktop-wide position, which SDL refreshes under X only on raw
// device input: a pointer moved by a warp (a remote desktop, an input tool)
// would stay, for ImGui, where the last button press was, and keep the item
// there (a label of the bar) drawn as under the pointer. While the pointer
// is over the window its position there is current.
//
// A pointer that has left the window (and drags nothing out of it) is over
// nothing of it: the desktop-wide position, stale as above, would keep the
// item it left drawn as under it.
void pointer_from_window(ImGuiIO* io) {
    SDL_Window* window = s_host.dialog_window ? s_host.dialog_window : s_host.window;
    if (!window || !ImGui::IsMousePosValid(&io->MousePos)) return;
    if (SDL_GetMouseFocus() != window) {
        if (!ImGui::IsAnyMouseDown()) io->MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        return;
    }
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    io->MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
}

// Builds one ImGui frame of every UI layer (after the renderer's NewFrame).
void build_frame() {
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    pointer_from_window(&io);
    if (s_host.pointer_set) {
        io.MousePos = ImVec2(s_host.pointer_x, s_host.pointer_y);
        io.MouseDown[0] = s_host.pointer_down != 0;
    }
    // While the keys lead an open menu, a pointer resting over another item
    // neither highlights it nor opens the menu under it.
    if (menu_keys_lead()) io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    s_host.scale = ui_host_scale_for(io.DisplaySize.x, io.DisplaySize.y);
    io.FontGlobalScale = s_host.scale;
    if (s_edit_repeat.frame_seconds > 0.0f) io.DeltaTime = s_edit_repeat.frame_seconds;
    edit_repeat_give();
    ImGui::NewFrame();
    s_host.drawing = 1;
    menu_bar_draw(settings_window_is_open() || pickers_active());
    settings_window_draw();
    pickers_draw();
    s_host.drawing = 0;
    ImGui::Render();
    held_keys_release();
}

// Draws one ImGui frame of every UI layer with the GL context current.
void draw_frame() {
    ImGui_ImplOpenGL3_NewFrame();
    build_frame();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void overlay_draw(void*, int drawable_width, int drawable_height) {
    ui_host_draw_overlay(drawable_width, drawable_height);
}

// The same under the Direct3D back end, through the toolkit's Vulkan renderer.
void overlay_draw_vulkan(void*, int, int) {
    if (!s_host.context) return;
    ImGui::SetCurrentContext(s_host.context);
    if (!d3d_overlay_ready()) return;
    build_frame();
    d3d_overlay_render(ImGui::GetDrawData());
}

}  // namespace

static_assert(kUiMissingGlyphChar == 0x25A1, "the box shown_text draws above U+FFFF");

std::string ui_font_text(const char* text) { return shown_text(text, kShownKeepBreaks | kShownBoxAboveBmp); }

std::string ui_font_name(const char* text) { return shown_text(text, kShownBoxAboveBmp); }

const ImWchar* ui_host_font_ranges() {
    // Basic Latin and Latin-1; for the names of the user's files and
    // folders Latin Extended-A and -B, the IPA and modifier letters, the
    // combining accents (a letter with an accent that composes no
    // character), Greek and Coptic and Cyrillic, and what their letters and
    // accents compose (names written decomposed are drawn composed): Latin
    // Extended Additional, Greek Extended and the three signs an equals or a
    // less- or greater-than sign makes with the long solidus overlay; the
    // General Punctuation block (dashes, quotation marks, the ellipsis), the
    // check mark of the menus, the box drawn for a character the font does
    // not carry and the replacement character that stands for bytes that
    // are not UTF-8. The atlas keeps the pointer, so the table is static.
    static const ImWchar kRanges[] = {
        0x0020, 0x00FF,
        0x0100, 0x04FF,
        0x1E00, 0x1FFF,
        0x2000, 0x206F,
        0x2260, 0x2260,
        0x226E, 0x226F,
        kUiMissingGlyphChar, kUiMissingGlyphChar,
        0x2713, 0x2713,
        0xFFFD, 0xFFFD,
        0,
    };
    return kRanges;
}

void ui_host_draw_overlay(int, int) {
    if (!s_host.context || s_host.gl_failed) return;
    ImGui::SetCurrentContext(s_host.context);
    if (!s_host.gl_ready) {
        if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
            s_host.gl_failed = 1;
            return;
        }
        s_host.gl_ready = 1;
    }
    draw_frame();
}

namespace {

int driver_is_real() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return 0;
    return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

void ui_host_apply_theme() {
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    auto rgb = [](int r, int g, int b) { return ImVec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
    const ImVec4 background = rgb(28, 29, 33);
    const ImVec4 text = rgb(235, 235, 240);
    const ImVec4 highlight = rgb(65, 65, 80);
    const ImVec4 face = rgb(43, 45, 52);
    const ImVec4 pressed = rgb(58, 78, 108);
    ImVec4* c = style.Colors;
    c[ImGuiCol_Text] = text;
    c[ImGuiCol_WindowBg] = background;
    c[ImGuiCol_ChildBg] = background;
    c[ImGuiCol_PopupBg] = background;
    c[ImGuiCol_MenuBarBg] = background;
    c[ImGuiCol_TitleBg] = background;
    c[ImGuiCol_TitleBgActive] = background;
    c[ImGuiCol_TitleBgCollapsed] = background;
    c[ImGuiCol_Header] = highlight;
    c[ImGuiCol_HeaderHovered] = highlight;
    c[ImGuiCol_HeaderActive] = pressed;
    c[ImGuiCol_Button] = face;
    c[ImGuiCol_ButtonHovered] = highlight;
    c[ImGuiCol_ButtonActive] = pressed;
    c[ImGuiCol_FrameBg] = face;
    c[ImGuiCol_FrameBgHovered] = highlight;
    c[ImGuiCol_FrameBgActive] = pressed;
    c[ImGuiCol_CheckMark] = text;
    c[ImGuiCol_Border] = rgb(70, 72, 82);
    style.WindowRounding = 0.0f;
    style.FrameRounding = 2.0f;
    style.PopupRounding = 0.0f;
    style.ItemSpacing = ImVec2(10.0f, 6.0f);
    style.FramePadding = ImVec2(8.0f, kFramePaddingY);
}

void ui_host_init(SDL_Window* window) {
    if (s_host.context) ui_host_shutdown();
    s_host.window = window;
    s_host.scale = 1.0f;
    if (!window) return;
    s_host.context = context_create(window);
    s_host.gl_ready = 0;
    s_host.gl_failed = 0;
    presenter_set_overlay(overlay_draw, nullptr);
    presenter_set_vulkan_overlay(overlay_draw_vulkan, nullptr);
}

void ui_host_shutdown() {
    pointer_place_clear();
    if (s_host.context) {
        presenter_set_overlay(nullptr, nullptr);
        ImGui::SetCurrentContext(s_host.context);
        presenter_set_vulkan_overlay(nullptr, nullptr);
        // The GL objects of the back end belong to the presenter's context;
        // release them only while a context is current.
        context_destroy(s_host.context, s_host.gl_ready && SDL_GL_GetCurrentContext() != nullptr);
        ImGui::SetCurrentContext(nullptr);
    }
    s_host.context = nullptr;
    s_host.window = nullptr;
    s_host.gl_ready = 0;
    s_host.gl_failed = 0;
    held_keys_clear();
    withheld_keys_clear();
}

SDL_Window* ui_host_window() { return s_host.window; }
int ui_host_drawing() { return s_host.drawing; }

void ui_host_set_pointer(int set, float x, float y, int left_down) {
    s_host.pointer_set = set;
    s_host.pointer_x = x;
    s_host.pointer_y = y;
    s_host.pointer_down = left_down;
}

int ui_host_active() { return s_host.context != nullptr || s_host.dialog_window != nullptr; }

float ui_host_scale() { return s_host.scale > 0.0f ? s_host.scale : 1.0f; }

float ui_host_scale_for(float window_width, float window_height) {
    // The layout is in 96-DPI units of an 880 x 760 area; small windows
    // shrink it (down to where its text still fits its controls; smaller
    // windows scroll), large ones grow it a little.
    const float scale = std::min(window_width / 880.0f, window_height / 760.0f);
    return std::clamp(scale, 0.75f, 1.5f);
}

int ui_host_menu_bar_rows(int window_width, int window_height, float pixels_per_unit) {
    // The main menu bar is one frame high: the scaled font plus the frame
    // padding above and below (the padding is not scaled).
    const float font = s_host.font_size > 0.0f ? s_host.font_size : kFontPixels;
    const float units = font * ui_host_scale_for(static_cast<float>(window_width), static_cast<float>(window_height)) +
                        2.0f * kFramePaddingY;
    return static_cast<int>(std::ceil(units * (pixels_per_unit > 0.0f ? pixels_per_unit : 1.0f) - 0.01f));
}

void ui_host_force_dialogs_for_test(int on) { s_host.dialogs_forced = on; }

int ui_host_can_show_dialog() {
    if (!driver_is_real() && !(s_host.dialogs_forced && s_host.window)) return 0;
    if (s_host.dialog_window) return 1;
    if (s_host.window) {
        // The game window draws dialogs through the presenter's overlay.
        return s_host.context && (presenter_is_d3d11() || (!s_host.gl_failed && SDL_GL_GetCurrentContext() != nullptr));
    }
    return 1;   // a dialog window of its own can be made
}

int ui_host_feed_event(const SDL_Event* event) {
    if (!event || key_withheld(event)) return 0;
    pointer_place_note(event);
    if (!s_host.dialog_window && !s_host.context) return 1;
    if (event->type == SDL_KEYDOWN || event->type == SDL_KEYUP) {
        const int key = event->key.keysym.scancode;
        if (key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES) {
            if (event->type == SDL_KEYDOWN) {
                s_host.key_since_frame[key] = kKeyPressedSinceFrame;
            } else if (s_host.key_since_frame[key] == kKeyPressedSinceFrame) {
                // Released before any frame saw it down: let go after the next one.
                s_host.held_releases.push_back(*event);
                return 1;
            } else {
                s_host.key_since_frame[key] = kKeyReleasedSinceFrame;
            }
        }
    }
    edit_repeat_note(event);
    event_to_imgui(event);
    return 1;
}

int ui_host_pointer_moved(const SDL_Event* event) {
    if (!event || event->type != SDL_MOUSEMOTION) return 0;
    // The motion fed last carries its own sign; one the UI was not fed
    // moved the pointer when it is elsewhere than the last place.
    if (s_pointer_place.known && same_motion(event->motion, s_pointer_place.last)) return s_pointer_place.moved;
    return pointer_place_differs(event->motion);
}

void ui_host_set_frame_seconds_for_test(float seconds) { s_edit_repeat.frame_seconds = seconds > 0.0f ? seconds : 0.0f; }

int ui_host_close_key(const SDL_Event* event) {
    if (!event || event->type != SDL_KEYDOWN || event->key.repeat) return 0;
    if (event->key.keysym.sym != SDLK_F4 || !(event->key.keysym.mod & KMOD_ALT)) return 0;
    SDL_Event close;
    std::memset(&close, 0, sizeof close);
    if (s_host.dialog_window) {
        // The window of its own: its close request, as its close button
        // (a window manager's) gives it.
        close.type = SDL_WINDOWEVENT;
        close.window.timestamp = SDL_GetTicks();
        close.window.windowID = SDL_GetWindowID(s_host.dialog_window);
        close.window.event = SDL_WINDOWEVENT_CLOSE;
    } else {
        close.type = SDL_QUIT;
        close.quit.timestamp = SDL_GetTicks();
    }
    SDL_PushEvent(&close);
    return 1;
}

int ui_host_dialog_close_request(const SDL_Event* event) {
    return event && s_host.dialog_window && event->type == SDL_WINDOWEVENT &&
           event->window.event == SDL_WINDOWEVENT_CLOSE &&
           event->window.windowID == SDL_GetWindowID(s_host.dialog_window);
}

void ui_host_withhold_held_keys() {
    const Uint8* keyboard = SDL_GetKeyboardState(nullptr);
    for (int key = SDL_SCANCODE_UNKNOWN + 1; key < SDL_NUM_SCANCODES; ++key)
        s_host.withheld[key] = s_host.down[key] || (keyboard && keyboard[key]);
    // The press that opened the window may have its text still on its way
    // (the next key or text event): it types nothing there either.
    if (s_host.last_press && s_host.withheld[s_host.last_press]) s_host.text_withheld = 1;
    if (!s_host.context) return;
    // ImGui sees every key up, a key held back for its next frame too: it
    // repeats a key it sees held on its own.
    ImGui::SetCurrentContext(s_host.context);
    const ImGuiIO& io = ImGui::GetIO();
    const Uint16 mod = static_cast<Uint16>(SDL_GetModState());
    for (int key = SDL_SCANCODE_UNKNOWN + 1; key < IM_ARRAYSIZE(io.KeysDown) && key < SDL_NUM_SCANCODES; ++key) {
        if (!io.KeysDown[key]) continue;
        const SDL_Event release = made_release(key, mod);
        event_to_imgui(&release);
    }
}

namespace {

// The game window's close is the program's quit request again (SDL's rule,
// or what the environment sets for it).
void quit_on_last_close_restore() { SDL_ResetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE); }

}  // namespace

int ui_host_dialog_begin(const char* title) {
    if (s_host.dialog_window) return 1;
    if (s_host.window) return 0;   // dialogs draw in the game window instead
    if (!driver_is_real()) return 0;
    // Closing the window of its own closes the dialog, as its Cancel or OK
    // does, and nothing else: SDL would also ask the program to quit as its
    // last window closes, and the quit request would close what comes next
    // (another box, the picker shown again, the game window). A quit request
    // of the system (a termination signal) still comes as one.
    SDL_SetHintWithPriority(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0", SDL_HINT_OVERRIDE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow(title ? title : "QVR1Recomp", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 820, 600,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                                              SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        quit_on_last_close_restore();
        return 0;
    }
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        closed_window_destroy(window);
        quit_on_last_close_restore();
        return 0;
    }
    SDL_GL_MakeCurrent(window, gl);
    SDL_GL_SetSwapInterval(1);
    ImGuiContext* context = context_create(window);
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context);
        SDL_GL_DeleteContext(gl);
        closed_window_destroy(window);
        quit_on_last_close_restore();
        return 0;
    }
    s_host.dialog_window = window;
    s_host.dialog_gl = gl;
    s_host.context = context;
    s_host.gl_ready = 1;
    return 1;
}

void ui_host_dialog_end() {
    if (!s_host.dialog_window) return;
    SDL_GL_MakeCurrent(s_host.dialog_window, s_host.dialog_gl);
    context_destroy(s_host.context, 1);
    ImGui::SetCurrentContext(nullptr);
    SDL_GL_MakeCurrent(s_host.dialog_window, nullptr);
    SDL_GL_DeleteContext(s_host.dialog_gl);
    closed_window_destroy(s_host.dialog_window);
    s_host.dialog_window = nullptr;
    s_host.dialog_gl = nullptr;
    s_host.context = nullptr;
    s_host.gl_ready = 0;
    held_keys_clear();
    quit_on_last_close_restore();
}

int ui_host_dialog_active() { return s_host.dialog_window != nullptr; }

namespace {

// The usable area of the dialog window's display and the window's frame
// (top, left, bottom, right); 0 when the area is not known.
int dialog_area(SDL_Rect* usable, int borders[4]) {
    if (!s_host.dialog_window) return 0;
    const int display = SDL_GetWindowDisplayIndex(s_host.dialog_window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, usable) != 0 || usable->w <= 0 || usable->h <= 0) return 0;
    if (SDL_GetWindowBordersSize(s_host.dialog_window, &borders[0], &borders[1], &borders[2], &borders[3]) != 0)
        borders[0] = borders[1] = borders[2] = borders[3] = 0;
    return 1;
}

}  // namespace

int ui_host_dialog_room(int* width, int* height) {
    SDL_Rect usable;
    int borders[4] = {0, 0, 0, 0};
    if (!dialog_area(&usable, borders)) return 0;
    *width = std::max(1, usable.w - borders[1] - borders[3]);
    *height = std::max(1, usable.h - borders[0] - borders[2]);
    return 1;
}

void ui_host_dialog_fit(int width, int height) {
    if (!s_host.dialog_window || width <= 0 || height <= 0) return;
    SDL_Rect usable;
    int borders[4] = {0, 0, 0, 0};
    const int known = dialog_area(&usable, borders);
    if (known) {
        width = std::min(width, std::max(1, usable.w - borders[1] - borders[3]));
        height = std::min(height, std::max(1, usable.h - borders[0] - borders[2]));
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(s_host.dialog_window, &w, &h);
    if (std::abs(w - width) <= 1 && std::abs(h - height) <= 1) return;
    SDL_SetWindowSize(s_host.dialog_window, width, height);
    // In the middle of the usable area, its frame included: the display's
    // middle may put a tall box under a panel or past the screen's edge.
    if (!known) {
        SDL_SetWindowPosition(s_host.dialog_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    const int outer_w = width + borders[1] + borders[3];
    const int outer_h = height + borders[0] + borders[2];
    SDL_SetWindowPosition(s_host.dialog_window, usable.x + (usable.w - outer_w) / 2 + borders[1],
                          usable.y + (usable.h - outer_h) / 2 + borders[0]);
}

void ui_host_dialog_least_height(int height) {
    if (!s_host.dialog_window || height <= 0) return;
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(s_host.dialog_window, &w, &h);
    if (h != height) SDL_SetWindowMinimumSize(s_host.dialog_window, std::max(w, 1), height);
}

namespace {

// The redraw of a modal step: through the dialog window of its own, or the
// game window's frame.
void draw_step() {
    if (s_host.dialog_window) {
        SDL_GL_MakeCurrent(s_host.dialog_window, s_host.dialog_gl);
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(s_host.dialog_window, &w, &h);
        ImGui::SetCurrentContext(s_host.context);
        // The dialog window has no game picture: a plain dark background.
        using ClearColorFn = void (*)(float, float, float, float);
        using ClearFn = void (*)(unsigned);
        using ViewportFn = void (*)(int, int, int, int);
        auto viewport = reinterpret_cast<ViewportFn>(SDL_GL_GetProcAddress("glViewport"));
        auto clear_color = reinterpret_cast<ClearColorFn>(SDL_GL_GetProcAddress("glClearColor"));
        auto clear = reinterpret_cast<ClearFn>(SDL_GL_GetProcAddress("glClear"));
        if (viewport) viewport(0, 0, w, h);
        if (clear_color) clear_color(28 / 255.0f, 29 / 255.0f, 33 / 255.0f, 1.0f);
        if (clear) clear(0x4000u);   // GL_COLOR_BUFFER_BIT
        draw_frame();
        SDL_GL_SwapWindow(s_host.dialog_window);
    } else if (s_host.window) {
        ui_app_show_frame();
    }
}

// Waits up to `ms` milliseconds for an event; 1 once one is queued. Under
// X, in a window of its own by polling, a millisecond at a time: SDL's
// wait, as the window system's event that ends it comes in, sends a
// wake-up message to a shown window on an X connection of its own, and
// when that event closes the window (Return or Escape on a box), the
// window is destroyed right after on the main connection, which the X
// server may take first. No wait is under way while such a window is
// closed. The game window stays until the end of the run, and on other
// window systems SDL's wake-up names no window.
int modal_wait(int ms) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!s_host.dialog_window || !driver || std::strcmp(driver, "x11") != 0) return SDL_WaitEventTimeout(nullptr, ms);
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(ms);
    for (;;) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return 1;
        if (SDL_GetTicks64() >= until) return 0;
        SDL_Delay(1);
    }
}

}  // namespace

void ui_host_keys_wait(int frames) { s_host.keys_wait_frames = frames > 0 ? frames : 0; }

void ui_host_modal_step(UiEventFn handler, void* user) {
    SDL_Event event;
    // The window gets what reaches the UI, and no repeat of a key that
    // presses its controls; 1 once the window is done with that event.
    auto deliver = [&] {
        // A key typed again is a press, its release given to ImGui in the
        // frame before (frame_keys_take_next).
        if (key_retype_take(&event) && event.key.keysym.scancode > SDL_SCANCODE_UNKNOWN &&
            event.key.keysym.scancode < SDL_NUM_SCANCODES)
            s_host.retype_released[event.key.keysym.scancode] = 0;
        if (ui_host_close_key(&event)) return 0;   // the quit request it sent comes next
        if (!ui_host_feed_event(&event) || !handler || repeats_a_press(&event)) return 0;
        return handler(&event, user);
    };
    if (s_host.keys_wait_frames > 0) {
        // Keys typed before the window's field has the keyboard wait for it;
        // everything else is handled, and the frame comes a little later.
        if (!take_event_but_keys(&event)) SDL_Delay(4);
        else
            while (!deliver() && take_event_but_keys(&event)) {
            }
        --s_host.keys_wait_frames;
    } else if (modal_wait(16)) {
        FrameKeys frame = {0, 0, 0};
        if (!frame_keys_take_next(&frame)) {
            // The next key is a press of one that ImGui was told of since
            // the last frame was built: a frame first, which reads it up
            // (with the events that are no keys).
            while (take_event_but_keys(&event) && !deliver()) {
            }
        } else if (SDL_PollEvent(&event)) {
            // The events up to the window's end, or up to a key that waits
            // for the next frame (FrameKeys), in their order.
            bool stopped = false;
            for (;;) {
                frame_keys_note(&frame, &event);
                if (deliver() != 0 || !frame_keys_take_next(&frame)) {
                    stopped = true;
                    break;
                }
                if (!SDL_PollEvent(&event)) break;
            }
            // Stopped before the poll came to its end: what is left stays
            // queued, and the next poll starts a cycle of its own (SDL marks
            // a cycle's end with an event at which a poll stops).
#if SDL_VERSION_ATLEAST(2, 0, 18)
            if (stopped) SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_POLLSENTINEL, SDL_POLLSENTINEL);
#else
            (void)stopped;
#endif
        }
    }
    draw_step();
}
