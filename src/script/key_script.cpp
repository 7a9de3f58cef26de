/*
 * Turns script text into key events in one left-to-right pass. Characters outside braces are
 * looked up by character, names inside braces by name, and the results are appended to the
 * caller's list. The first failure sets the message and stops, leaving the events already appended
 * in place.
 */
#include "script/key_script.h"

#include <strings.h>

namespace tvx {

bool parse_key_script(const std::string& script, std::vector<ScriptEvent>& events,
                      std::string& error) {
    for (std::size_t i = 0; i < script.size(); ++i) {
        char c = script[i];
        if (c == '\n' || c == '\r') continue;
        if (c != '{') {
            PcKey key = key_for_char(static_cast<unsigned char>(c));
            if (key == 0) {
                error = std::string("no key types the character '") + c + "'";
                return false;
            }
            events.push_back({ScriptEvent::kKey, key});
            continue;
        }
        std::size_t close = script.find('}', i);
        if (close == std::string::npos) {
            error = "unclosed { in key script";
            return false;
        }
        // For "{F1}" at i = 0, close is 3 and the name is the 2 characters from index 1; the
        // loop's ++i then steps past the brace.
        std::string name = script.substr(i + 1, close - i - 1);
        i = close;
        if (strcasecmp(name.c_str(), "Interrupt") == 0) {
            events.push_back({ScriptEvent::kInterrupt, 0});
        } else if (strcasecmp(name.c_str(), "LBrace") == 0) {
            events.push_back({ScriptEvent::kKey, key_for_char('{')});
        } else if (PcKey key = key_for_name(name.c_str()); key != 0) {
            events.push_back({ScriptEvent::kKey, key});
        } else {
            error = "unknown key {" + name + "}";
            return false;
        }
    }
    return true;
}

}  // namespace tvx
