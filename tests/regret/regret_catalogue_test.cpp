/*
 * Guards the regret catalogue's table against edits that shift or alter its rows. Codes 0 to 9 are
 * taken to a type, to its row and back to the code, and the number of values per observation and a
 * few display texts are then checked by kind.
 */
#include "regret/regret_catalogue.h"

#include <gtest/gtest.h>

#include <cctype>

namespace tvx {
namespace {

// The catalogue is looked up by code, so a row out of place would give the
// wrong kind its name, label and variable count.
TEST(RegretCatalogue, RowsSitAtTheirCodes) {
    for (int code = 0; code < 10; ++code) {
        // The round trip catches a shifted row, since the type stored in the row found must give
        // back the code that led there.
        const RegretKind* kind = find_regret_kind(regret_type_of_code(code));
        ASSERT_NE(kind, nullptr) << code;
        EXPECT_EQ(regret_code(kind->type), code);
        EXPECT_EQ(kind->name.size(), 8u) << kind->name;
        // The cast matters because std::isupper is undefined for negative char values.
        for (char c : kind->name)
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(find_regret_kind(RegretType::NONE), nullptr);
    // Codes on either side of the range give NONE, which has no row, so callers must be ready for
    // a null pointer.
    EXPECT_EQ(regret_type_of_code(10), RegretType::NONE);
    EXPECT_EQ(regret_type_of_code(-2), RegretType::NONE);
}

TEST(RegretCatalogue, PairKindsAreNoncexptBilinearEndpointRangemax) {
    for (const RegretKind& kind : kRegretCatalogue) {
        using T = RegretType;
        bool pairs = kind.type == T::NONCEXPT || kind.type == T::BILINEAR ||
                     kind.type == T::ENDPOINT || kind.type == T::RANGEMAX;
        EXPECT_EQ(kind.values_per_obs, pairs ? 2 : 1) << kind.name;
    }
    // These texts differ from the eight-letter name, so they cannot be derived from it.
    EXPECT_EQ(find_regret_kind(RegretType::ENDPOINT)->diagram_name, "ENDPOINT (quadratic)");
    EXPECT_EQ(find_regret_kind(RegretType::RANGEMAX)->diagram_name, "RANGEMAX (linear)");
    EXPECT_EQ(find_regret_kind(RegretType::ATTRIBUT)->menu_label, "GOAL-POSTS");
    EXPECT_EQ(find_regret_kind(RegretType::NONCEXPT)->menu_label, "NONCONFORM/EXPTANCY");
}

}  // namespace
}  // namespace tvx
