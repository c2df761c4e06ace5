// Pure parts of the display actions: name tables, the level-edge parser,
// window title texts, clamps and the re-centring of the frame buffer.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "app/host_internal.h"
#include "app/host_session.h"
#include "util/env.h"
#include "runtime.h"

namespace {

// The title as the window gets it, in a buffer of the size it is set from.
std::string title(const TitleInputs& in) {
    char out[kWindowTitleBytes];
    window_title_format(&in, out, sizeof out);
    return out;
}

// Characters of UTF-8 text.
size_t characters_of(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

TitleInputs normal_title() {
    TitleInputs in{};
    in.layer_mask = 255;
    in.revision = "abc1234";
    in.status = nullptr;  // no status news
    return in;
}

// Pixel value that names its column, so moved columns can be recognised.
uint32_t column_pixel(int x, int y) { return 0x010000u * static_cast<uint32_t>(y + 1) + static_cast<uint32_t>(x + 1); }

} // namespace

TEST(AppDisplayNames, TablesAndParser) {
    EXPECT_STREQ(aspect_name(0), "4:3");
    EXPECT_STREQ(aspect_name(1), "16:10");
    EXPECT_STREQ(aspect_name(2), "16:9");
    EXPECT_STREQ(aspect_name(7), "4:3");
    EXPECT_STREQ(layer_mask_name(4), "BG3");
    EXPECT_STREQ(layer_mask_name(16), "OBJ");
    EXPECT_STREQ(layer_mask_name(0x101), "BG1");  // low 8 bits only
    EXPECT_STREQ(layer_mask_name(3), "composite");
    EXPECT_STREQ(edge_mode_name(3), "glide");
    EXPECT_STREQ(edge_mode_name(-1), "unknown");
    EXPECT_STREQ(edge_mode_name(4), "unknown");

    struct Case {
        const char* text;
        int accepted;
        int mode;
    };
    const Case cases[] = {
        {"reflect", 1, 0}, {"mirror", 1, 0}, {"0", 1, 0}, {"bars", 1, 1},     {"clamp", 1, 1},
        {"1", 1, 1},       {"shift", 1, 2},  {"bias", 1, 2}, {"2", 1, 2},     {"glide", 1, 3},
        {"3", 1, 3},       {"Reflect", 0, 0}, {"", 0, 0},  {"4", 0, 0},       {"glide ", 0, 0},
    };
    for (const Case& c : cases) {
        int mode = 99;
        EXPECT_EQ(edge_mode_parse(c.text, &mode), c.accepted) << c.text;
        EXPECT_EQ(mode, c.accepted ? c.mode : 99) << c.text;
    }
    int mode = 99;
    EXPECT_EQ(edge_mode_parse(nullptr, &mode), 0);
    EXPECT_EQ(mode, 99);
}

TEST(AppDisplayNames, ScalingAndDisplayWidth) {
    EXPECT_EQ(scaling_upscaler(0), 1);
    EXPECT_EQ(scaling_upscaler(1), 3);
    EXPECT_EQ(scaling_upscaler(2), 0);
    EXPECT_EQ(scaling_upscaler(7), 3);  // out of range behaves like sharp bilinear
    EXPECT_STREQ(scaling_mode_name(7), "sharp bilinear");
    EXPECT_STREQ(scaling_mode_name(2), "pixel sharp");
    EXPECT_EQ(display_width_for(256, 0), 299);
    EXPECT_EQ(display_width_for(308, 0), 359);
    EXPECT_EQ(display_width_for(342, 0), 399);
    EXPECT_EQ(display_width_for(342, 1), 342);
}

TEST(AppWindowTitle, NormalForm) {
    TitleInputs in = normal_title();
    EXPECT_EQ(title(in), "QVR1Recomp");
    in.layer_mask = 4;
    EXPECT_EQ(title(in), "QVR1Recomp [BG3 only]");
    in.layer_mask = 3;
    EXPECT_EQ(title(in), "QVR1Recomp [composite only]");
    in.paused = 1;
    in.layer_mask = 2;
    in.provenance = 1;
    EXPECT_EQ(title(in), "QVR1Recomp (paused) [BG2 only] [provenance overlay]");
    in.mod_build = 1;
    in.layer_mask = 255;
    in.provenance = 0;
    in.paused = 0;
    EXPECT_EQ(title(in), "QVR1Recomp - Wren Wildwood Run");
}

TEST(AppWindowTitle, NormalFormCarriesStatusNews) {
    TitleInputs in = normal_title();
    in.status = "saved quicksave.state";
    EXPECT_EQ(title(in), "QVR1Recomp | saved quicksave.state");
    in.paused = 1;
    in.layer_mask = 16;
    EXPECT_EQ(title(in), "QVR1Recomp (paused) [OBJ only] | saved quicksave.state");
    in.status = "";
    EXPECT_EQ(title(in), "QVR1Recomp (paused) [OBJ only]");
}

// The HD textures status, made as its menu command makes it, reaches the
// title with its dash as the same UTF-8 bytes, in both forms; with the
// character type the program sets at start the title's bytes read back as
// the characters written (the conversion the window system's title takes).
TEST(AppWindowTitle, StatusBeyondAsciiKeepsItsBytes) {
    host_status("Upscaled HD textures %s \u2014 Canopy Romp only", "ON");
    TitleInputs in = normal_title();
    in.status = g_host.status_text;
    const std::string normal = title(in);
    EXPECT_EQ(normal, "QVR1Recomp | Upscaled HD textures ON \xE2\x80\x94 Canopy Romp only");
    in.live = 1;
    const std::string live = title(in);
    EXPECT_EQ(live.substr(live.rfind(" | ") + 3), "Upscaled HD textures ON \xE2\x80\x94 Canopy Romp only");

    ASSERT_TRUE(title_locale_set_utf8()) << "no UTF-8 locale on this system";
    const size_t dash = normal.find('\xE2');
    ASSERT_NE(dash, std::string::npos);
    std::mbstate_t state{};
    wchar_t decoded = 0;
    EXPECT_EQ(std::mbrtowc(&decoded, normal.c_str() + dash, normal.size() - dash, &state), 3u);
    EXPECT_EQ(static_cast<uint32_t>(decoded), 0x2014u);
    // Only the character type changed: numbers keep the "C" form.
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 1.5);
    EXPECT_STREQ(number, "1.5");
    std::setlocale(LC_CTYPE, "C");
}

// A status whose text holds bytes that are not UTF-8 (a path's own bytes)
// reaches the title as valid UTF-8, as the window system takes it, by the
// rule the interface draws the status line with: each maximal subpart of an
// ill-formed sequence as one U+FFFD, each control character, line or
// paragraph separator and format character as one U+FFFD within the line,
// every other character as it was, a letter and its accents written
// decomposed composed, in both forms.
TEST(AppWindowTitle, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const std::string bad = "\xEF\xBF\xBD";
    struct Case {
        const char* status;
        std::string shown;
    };
    const Case cases[] = {
        {"cannot write /tmp/nowhere-\xF0\x9F\x8E\xAE-\xFF-\xF0\x9D\x90\x80-\xD0\x96/windows.ini",
         "cannot write /tmp/nowhere-\xF0\x9F\x8E\xAE-" + bad + "-\xF0\x9D\x90\x80-\xD0\x96/windows.ini"},
        {"full-\xFF", "full-" + bad},                                  // at the end too
        {"a\x80z", "a" + bad + "z"},                                   // a stray continuation byte
        {"a\xE2\x82z", "a" + bad + "z"},                               // a sequence cut short: one
        {"w\xE2\x82.x-dump", "w" + bad + ".x-dump"},                   // and what follows stays
        {"a\xC0\xAFz", "a" + bad + bad + "z"},                         // an overlong form
        {"a\xED\xA0\x80z", "a" + bad + bad + bad + "z"},               // a surrogate
        {"a\xF4\x90\x80\x80z", "a" + bad + bad + bad + bad + "z"},     // above U+10FFFF
        {"a\xF5\xFE\xFFz", "a" + bad + bad + bad + "z"},               // bytes no sequence starts with
        {"\xC3\xA9\xE2\x80\x94\xF4\x8F\xBF\xBF", "\xC3\xA9\xE2\x80\x94\xF4\x8F\xBF\xBF"},  // valid: unchanged
        {"nl\nname.sfc cr\rname.sfc", "nl" + bad + "name.sfc cr" + bad + "name.sfc"},  // control characters
        {"t\tx\x7F\xC2\x85y", "t" + bad + "x" + bad + bad + "y"},        // tab, DEL, a C1 control
        // A line separator, a right-to-left override, a zero-width space
        // and a tag show as signs; a letter and its combining accent as the
        // character they compose, one with none as written.
        {"b\xE2\x80\xA8x b\xE2\x80\xAEx b\xE2\x80\x8Bx b\xF3\xA0\x81\x81x e\xCC\x81",
         "b" + bad + "x b" + bad + "x b" + bad + "x b" + bad + "x \xC3\xA9"},
        {"E\xCC\x81" "cole.sfc Q\xCC\x81 E\xFF\xCC\x81", "\xC3\x89" "cole.sfc Q\xCC\x81 E" + bad + "\xCC\x81"},
    };
    for (const Case& c : cases) {
        TitleInputs in = normal_title();
        in.paused = 1;
        in.status = c.status;
        EXPECT_EQ(title(in), "QVR1Recomp (paused) | " + c.shown) << c.status;
        in.live = 1;
        const std::string live = title(in);
        EXPECT_EQ(live.substr(live.rfind(" | ") + 3), c.shown) << c.status;
    }
    // A replacement that does not fit whole is left out: the title stays
    // whole characters, and the cut is marked.
    TitleInputs in = normal_title();
    in.status = "ab\xFF";
    const struct {
        size_t capacity;
        const char* cut;
    } cuts[] = {{16, "QVR1Recomp |..."}, {17, "QVR1Recomp | ..."}, {18, "QVR1Recomp | a..."}};
    for (const auto& c : cuts) {
        char cut[20];
        window_title_format(&in, cut, c.capacity);
        EXPECT_STREQ(cut, c.cut) << c.capacity;
    }
    char whole[20];
    window_title_format(&in, whole, 19);
    EXPECT_EQ(std::string(whole), "QVR1Recomp | ab" + bad);
}

TEST(AppWindowTitle, LiveFormAndCut) {
    TitleInputs in = normal_title();
    in.live = 1;
    in.status = "ready";
    in.host_frame = 120;
    in.aspect_index = 2;
    in.layer_mask = 16;
    in.status = "smoke test complete at frame 120";
    EXPECT_EQ(title(in), "QVR1 HD Experiment abc1234 | frame 120 | running | 16:9 | OBJ | "
                         "smoke test complete at frame 120");
    in.mod_build = 1;
    in.paused = 1;
    EXPECT_EQ(title(in).rfind("Wren Wildwood Run HD Experiment abc1234 | frame 120 | PAUSED", 0), 0u);

    // A status longer than any the status line holds is cut at 511
    // characters, marked.
    const std::string status(600, 's');
    in.status = status.c_str();
    const std::string long_title = title(in);
    EXPECT_EQ(long_title.size(), 511u);
    EXPECT_EQ(long_title.substr(505), "sss...");
    const std::string wide(600, '\xFF');   // 600 characters of three bytes each, drawn
    in.status = wide.c_str();
    const std::string wide_title = title(in);
    EXPECT_EQ(characters_of(wide_title), 511u);
    EXPECT_EQ(wide_title.substr(wide_title.size() - 6), "\xEF\xBF\xBD...");
    char small[12];
    TitleInputs plain = normal_title();
    plain.provenance = 1;
    window_title_format(&plain, small, sizeof small);
    EXPECT_STREQ(small, "QVR1Reco...");  // cut at the buffer, overlay text included, marked
    // A cut inside a character drops that character's start: the title stays
    // whole UTF-8 characters (the window system refuses a broken one).
    plain.provenance = 0;
    plain.status = "ab\u2014cd";
    for (size_t capacity : {19u, 20u}) {
        char cut[21];
        window_title_format(&plain, cut, capacity);
        EXPECT_STREQ(cut, "QVR1Recomp | ab...") << capacity;
    }
    // The status line is cut the same way at its own length.
    host_status("%s\u2014", std::string(sizeof g_host.status_text - 2, 'x').c_str());
    EXPECT_EQ(std::strlen(g_host.status_text), sizeof g_host.status_text - 2);
}

// The status line's longest drawn forms reach the title whole, the reason
// at their end kept: a name of 255 stray bytes' worth (each drawn as three
// bytes), 200 control characters, in the normal and the live form; the
// title stays within its 511 characters.
TEST(AppWindowTitle, TheStatusLinesLongestDrawnFormKeepsItsReason) {
    const std::string reason = ": No space left on device";
    const std::string head = "WRAM dump failed: unable to write WRAM dump payload: cannot write /m/";
    const std::string stray = head + std::string(255 - head.size() - reason.size(), '\xFF') + reason;
    const std::string tabs = "repro: /u/" + std::string(200, '\t') + reason;
    const std::string bad = "\xEF\xBF\xBD";
    for (const std::string& status : {stray, tabs}) {
        ASSERT_LE(status.size(), 255u);
        host_status("%s", status.c_str());
        ASSERT_EQ(std::string(g_host.status_text), status);
        for (int live : {0, 1}) {
            TitleInputs in = normal_title();
            in.live = live;
            in.host_frame = 123456789;
            in.status = g_host.status_text;
            const std::string shown = title(in);
            EXPECT_LE(characters_of(shown), kWindowTitleCharacters) << live;
            ASSERT_GE(shown.size(), reason.size() + bad.size());
            EXPECT_EQ(shown.substr(shown.size() - reason.size() - bad.size()), bad + reason) << live;
        }
    }
}

// A refusal naming a long folder on the status line: where it does not fit,
// the folder is cut and marked at the places the parts put it, the reason
// and what follows it stay whole, the words between two places too; a text
// that fits is as host_status sets it, one with no name is cut at its end
// and marked.
TEST(AppStatusLine, TheFolderIsCutNotTheReason) {
    const std::string folder = "/home/user/" + std::string(200, 'f');
    const std::string tail = "/windows.ini: Permission denied (the file is not writable by this user); kept for this "
                             "run and saved with the next change that can be";
    const std::string head = "settings not saved: cannot write ";
    const std::string between = "/a.sfc is not yet remembered: " + head;
    const struct {
        std::vector<TextPart> parts;
        std::string shown;  // "" the text cut
    } cases[] = {
        {{{head.c_str(), kTextWords, false}, {folder.c_str(), 0, false}, {tail.c_str(), kTextWords, false}}, ""},
        {{{head.c_str(), kTextWords, false}, {"/short", 0, false}, {tail.c_str(), kTextWords, false}},
         head + "/short" + tail},
        {{{"the cartridge ", kTextWords, false}, {folder.c_str(), 1, false}, {between.c_str(), kTextWords, false},
          {folder.c_str(), 0, false}, {tail.c_str(), kTextWords, false}},
         ""},
        {{{head.c_str(), kTextWords, false}, {folder.c_str(), kTextWords, false}, {tail.c_str(), kTextWords, false}},
         ""},
    };
    for (const auto& c : cases) {
        host_status_parts(c.parts.data(), c.parts.size());
        const std::string shown = g_host.status_text;
        std::string text;
        for (const TextPart& part : c.parts) text += part.text;
        EXPECT_LT(shown.size(), sizeof g_host.status_text);
        if (!c.shown.empty()) {
            EXPECT_EQ(shown, c.shown);
        } else if (c.parts[1].name < 0) {
            EXPECT_EQ(shown, text.substr(0, sizeof g_host.status_text - 4) + "...") << "its end cut and marked";
        } else {
            const std::string before = c.parts[0].text;
            EXPECT_EQ(shown.rfind(before + "/home/user/", 0), 0u) << shown;
            EXPECT_NE(shown.find("..." + tail), std::string::npos) << shown;
            if (c.parts.size() == 5) {
                EXPECT_NE(shown.find("..." + between + "..." + tail), std::string::npos) << shown;
            }
            EXPECT_EQ(shown.size(), sizeof g_host.status_text - 1) << "the folder keeps what room there is";
        }
    }
}

// Window sizes of the 16:9 picture (399 columns at 1x) and the 4:3 one (299)
// with a 22-row menu bar.
static void wide_window(int scale, int* w, int* h) {
    *w = 399 * scale;
    *h = 224 * scale + 22;
}
static void narrow_window(int scale, int* w, int* h) {
    *w = 299 * scale;
    *h = 224 * scale + 22;
}

// The status line at start: the hint alone is no news; each news of the
// start-up takes its place, the weightier over the lighter. A music pack
// closed at start says why, also on the image it is not the game's.
TEST(AppStartStatus, NewsOfTheStartUpTakesThePlaceOfTheHint) {
    const char* hint = "Z/X/S/A controls | haptics off";
    const char* listing = "3 routines run interpreted: their bytes differ from this cartridge";
    // The program's own notice, which names the images the headless runner boots.
    const char* other = kOtherImageNotice;
    EXPECT_STREQ(other,
                 "Not the supported image: it runs with the game's host (qvr1_runner boots other images of 32 KiB "
                 "or more on the boards the console model has: LoROM, HiROM, SuperFX, SA-1, CX4 and DSP-1)");
    const char* pack = "MSU-1 pack has no valid track 1";
    const char* settings = "settings.ini is not valid: line 3";
    const char* remembered = "the cartridge /r/nl\nname.sfc is not remembered for the next start: settings not saved: "
                             "windows.ini cannot hold a path with a line break (CR or LF)";
    const struct {
        StartStatusInputs in;
        std::string line;
        bool news;
    } cases[] = {
        {{hint, nullptr, nullptr, nullptr, nullptr}, hint, false},
        {{hint, "", nullptr, "", ""}, hint, false},
        {{hint, listing, nullptr, nullptr, nullptr}, listing, true},
        {{hint, listing, other, nullptr, nullptr}, other, true},
        {{hint, nullptr, nullptr, pack, nullptr}, std::string("MSU-1 music disabled: ") + pack, true},
        {{hint, listing, other, "verified ROM does not match the MSU-1 SPC mute source bytes", nullptr},
         "MSU-1 music disabled: verified ROM does not match the MSU-1 SPC mute source bytes", true},
        {{hint, listing, other, pack, settings}, settings, true},
        // The cartridge chosen in the picker at start that cannot be
        // remembered: over the music, under a settings file problem.
        {{hint, listing, other, pack, nullptr, nullptr, remembered}, remembered, true},
        {{hint, nullptr, nullptr, nullptr, settings, nullptr, remembered}, settings, true},
    };
    for (const auto& c : cases) {
        char out[256];
        EXPECT_EQ(start_status_format(&c.in, out, sizeof out), c.news) << c.line;
        EXPECT_EQ(std::string(out), c.line);
    }
    // A settings problem or a cartridge not remembered that does not fit:
    // the settings file's name is cut and marked, then the cartridge's path;
    // the words around them, the reason among them, stay whole.
    const std::string folder = "/home/user/" + std::string(217, 'u');
    const std::string cartridge = "/media/" + std::string(150, 'c') + "/game.sfc";
    const std::string problem =
        "settings file " + folder + "/windows.ini is a directory: defaults are in use and settings are not saved";
    TextNames problem_names = {};
    text_names_add(&problem_names, 14, folder.size() + 12, 0, true);
    const std::string words = " is not yet remembered: settings not saved: cannot write ";
    const std::string ini = folder + "/windows.ini";
    const TextPart parts[] = {{"the cartridge ", kTextWords, false}, {cartridge.c_str(), 1, true},
                              {words.c_str(), kTextWords, false}, {ini.c_str(), 0, true},
                              {": Permission denied", kTextWords, false}};
    std::string not_kept;
    TextNames not_kept_names = {};
    text_parts_join(parts, 5, &not_kept, &not_kept_names);
    const struct {
        StartStatusInputs in;
        std::string head, end;
    } long_cases[] = {
        {{hint, nullptr, nullptr, nullptr, problem.c_str(), &problem_names}, "settings file /home/user/uuu",
         "u.../windows.ini is a directory: defaults are in use and settings are not saved"},
        {{hint, nullptr, nullptr, nullptr, nullptr, nullptr, not_kept.c_str(), &not_kept_names},
         "the cartridge /media/ccc", "c.../game.sfc" + words + "...: Permission denied"},
    };
    for (const auto& c : long_cases) {
        char out[256];
        EXPECT_TRUE(start_status_format(&c.in, out, sizeof out));
        const std::string shown = out;
        EXPECT_EQ(shown.size(), sizeof out - 1) << "the names keep what room there is: " << shown;
        EXPECT_EQ(shown.rfind(c.head, 0), 0u) << shown;
        ASSERT_GE(shown.size(), c.end.size());
        EXPECT_EQ(shown.substr(shown.size() - c.end.size()), c.end) << shown;
    }
}

TEST(AppWindowScale, LargestScaleThatFitsTheUsableArea) {
    struct Case {
        int wanted, usable_w, usable_h;
        WindowSizeFn size_at;
        int expect;
    };
    const Case cases[] = {
        {3, 1024, 768, wide_window, 2},     // 1197 columns do not fit
        {3, 1024, 768, narrow_window, 3},   // 897 x 694 fits
        {4, 1920, 1040, wide_window, 4},
        {4, 1920, 1000, wide_window, 4},    // 1596 x 918
        {4, 1600, 900, wide_window, 3},     // 918 rows do not fit
        {3, 200, 100, wide_window, 1},      // never below 1x
        {9, 0, 0, wide_window, 4},          // unknown area: the wanted scale, clamped
        {0, 1024, 768, wide_window, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window_scale_fitting(c.wanted, c.usable_w, c.usable_h, c.size_at), c.expect)
            << c.wanted << " in " << c.usable_w << "x" << c.usable_h;
}

// A window grown to 3x where it was at 1x keeps inside the usable area
// (no window manager moves it there).
TEST(AppWindowScale, GrownWindowKeepsInsideTheUsableArea) {
    const SDL_Rect usable = {0, 30, 1600, 970};   // a panel of 30 rows on top
    const int none[4] = {0, 0, 0, 0}, framed[4] = {24, 2, 2, 2};
    struct Case {
        int x, y, w, h;
        const int* borders;
        int want_x, want_y;
    } cases[] = {
        {900, 500, 1197, 697, none, 403, 303},     // past the right and bottom edges
        {100, 100, 1197, 697, none, 100, 100},     // fits: stays
        {900, 500, 1197, 697, framed, 401, 301},   // with its frame inside too
        {-50, 0, 800, 600, none, 0, 30},           // before the top-left corner
        {500, 500, 2000, 1200, none, 0, 30},       // larger than the area: its top-left
    };
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        window_position_fitting(&x, &y, c.w, c.h, c.borders, usable);
        EXPECT_EQ(x, c.want_x) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_EQ(y, c.want_y) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

TEST(AppFrameBuffer, RecentreKeepsMiddleColumnsAndBlackMargins) {
    std::vector<uint32_t> fb(static_cast<size_t>(kFrameMaxWidth) * kFrameHeight, 0xDEADBEEF);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < 342; ++x) fb[static_cast<size_t>(y) * 342 + x] = column_pixel(x, y);

    // 342 -> 256: columns 43..298 of every line, packed at pitch 256.
    frame_buffer_recentre(fb.data(), 342, 256);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(fb[static_cast<size_t>(y) * 256 + x], column_pixel(x + 43, y)) << x << "," << y;

    // 256 -> 342: the same picture in the middle, 43 black columns each side.
    frame_buffer_recentre(fb.data(), 256, 342);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < 342; ++x) {
            const uint32_t want = x >= 43 && x < 299 ? column_pixel(x, y) : 0u;
            ASSERT_EQ(fb[static_cast<size_t>(y) * 342 + x], want) << x << "," << y;
        }

    // 342 -> 308: (342 - 308) / 2 = 17 columns dropped on the left.
    frame_buffer_recentre(fb.data(), 342, 308);
    EXPECT_EQ(fb[0], 0u);                       // old column 17 was margin
    EXPECT_EQ(fb[26], column_pixel(43, 0));    // old column 43
    EXPECT_EQ(fb[static_cast<size_t>(223) * 308 + 307], 0u);
}

// The frame loop draws the picture through the hooks table's post_frame.
int g_post_frames = 0;
void counting_post_frame() { ++g_post_frames; }

TEST(AppFrameBuffer, TheFrameIsRenderedThroughTheHooksTable) {
    env_set("KESTRUN_TIER2_MANIFEST", "/dev/null");  // the hooks table arms the manifest written at exit
    GameHooks hooks{};
    hooks.name = "test";
    runtime_set_game_hooks(nullptr);
    host_render_frame();  // no table: nothing happens
    runtime_set_game_hooks(&hooks);
    host_render_frame();  // no post_frame entry
    hooks.post_frame = counting_post_frame;
    host_render_frame();
    host_render_frame();
    EXPECT_EQ(g_post_frames, 2);
    runtime_set_game_hooks(nullptr);
}
