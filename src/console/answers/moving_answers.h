// The answers that the data description's prompts take for the moving
// statistics, which are always typed: the option, the EWMA's weight and
// the start-up value. One statement for the session's prompts and for the
// import's options that stand for them.
#pragma once

namespace tvx {

// The option: one key of these.
inline constexpr const char* kMovingOptionKeys = "0123";
inline constexpr int kMovingOptionLength = 1;
// The weight and the start-up value: at most kMovingValueLength keys of
// their sets, read as a number.
inline constexpr const char* kWeightAnswerKeys = ".0123456789";
inline constexpr const char* kStartupAnswerKeys = "-.0123456789";
inline constexpr int kMovingValueLength = 8;

}  // namespace tvx
