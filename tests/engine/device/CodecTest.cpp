#include "engine/device/Codec.h"
#include "engine/device/Json.h"

#include <gtest/gtest.h>

using namespace mb;

TEST(Codec, KnownEncodingsRoundTrip) {
    struct Case {
        std::string plain, base64, md5;
    };
    const Case cases[] = {
        {"", "", "d41d8cd98f00b204e9800998ecf8427e"},
        {"f", "Zg==", "8fa14cdd754f91cc6554c9e71929cce7"},
        {"fo", "Zm8=", "eed807024939b808083f0031a56e9872"},
        {"foo", "Zm9v", "acbd18db4cc2f85cedef654fccc4a4d8"},
        {std::string("\0\xff\x10", 3), "AP8Q", "481e4551ec039aada760901cf52b1917"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Codec::Base64Encode(c.plain), c.base64);
        EXPECT_EQ(Codec::Base64Decode(c.base64), c.plain);
        EXPECT_EQ(Codec::Md5Hex(c.plain), c.md5);
    }
}

TEST(Codec, MalformedBase64IsRefused) {
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Zm9v!", "=Zm9"})
        EXPECT_FALSE(Codec::Base64Decode(text).has_value()) << text;
}

TEST(Codec, PercentCoding) {
    EXPECT_EQ(Codec::PercentEncode("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
    EXPECT_EQ(Codec::PercentDecode("a%20b%26c%3Dd%2F%C3%A9~"), "a b&c=d/é~");
    EXPECT_EQ(Codec::PercentDecode(Codec::PercentEncode(std::string("\0x", 2))), std::string("\0x", 2));
}

TEST(Json, ProblemsCarryTheirLine) {
    EXPECT_TRUE(Json::Check("{\"a\": [1, 2]}").reason.empty());
    JsonProblem problem = Json::Check("{\n\"a\": [1,\n 2,,]}");
    EXPECT_EQ(problem.line, 3);
    EXPECT_FALSE(problem.reason.empty());
    EXPECT_EQ(Json::Quote("say \"hi\"\n"), R"("say \"hi\"\n")");
    EXPECT_EQ(Json::ObjectOfTexts({{"b", "1"}, {"a", "x"}}), R"({"b":"1","a":"x"})");
}
