/*
 * Turns a script into key events in one pass from left to right. Each step takes a line end, a
 * UTF-8 character, a plain ASCII character or a name in braces, and leaves i on the last byte it
 * used, so that the loop's own increment reaches the next item.
 */
#include "script/key_script.h"

#include <strings.h>

#include "pc/cp437.h"

namespace tvx {

// Events are appended to those already there, so scripts can be added one after another. On
// failure the events before the fault stay in the vector.
bool parse_key_script(const std::string& script, std::vector<KeyInput>& events,
                      std::string& error) {
    for (std::size_t i = 0; i < script.size(); ++i) {
        char c = script[i];
        if (c == '\n' || c == '\r') continue;
        if (static_cast<unsigned char>(c) >= 0x80) {
            // a character beyond ASCII, in UTF-8: what typing it means to the PC
            std::size_t length = 1;
            // Continuation bytes have the form 10xxxxxx; é is C3 A9, so length becomes 2.
            while (i + length < script.size() && length < 4 &&
                   (static_cast<unsigned char>(script[i + length]) & 0xC0) == 0x80)
                ++length;
            std::string character = script.substr(i, length);
            KeyInput input = key_input_for(utf8_single_code_point(character));
            if (input.empty()) {
                error = "no key of the PC types the character '" + character + "'";
                return false;
            }
            events.push_back(input);
            i += length - 1;
            continue;
        }
        if (c != '{') {
            PcKey key = key_for_char(static_cast<unsigned char>(c));
            if (key == 0) {
                error = std::string("no key types the character '") + c + "'";
                return false;
            }
            events.push_back(KeyInput::of(key));
            continue;
        }
        std::size_t close = script.find('}', i);
        if (close == std::string::npos) {
            error = "unclosed { in key script";
            return false;
        }
        std::string name = script.substr(i + 1, close - i - 1);
        i = close;
        // Names in braces match here in either case. Interrupt is tested first because it becomes
        // an input of its own kind, not a PcKey.
        if (strcasecmp(name.c_str(), "Interrupt") == 0) {
            events.push_back(KeyInput::keyboard_interrupt());
        } else if (strcasecmp(name.c_str(), "LBrace") == 0) {
            events.push_back(KeyInput::of(key_for_char('{')));
        } else if (PcKey key = key_for_name(name.c_str()); key != 0) {
            events.push_back(KeyInput::of(key));
        } else {
            error = "unknown key {" + name + "}";
            return false;
        }
    }
    return true;
}

}  // namespace tvx
