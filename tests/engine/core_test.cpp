#include <climits>

#include "engine/core/curve.h"
#include "engine/core/data.h"
#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

NAMED_ENUM(Fruit, None = -1, Apple, Pear = 40, Plum);

TEST(Handles, ReadAsUnsetAndThrowOnceTheObjectOrItsUseHasEnded) {
    auto object = std::make_unique<Object>();
    const Ref<Object> handle = object.get();
    const UseRef<Object> firstUse = handle;
    object->EndUse();
    EXPECT_FALSE(firstUse);
    EXPECT_TRUE(UseRef<Object>(handle));
    object.reset();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->IsAlive(), std::logic_error);
    EXPECT_THROW(List<int>{1}[-1], std::out_of_range);
}

// The records that handles read are handed out again: never while a handle still looks at one, and never
// to two objects at once.
TEST(Handles, ARecordServesOneObjectAndOutlivesItWhileLookedAt) {
    auto first = std::make_unique<Object>();
    Ref<Object> lookingOn = first.get();
    first.reset();
    std::vector<std::unique_ptr<Object>> later;
    for (int i = 0; i < 4; ++i) {
        later.push_back(std::make_unique<Object>());
    }
    EXPECT_FALSE(lookingOn);

    lookingOn = nullptr;
    auto next = std::make_unique<Object>();
    const Ref<Object> handle = next.get();
    later.clear();
    EXPECT_TRUE(handle);
    next.reset();
    EXPECT_FALSE(handle);
}

TEST(Callbacks, AHandlerMayReplaceTheListAndKeepsItsStateUntilItReturns) {
    Callbacks<> list;
    std::string calls;
    list.Add([&, state = std::string(40, 'a')] {
        list.Set([&] { calls += "c"; });
        calls += state.substr(39);
    });
    list.Add([&] { calls += "b"; });
    list();
    list();
    EXPECT_EQ(calls, "abc");
}

TEST(Callbacks, HandlersLeaveByTokenByOwnerWithTheirOwnerAndWhenFinished) {
    Callbacks<int> list;
    std::string calls;
    Object staying;
    auto dying = std::make_unique<Object>();
    const Token token = list.Add([&](int) { calls += "t"; });
    list.Add(&staying, [&](int) { calls += "o"; });
    list.Add(dying.get(), [&](int) { calls += "d"; });
    list.AddUntil([&](int round) { return calls += "u", round == 2; });
    list(1);
    list.Remove(token);
    list.RemoveOwner(&staying);
    dying.reset();
    list(2);
    list(3);
    EXPECT_EQ(calls, "toduu");
    EXPECT_FALSE(list);
}

TEST(Numbers, TheOddCasesAreDefined) {
    EXPECT_EQ(Normalized({0, 0}), Vec2(0, 0));
    EXPECT_EQ(Clamp(1, 5, 3), 5);
    EXPECT_EQ(Random::Int(7, 7), 7);
    EXPECT_NEAR(Random::Float(3, 2), 2.5f, 0.5f);
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, INT64_MAX), INT_MAX);
    EXPECT_EQ(ToText(62.5f) + " " + ToText(3) + " " + ToText(0.1f + 0.2f) + " " + ToText(1 / 3.f),
              "62.5 3 0.3 0.3333333");
    EXPECT_EQ(Join(Split("a====b==", "=="), "|"), "a||b|");
    EXPECT_FALSE(ParseInt("12x") || ParseInt("99999999999") || ParseFloat("nan"));
    EXPECT_EQ(EnumName(Fruit::Plum) + EnumName(static_cast<Fruit>(7)), "Plum7");
    EXPECT_EQ(ParseEnum<Fruit>("Apple"), static_cast<Fruit>(0));
}

TEST(Curve, HoldsItsEndsAndDoesNotOvershootItsKeys) {
    const Curve hop{{{0, 0}, {0.2f, 1}, {1, 0.5f}}};
    EXPECT_EQ(hop.Evaluate(-1), 0);
    EXPECT_EQ(hop.Evaluate(9), 0.5f);
    for (float time = 0; time < 1; time += 0.01f) {
        EXPECT_LE(hop.Evaluate(time), 1);
    }
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {2, 4}}}.Evaluate(0.5f)), 1);
}

TEST(Json, ReadsForgivinglyAndRefusesWhatIsMalformed) {
    const Data data = *Data::TryJson(R"({"text": "12", "big": 1e30, "part": -2.9, "flag": "True"})");
    EXPECT_EQ(data["text"].Int(), 12);
    EXPECT_EQ(data["big"].Int(), INT_MAX);
    EXPECT_EQ(data["part"].Int(), -2);
    EXPECT_TRUE(data["flag"].Bool());
    EXPECT_EQ(data["absent"][3]["deeper"].Int(), 0);
    EXPECT_FALSE(Data::TryJson("{\"cut\": "));
    EXPECT_FALSE(Data::TryJson(std::string(5000, '[') + std::string(5000, ']')));
}

// The members, in order, as key=value: a text as it is, an object or a list by its size, a null as null.
std::string Members(const Data& data) {
    List<std::string> members;
    for (const Data& member : data.Items()) {
        const std::string value = member.IsMap()    ? fmt::format("{{{}}}", member.Count())
                                  : member.IsList() ? fmt::format("[{}]", member.Count())
                                  : member.IsNull() ? "null"
                                                    : member.Text();
        members.push_back(member.Key() + "=" + value);
    }
    return Join(members, " ");
}

TEST(Json, WhatIsLeftOfAnObjectWrittenAMemberALineKeepsEveryWholeMember) {
    const std::string line = R"("a":"x,y","b":[1,{"c":2}],"d":{"e":1,"f":[3]},)";
    const struct {
        std::string text;
        std::string members;
    } cases[] = {
        {"{\n" + line + "\n\"g\":7\n}", "a=x,y b=[2] d={2} g=7"},
        // A bad byte costs the member that holds it, and only that one.
        {"{\n\"n\":1\xff," + line + "\n\"g\":\"\xfe\"\n}", "n=null a=x,y b=[2] d={2} g=null"},
        {"{\n" + line + std::string("\"n\":\"1\0\",\"m\":2,\n}", 17), "a=x,y b=[2] d={2} n=null m=2"},
        {"{\n\"n\xff\":1,\"m\":2,\n\"q\":3\n}", "m=2 q=3"},
        // The last member of a file cut short may have lost its end; the key shows that it was there.
        {"{\n" + line + "\"g\":12", "a=x,y b=[2] d={2} g=null"},
        {"{\n" + line + "\n\"g\":{\"h\":", "a=x,y b=[2] d={2} g=null"},
        {"{\n" + line + "\n\"g", "a=x,y b=[2] d={2}"},
        // A string that lost its closing quote takes the rest of its line with it.
        {"{\n\"a\":\"x,\"b\":2,\n\"g\":7,\n}", "a=null g=7"},
        // The later of a key given twice, unless the later cannot be read.
        {"{\n\"g\":1,\n\"g\":2,\"h\":3,\n\"g\":\xff,\n}", "g=2 h=3"},
        {"{\"a\":1,\"b\":\xff,\"c\":3}", "a=1 b=null c=3"},
        {"[1,2]", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Members(Data::SalvageJson(c.text)), c.members);
    }
}

// Lists or objects, one inside the other, `depth` deep.
std::string Nested(int depth, bool objects = false) {
    std::string text;
    for (int level = 0; level < depth; ++level) {
        text += objects ? "{\"a\":" : "[";
    }
    text += "1";
    for (int level = 0; level < depth; ++level) {
        text += objects ? '}' : ']';
    }
    return text;
}

// What no file of the game's own comes near is damage, however deep: never a stack run out. Another member
// after the deep one, so that the object holding it grows once it is read.
TEST(Json, AValueNestedTooDeeplyIsRefusedAsMalformedAtAnyDepth) {
    EXPECT_EQ(Data::FromJson("{\"deep\": " + Nested(99) + "}", "Level.json")["deep"].Count(), 1);
    for (const int depth : {100, 100000, 1000000}) {
        for (const bool objects : {false, true}) {
            SCOPED_TRACE(fmt::format("{} deep, objects {}", depth, objects));
            const std::string member = "\"deep\": " + Nested(depth, objects) + ",";
            const std::string text = "{\n\"a\": 1,\n" + member + "\n\"b\": [2],\n\"c\": 3\n}";
            try {
                Data::FromJson(text, "Level.json");
                ADD_FAILURE() << "read";
            } catch (const ContentError& error) {
                EXPECT_STREQ(error.what(), "Level.json: nested more than 100 deep");
            }
            EXPECT_FALSE(Data::TryJson(text));
            EXPECT_FALSE(Data::TryJson(Nested(depth + 1, objects)));
            EXPECT_EQ(Members(Data::SalvageJson(text)), "a=1 deep=null b=[1] c=3");
        }
    }
}

// Each member is found at once, however many there are: a reader that searched the members read so far for
// each new one would take hours over this.
TEST(Json, AMillionMembersAreReadInLinearTime) {
    constexpr int kMembers = 1000000;
    std::string line;
    for (int member = 0; member < kMembers; ++member) {
        line += fmt::format("\"k{}\":{},", member, member);
    }
    // The later of a key given twice, where the first stood.
    line += "\"k7\":-7,";
    for (const Data& data : {Data::TryJson("{" + line + "\"end\":0}").value(),
                             Data::SalvageJson("{\n" + line + "\n\"end\":0\n}")}) {
        ASSERT_EQ(data.Count(), kMembers + 1);
        EXPECT_EQ(data["k999999"].Int(), 999999);
        EXPECT_EQ(data.Items()[7].Int(), -7);
        EXPECT_EQ(data.Items()[kMembers].Key(), "end");
        EXPECT_FALSE(data.Has("k1000000"));
    }
}

// A copy of a large map changes alone, and what is erased is no longer found, nor hides what follows it.
TEST(Json, ACopyOfALargeMapChangesAlone) {
    Data original(Data::Kind::Map);
    for (int member = 0; member < 40; ++member) {
        original.Set(fmt::format("k{}", member), Data(Data::Kind::Scalar, std::to_string(member)));
    }
    Data copy = original;
    copy.Set("new", Data(Data::Kind::Scalar, "1"));
    copy.Set("k3", Data(Data::Kind::Scalar, "-3"));
    copy.Erase("k10");
    EXPECT_FALSE(original.Has("new"));
    EXPECT_EQ(original["k3"].Int(), 3);
    EXPECT_EQ(original["k10"].Int(), 10);
    EXPECT_EQ(copy.Count(), 40);
    EXPECT_FALSE(copy.Has("k10"));
    EXPECT_EQ(copy["k11"].Int(), 11);
    EXPECT_EQ(copy["k39"].Int(), 39);
    EXPECT_EQ(copy["new"].Int(), 1);
    EXPECT_EQ(copy["k3"].Int(), -3);
}

}  // namespace
}  // namespace engine
