#include "regret/regret_catalogue.h"

#include <gtest/gtest.h>

#include <cctype>

namespace tvx {
namespace {

// The catalogue is looked up by code, so a row out of place would give the
// wrong kind its name, label and variable count.
TEST(RegretCatalogue, RowsSitAtTheirCodes) {
    for (int code = 0; code < 10; ++code) {
        const RegretKind* kind = find_regret_kind(code);
        ASSERT_NE(kind, nullptr) << code;
        EXPECT_EQ(kind->code, code);
        EXPECT_EQ(regret_code(kind->type), code);
        EXPECT_EQ(kind->name.size(), 8u) << kind->name;
        for (char c : kind->name)
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(find_regret_kind(-1), nullptr);
    EXPECT_EQ(find_regret_kind(10), nullptr);
}

TEST(RegretCatalogue, PairKindsAreNoncexptBilinearEndpointRangemax) {
    for (const RegretKind& kind : kRegretCatalogue) {
        bool pairs = kind.code == 0 || kind.code == 5 || kind.code == 6 || kind.code == 9;
        EXPECT_EQ(kind.values_per_obs, pairs ? 2 : 1) << kind.name;
    }
    EXPECT_EQ(find_regret_kind(6)->diagram_name, "ENDPOINT (quadratic)");
    EXPECT_EQ(find_regret_kind(9)->diagram_name, "RANGEMAX (linear)");
    EXPECT_EQ(find_regret_kind(1)->menu_label, "GOAL-POSTS");
    EXPECT_EQ(find_regret_kind(0)->menu_label, "NONCONFORM/EXPTANCY");
}

}  // namespace
}  // namespace tvx
