// Plays a key script headlessly, like tolvanex-play, and writes the screen
// as it stands when the script has run out, rendered as the web page's
// canvas shows it with the blink lit, as an RGBA PNG picture (640x200 for
// the text screen, 320x200 for a plot), so that a test can compare the
// page's pixels with the program's own.
//   tolvanex-screen-image SCRIPT_FILE DIRECTORY PICTURE.png
#include <png.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "pc/machine.h"
#include "pc/screen_pixels.h"
#include "script/scripted_front_end.h"
#include "session/program.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SCRIPT_FILE DIRECTORY PICTURE.png\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::perror(argv[1]);
        return 2;
    }
    std::ostringstream script;
    script << in.rdbuf();
    std::signal(SIGXFSZ, SIG_IGN);
    tvx::Machine machine;
    machine.set_directory(argv[2]);
    machine.set_clock(tvx::make_stepping_clock());
    tvx::DisplayState last;
    try {
        tvx::ScriptedFrontEnd front_end(script.str());
        front_end.on_key_wait([&last](const tvx::Machine& m) { last = tvx::capture_display(m); });
        machine.attach(&front_end);
        tvx::run_program(machine);
        last = tvx::capture_display(machine);
    } catch (const tvx::ScriptExhausted&) {
        // the screen of the wait that found no key is the one to show
    } catch (const std::invalid_argument& bad_script) {
        std::fprintf(stderr, "%s\n", bad_script.what());
        return 2;
    }
    tvx::ScreenImage image;
    tvx::render_screen(last, tvx::BlinkPhase{}, image);
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&png, argv[3], 0, image.rgba.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "%s: %s\n", argv[3], png.message);
        return 1;
    }
    return 0;
}
