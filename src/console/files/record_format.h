// A record of a file the session writes, held as its printf format: the one
// text from which the writer formats the record and from which a reader
// recognises it and takes its values back. The format is checked against
// the types of its values when the program is compiled, as a literal given
// to printf would be.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "pc/standard_output.h"

namespace tvx {

namespace record_format_detail {

enum class Conversion { kInt, kDouble, kText };

template <typename Value>
consteval Conversion conversion_of() {
    if constexpr (std::is_same_v<Value, int>) {
        return Conversion::kInt;
    } else if constexpr (std::is_same_v<Value, double>) {
        return Conversion::kDouble;
    } else {
        static_assert(std::is_same_v<Value, const char*>, "a record holds int, double or text");
        return Conversion::kText;
    }
}

// Not constexpr: reaching it while a format is checked stops the build.
void format_does_not_fit_its_values();

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Walks the format's conversions in order against the value types.
template <std::size_t N>
consteval void check_format(const char* format, const std::array<Conversion, N>& values) {
    std::size_t next = 0;
    for (const char* at = format; *at != '\0'; ++at) {
        if (*at != '%') continue;
        ++at;
        if (*at == '%') continue;
        while (*at == '-' || *at == '+' || *at == ' ' || *at == '#' || *at == '0')
            ++at;
        while (is_digit(*at))
            ++at;
        if (*at == '.') {
            ++at;
            while (is_digit(*at))
                ++at;
        }
        bool wide = *at == 'l';
        if (wide) ++at;
        Conversion conversion = Conversion::kText;
        switch (*at) {
            case 'd':
            case 'i':
                if (wide) format_does_not_fit_its_values();
                conversion = Conversion::kInt;
                break;
            case 'f':
            case 'g':
            case 'e':
                conversion = Conversion::kDouble;
                break;
            case 's':
                if (wide) format_does_not_fit_its_values();
                conversion = Conversion::kText;
                break;
            default:
                format_does_not_fit_its_values();
        }
        if (next >= N || values[next] != conversion) format_does_not_fit_its_values();
        ++next;
    }
    if (next != N) format_does_not_fit_its_values();
}

}  // namespace record_format_detail

template <typename... Values>
class RecordFormat {
  public:
    consteval RecordFormat(const char* format) : format_(format) {
        record_format_detail::check_format(
            format, std::array<record_format_detail::Conversion, sizeof...(Values)>{
                        record_format_detail::conversion_of<Values>()...});
    }

    constexpr const char* format() const { return format_; }

    // The record's text, as printf writes it.
    std::string operator()(Values... values) const {
        if constexpr (sizeof...(Values) == 0) {
            std::string text;
            for (const char* at = format_; *at != '\0'; ++at) {
                if (*at == '%') ++at;  // "%%": the format was checked to hold nothing else
                text += *at;
            }
            return text;
        } else {
            return string_printf(format_, values...);
        }
    }

  private:
    const char* format_;
};

enum class RecordMatch {
    kWhole,     // the text holds the record here
    kCutShort,  // the text ends inside what could still have been the record
    kOther,     // something else stands here
};

// Reads the record of `format` at the start of `text`: on kWhole, `length`
// is how much of the text it takes and `values` holds the text of each of
// its values (the padding printf put before it taken off). A value is taken
// only when printf writes exactly that text for it, so that what is read
// back is what a writer of the record wrote.
RecordMatch match_record(const char* format, std::string_view text, std::size_t& length,
                         std::vector<std::string>& values);

}  // namespace tvx
