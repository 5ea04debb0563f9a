#include "engine/core/Callbacks.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"

#include <gtest/gtest.h>

using namespace mb;

TEST(Format, PatternsTheTextsUse) {
    struct Case {
        std::string pattern;
        std::string expected;
    };
    const Case cases[] = {
        {"Cat_{0:D2}", "Cat_07"}, {"{1} and {0}", "b and 7"}, {"{0:N0}", "7"},      {"{{0}}", "{0}"},
        {"{2}", "{2}"},           {"{0,4}|", "   7|"},        {"{0,-4}|", "7   |"}, {"{0:00}", "07"},
        {"{0:X}", "7"},           {"{0:F1}", "7.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.pattern, 7, "b"), c.expected) << c.pattern;
    EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(Format("{0:N2}", 1234.5), "1,234.50");
    EXPECT_EQ(Format("{0:#,0}", 98765), "98,765");
    EXPECT_EQ(Format("{0:P0}", 0.25), "25 %");
    EXPECT_EQ(Format("{0:D3}", -5), "-005");
}

TEST(Utf, ConvertsAndNeverThrowsOnBadInput) {
    std::string text = "Mossbrook \xEC\x95\x88 \xF0\x9F\x90\xB1";
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
    EXPECT_EQ(Utf8ToUtf16(text).size(), 14u); // the cat face is a surrogate pair
    EXPECT_FALSE(IsValidUtf8("\xC3"));
    EXPECT_EQ(Utf8ToCodepoints("a\xFF"
                               "b"),
              U"a\uFFFDb");
    EXPECT_EQ(Utf8ToCodepoints("\xE0\x80\x80"), std::u32string(3, U'\uFFFD')); // overlong form
}

TEST(DateTime, TicksCalendarAndParsing) {
    DateTime leap = DateTime::FromParts(2028, 2, 29, 23, 59, 59);
    EXPECT_EQ(leap.Ymd(), 20280229);
    EXPECT_EQ(leap.AddSeconds(1).Ymd(), 20280301);
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).ticks, 0);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToIso(), "1970-01-01T00:00:00Z");
    EXPECT_EQ(DateTime::ParseIso("2027-01-31T12:00:00Z")->DayOfWeek(), 0); // a Sunday
    EXPECT_FALSE(DateTime::FromYmd(20270229));
    EXPECT_FALSE(DateTime::ParseIso("2027-13-01"));
    EXPECT_EQ(DateTime::FromParts(2027, 1, 31).AddMonths(1).Ymd(), 20270228);
    EXPECT_EQ((DateTime::FromParts(2027, 1, 2) - DateTime::FromParts(2026, 12, 30)).TotalDays(), 3.0);
}

TEST(Random, RangesAndReplay) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::Range(0, 3));
    Random::Seed(42);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Random::Range(0, 3), first[size_t(i)]);
    for (int v : first)
        EXPECT_TRUE(v >= 0 && v < 3);
    EXPECT_EQ(Random::Range(5, 5), 0);
    EXPECT_EQ(Random::Range(5, 2), 0);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(-2.0f, 3.0f);
        EXPECT_TRUE(f >= -2.0f && f <= 3.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f); // a float range holds both its ends
}

TEST(Containers, OrderedMapKeepsInsertionOrder) {
    OrderedMap<std::string, int> map;
    map["zeta"] = 1;
    map["alpha"] = 2;
    map["mid"] = 3;
    map["zeta"] = 4;
    map.Erase("alpha");
    std::vector<std::string> keys;
    for (auto& [k, v] : map)
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "mid"}));
    EXPECT_EQ(*map.Find("zeta"), 4);
    EXPECT_EQ(map.Find("alpha"), nullptr);
}

namespace {
struct Listener {
    int heard = 0;
    void Hear(int v) { heard += v; }
};
} // namespace

TEST(Containers, CallbacksRemoveByIdentity) {
    Callbacks<int> list;
    Listener a, b;
    list.Add(&a, &Listener::Hear);
    list.Add(&b, &Listener::Hear);
    list.Add(&a, &Listener::Hear);
    list.Remove(&a, &Listener::Hear); // the last one added goes first
    list.Invoke(2);
    EXPECT_EQ(a.heard, 2);
    EXPECT_EQ(b.heard, 2);
    EXPECT_TRUE(list.Contains(&a, &Listener::Hear));
    list.Remove(&a, &Listener::Hear);
    EXPECT_FALSE(list.Contains(&a, &Listener::Hear));
}
