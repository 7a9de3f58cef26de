// What every fuzz target declares. A target is a function that takes one
// input; built with libFuzzer (TOLVANEX_FUZZ_ENTRY, one target to a
// program) it is the program's LLVMFuzzerTestOneInput, and in the ordinary
// test build every target is called on its seeds and on the inputs that
// once found a fault (tests/fuzz/fuzz_inputs_test.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tvx::fuzz {

using FuzzTarget = int (*)(const std::uint8_t* data, std::size_t size);

}  // namespace tvx::fuzz

#ifdef TOLVANEX_FUZZ_ENTRY
#define TVX_FUZZ_TARGET(name)                                                           \
    namespace tvx::fuzz {                                                               \
    int name(const std::uint8_t* data, std::size_t size);                               \
    }                                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return tvx::fuzz::name(data, size);                                             \
    }                                                                                   \
    int tvx::fuzz::name(const std::uint8_t* data, std::size_t size)
#else
#define TVX_FUZZ_TARGET(name) int tvx::fuzz::name(const std::uint8_t* data, std::size_t size)
#endif

namespace tvx::fuzz {

// Every target, declared for the test that calls them all.
int history_replay(const std::uint8_t* data, std::size_t size);
int regret_calcs_replay(const std::uint8_t* data, std::size_t size);
int answer_scans(const std::uint8_t* data, std::size_t size);
int key_script_session(const std::uint8_t* data, std::size_t size);
int csv_import(const std::uint8_t* data, std::size_t size);
int new_data_replay(const std::uint8_t* data, std::size_t size);
int session_output(const std::uint8_t* data, std::size_t size);
int png_text(const std::uint8_t* data, std::size_t size);
int terminal_replies(const std::uint8_t* data, std::size_t size);

}  // namespace tvx::fuzz
