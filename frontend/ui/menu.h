// Menu bar and commands (drawn with Dear ImGui in the game window).
#pragma once

#include <SDL.h>

// The menu's commands, shared by the menu tree and the frame loop that runs
// them (host_menu_command). The numbers are the commands' identities.
enum MenuCommand : int {
    kMenuQuit = 1,
    kMenuControls = 2,
    kMenuPauseToggle = 3,
    kMenuStepFrame = 4,
    kMenuQuickSave = 5,
    kMenuQuickLoad = 6,
    kMenuReproExport = 7,
    kMenuModifiedEdition = 8,
    kMenuHdTextures = 9,
    kMenuMusicPackChoose = 10,
    kMenuMusicPackDisable = 11,
    kMenuFullscreen = 12,
    kMenuUpscalerBilinear = 13,       // fullscreen scaling 0
    kMenuUpscalerSharpBilinear = 14,  // fullscreen scaling 1
    kMenuUpscalerNearest = 15,        // fullscreen scaling 2
    kMenuAspectNative = 16,           // aspect 0, 1, 2: 4:3, 16:10, 16:9
    kMenuAspect16x10 = 17,
    kMenuAspect16x9 = 18,
    kMenuLayersAll = 19,              // layer masks 255, 1, 2, 4, 16
    kMenuLayerBg1 = 20,
    kMenuLayerBg2 = 21,
    kMenuLayerBg3 = 22,
    kMenuLayerSprites = 23,
    kMenuProvenance = 24,
    kMenuEdgeReflect = 25,            // edge modes 0 to 3
    kMenuEdgeBlackBars = 26,
    kMenuEdgeShift = 27,
    kMenuEdgeGlide = 28,
    kMenuGraphicsSettings = 29,
    kMenuSettings = 30,
    kMenuUpscalerReconstruct = 31,
    kMenuDisplayFlat = 32,
    kMenuDisplayCrt = 33,
    kMenuColorsRaw = 34,              // screen filters 0 to 3
    kMenuColorsCrt = 35,
    kMenuColorsComposite = 36,
    kMenuColorsTrinitron = 37,
    kMenuRumble = 38,
    kMenuRumbleTest = 39,
    kMenuFrameGeneration = 40,
    kMenuPixelsAuthentic = 41,        // square pixels 0, 1
    kMenuPixelsSquare = 42,
    kMenuChangeRom = 43,
};

void menu_platform_init(SDL_Window* window);
void menu_platform_shutdown();
void menu_bar_create();
void menu_bar_show(int show);
void menu_run_pending_command();
void menu_queue_command(int command);
// Feeds one SDL event to the UI; returns 1 when the UI consumed it. While a
// menu is open it takes every key: Down and Up move its highlight (from none
// to the first or the last item, round the menu), Right opens the highlighted
// submenu or else the next menu of the bar, Left goes back from a submenu or
// else to the previous menu of the bar (each with its first item
// highlighted), Return runs the highlighted item (or opens its submenu),
// Escape closes the innermost menu, a letter or digit runs the item with
// that mnemonic, or, when several items share it, moves the highlight to
// the next of them. A menu that opens while a key is down takes nothing of
// that key until it is released (its auto-repeats included).
// The bar takes the keys as a native bar does: Alt with a letter opens the
// bar's menu that has it (a letter two of them share moves the bar's
// highlight between them); Alt pressed and let go alone, with no other key,
// button or loss of the keyboard meanwhile, gives the bar the keys on its
// first item, and again takes them away (and closes any menu). While the
// bar alone has them it takes every key: Left and Right walk it, Down or
// Return open the highlighted menu, Escape leaves it, a letter as with Alt.
// Escape in a bar's menu the keys opened gives the keys back to the bar.
// An Alt key bound to a button of the game or an assist (g_controls) opens
// nothing of the bar, nor does a right Alt the layout makes AltGr; an Alt
// pressed in another window (reported held as the window gets the keys
// back) is not pressed alone here. Alt+Return, the fullscreen key, is not
// taken: the bar and its menus give the keys back and the frame loop's
// hotkey acts. Alt+F4 sends the window's close request (ui_host_close_key)
// and is taken.
int menu_handle_event(const SDL_Event* event);
// 1 while a menu of the bar is open (as last drawn, unless it closes at the
// next drawing: an item ran, or Escape closed it) or the bar alone has the
// keys: the keyboard is the menu's, no key reaches the game.
int menu_holds_keyboard();
// The bar's item (0 Game .. 3 Music) that has the keys while no menu is
// open, -1 when the bar does not have them.
int menu_bar_keys_index();
// The command of the open menu's highlighted item: 0 for a submenu, -1 with
// no highlight or no menu open.
int menu_highlighted_command();
// Text of the innermost open menu (e.g. "&Game"), null with none open.
const char* menu_open_menu_text();
void menu_check_item(int command, int on);
void menu_sync_rumble(int on);
void menu_sync_pixels(int framegen_on, int square_pixels);
// The check mark of the HD textures item.
void menu_sync_hd_textures(int on);
void menu_sync_picture(int display, int upscaler, int screen);
void menu_sync_session(int paused, int fullscreen, int aspect, int edge, int layer_mask,
                       int provenance_on, int music_open, int mod_on);

// Whether the bar is attached to (drawn in) the window.
int menu_bar_shown();
// Items of the bar itself (0 while no bar exists).
int menu_bar_item_count();
// Identity of the bar (non-zero while it exists) and of the bar attached to
// the window (0 while detached or absent).
int menu_bar_handle();
int menu_window_menu();
// Height in pixels of the bar as last drawn (0 while detached); the picture
// may be placed below it.
int menu_bar_height();
// Height the bar takes in a window of that size, in window units (0 while
// detached or absent), and in pixels of the window's drawable of that size:
// the rows the picture leaves free at the top.
int menu_bar_window_units(int window_width, int window_height);
int menu_bar_reserve(int drawable_width, int drawable_height);
// Check and greyed state of a command's item: 1 or 0, -1 when no such item.
int menu_item_checked(int command);
int menu_item_enabled(int command);
// Greys a command's item with the reason as its tooltip (cut at 159
// characters); a null or empty reason makes it usable again. The reason as
// stored, empty when none (null when no such item).
void menu_set_unavailable(int command, const char* reason);
const char* menu_item_reason(int command);
// The command waiting for menu_run_pending_command (0 none).
int menu_pending_command();
// Keyboard mnemonic: the command that typing ch (any case) runs in the bar's
// menu bar_index (0 Game .. 3 Music): that of the one item whose text has
// '&' before ch; 0 when none or several match (the letter then moves the
// highlight) or the match opens a submenu.
int menu_mnemonic_command(int bar_index, int ch);
// Item text as stored, e.g. "Quick &Save\tF11" (null when absent).
const char* menu_item_text(int command);
// Forgets the bar, the window and the pending command.
void menu_reset_for_test();
// Opens the bar's menu bar_index (and its submenu whose text is `submenu`,
// when given) at the next drawing, as a click would; for previews.
void menu_open_for_preview(int bar_index, const char* submenu);
