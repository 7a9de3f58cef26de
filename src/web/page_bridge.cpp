/*
 * Carries calls from the program to the page's script: each function in tvx::page forwards to one
 * JavaScript import. Those made with EM_ASYNC_JS suspend the program until the page's promise
 * settles; the EM_JS ones return at once. No state is kept here.
 */
#include "web/page_bridge.h"

#include <emscripten.h>

// The page's script defines Module.tolvanexPage before the program starts.
// clang-format off
EM_ASYNC_JS(int, js_wait_for_key, (), { return await Module.tolvanexPage.waitForKey(); });
EM_JS(int, js_keyboard_gone, (), { return Module.tolvanexPage.keyboardGone(); });
EM_JS(int, js_take_key, (), { return Module.tolvanexPage.takeKey(); });
EM_ASYNC_JS(void, js_sleep, (int ms), { await Module.tolvanexPage.sleep(ms); });
EM_JS(void, js_tone, (int hertz, int ms), { Module.tolvanexPage.tone(hertz, ms); });
// The pointers are heap addresses; UTF8ToString turns them into JavaScript strings, so the page
// never holds on to the caller's buffers.
EM_JS(void, js_show_text, (const char* text, const char* plot_text), {
    Module.tolvanexPage.showText(UTF8ToString(text), UTF8ToString(plot_text));
});
EM_JS(void, js_at_key_wait, (), { Module.tolvanexPage.atKeyWait(); });
EM_ASYNC_JS(void, js_mount_storage, (const char* dir), {
    await Module.tolvanexPage.mountStorage(UTF8ToString(dir));
});
EM_JS(void, js_schedule_sync, (), { Module.tolvanexPage.scheduleSync(); });
EM_ASYNC_JS(void, js_sync_now, (), { await Module.tolvanexPage.syncNow(); });
EM_JS(void, js_session_ended, (int status, const char* failure), {
    Module.tolvanexPage.sessionEnded(status, UTF8ToString(failure));
});
EM_JS(void, js_frame_ready, (), { Module.tolvanexPage.frameReady(); });
// clang-format on

namespace tvx::page {

bool wait_for_key() {
    return js_wait_for_key() != 0;
}
bool keyboard_gone() {
    return js_keyboard_gone() != 0;
}
// The page's number passes through unchanged, so an empty queue has to arrive as kNoKey:
// WebFrontEnd::take_keys loops until it sees that value.
int take_key() {
    return js_take_key();
}
void sleep(int milliseconds) {
    js_sleep(milliseconds);
}
void tone(int hertz, int milliseconds) {
    js_tone(hertz, milliseconds);
}
void show_text(const char* text, const char* plot_text) {
    js_show_text(text, plot_text);
}
void at_key_wait() {
    js_at_key_wait();
}
void mount_storage(const char* directory) {
    js_mount_storage(directory);
}
void schedule_sync() {
    js_schedule_sync();
}
void sync_now() {
    js_sync_now();
}
void session_ended(int status, const char* failure) {
    js_session_ended(status, failure);
}
// A bare signal without arguments; the pixels' address travels in FrameDamage, which
// tvx_paint_frame returns.
void frame_ready() {
    js_frame_ready();
}

}  // namespace tvx::page
