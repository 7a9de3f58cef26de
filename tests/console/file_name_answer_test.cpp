#include "console/answers/file_name_answer.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

// Every typed file name stays a base name of the current directory.
TEST(FileNameAnswer, CutsToABaseNameOfTheCurrentDirectory) {
    struct Case {
        const char* typed;
        const char* base;
    };
    const Case cases[] = {
        {"my.plot", "my"},    {"abcdefghi", "abcdefgh"},
        {"Data.Hst", "Data"}, {"  lot7.dat x", "lot7"},
        {"../up", "up"},      {"/etc/passwd", "passwd"},
        {"a/b", "b"},         {"c:\\dos\\run", "run"},
        {"d:", "dflt"},       {".pcx", "dflt"},
        {"", "prev"},         {"\n", "prev"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base_name_from_answer(c.typed, "prev", "dflt"), c.base) << c.typed;
    // with no name in force either, the default
    EXPECT_EQ(base_name_from_answer("", "", "dflt"), "dflt");
    EXPECT_EQ(base_name_from_answer("", ""), "tolvanex");
}

}  // namespace
}  // namespace tvx
