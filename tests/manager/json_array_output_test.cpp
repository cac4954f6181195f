#include "manager/script/json_array_output.h"

#include <gtest/gtest.h>

#include <string>

// Entries written one by one make the bytes of the whole array dumped with an indent of 2: empty,
// one entry, several, entries holding arrays and objects (empty ones too) and escaped strings.
TEST(JsonArrayOutputTest, EntriesWrittenOneByOneAreTheWholeArraysDump) {
    const nlohmann::json cases[] = {
        nlohmann::json::array(),
        {{{"record", 1}, {"name", "ANN"}, {"seen_tags", {1, 2, 3}}}},
        {{{"record", 1}, {"seen_tags", nlohmann::json::array()}},
         {{"name", "Caf\xC3\xA9 \"q\"\n\t\x01"}},
         7,
         "plain"},
        {nlohmann::json::object(),
         {{"inner", {{"deeper", {true, false, nullptr}}}}},
         {{"list", {{{"a", 1}}}}}},
    };
    for (const nlohmann::json& whole : cases) {
        std::string written;
        OutputPieces output([&](std::string_view piece) { written += piece; });
        JsonArrayOutput entries(output);
        for (const nlohmann::json& entry : whole)
            entries.Add(entry);
        entries.Finish();
        output.Finish();
        EXPECT_EQ(written, whole.dump(2) + "\n");
    }
}
