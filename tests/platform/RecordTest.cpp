/*
 * Declares a small family of records and checks how they turn into AMF values and back. The codec
 * for pointers to the base chooses the class by the type name in the object.
 */
#include "platform/amf/Record.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

struct Pet {
    virtual ~Pet() = default;
    OptionalText name;
    SPINCUP_RECORD(Pet, name)
};

struct Parrot : Pet {
    // The trailing underscore is dropped on the wire, where the member is called "words".
    int words_ = 12;
    SPINCUP_DERIVED_RECORD(Parrot, Pet, words_)
};

struct Nothing {
    SPINCUP_RECORD(Nothing)
};

} // namespace

// A specialisation has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after it.
template <>
struct amf::Codec<std::shared_ptr<Pet>> : amf::FamilyCodec<Pet, Parrot> {};

namespace {

using Pets = std::vector<std::shared_ptr<Pet>>;

TEST(RecordTest, WritesBaseFieldsFirstUnderTheirWireNames)
{
    const amf::Value value = amf::toValue(std::shared_ptr<Pet>(std::make_shared<Parrot>()));
    const auto* object = value.getIf<amf::Object>();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->typeName, "spincup.Parrot");
    EXPECT_THAT(object->members, testing::ElementsAre(testing::Key("name"), testing::Key("words")));
}

TEST(RecordTest, KeepsDefaultsAndSkipsWhatItDoesNotKnow)
{
    const amf::Object parrot{"spincup.Parrot", {{"name", "Flint"}, {"colour", "red"}}};
    // The unrelated object and the null are left out of the list, and the unknown colour is
    // ignored. The missing words member keeps its default of 12.
    const auto pets = amf::fromValue<Pets>(amf::Array{{amf::toValue(Nothing{}), {}, parrot}});
    ASSERT_TRUE(pets);
    ASSERT_EQ(pets->size(), 1u);
    EXPECT_EQ(pets->front()->name, "Flint");
    EXPECT_EQ(dynamic_cast<Parrot&>(*pets->front()).words_, 12);
}

TEST(RecordTest, RefusesValuesOfAnotherType)
{
    // An object of the base type isn't a Parrot either. The last two have the right type but an
    // unusable member: a text, and a number too large for an int.
    const amf::Value misfits[] = {
        {},
        "a text",
        amf::Object{"spincup.Pet", {}},
        amf::Object{"spincup.Parrot", {{"words", "many"}}},
        amf::Object{"spincup.Parrot", {{"words", 1e12}}},
    };
    for (const amf::Value& misfit : misfits)
        EXPECT_FALSE(amf::fromValue<Parrot>(misfit)) << &misfit - misfits;
}

} // namespace
} // namespace spincup
