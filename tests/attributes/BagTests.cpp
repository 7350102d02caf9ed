/*
 * Tests how an attribute container merges, finds, removes, announces, saves and copies its
 * attributes. The fixture owns one bag and writes each addition and removal into a list as "+" or
 * "-" and the class name. TakeEvents hands that list over and empties it, so a check sees just
 * what happened since the last one. Later tests use the same list to compare which writes to
 * single values are announced.
 */
#include "attributes/bag/Attributable.h"
#include "attributes/bag/AttributableIds.h"
#include "attributes/values/ReferenceAttributes.h"
#include "attributes/values/ValueAttributes.h"
#include "economy/customizations/CustomizationData.h"
#include "engine/serial/Serializer.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

#include <fmt/ranges.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Bag = std::shared_ptr<AttributableContainer>;

class AttributeBag : public EngineTest {
protected:
    AttributeBag()
    {
        // These handlers are subscribed before those of any test, so their notes come first for
        // each event. The name is that of the object the event passes, which on removal need not
        // be the one that left the bag.
        _bag->OnAttributeAdded.Subscribe(_bag, [this](Tag, IAttribute& it) { Note("+" + it.GetType().Name()); });
        _bag->OnAttributeRemoved.Subscribe(_bag, [this](Tag, IAttribute& it) { Note("-" + it.GetType().Name()); });
    }

    void Note(std::string event) { _events.push_back(std::move(event)); }
    void Listen(auto& event, std::string name)
    {
        // The name is captured by value because the handler runs after Listen has returned.
        event.Subscribe(_bag, [this, name] { Note(name); });
    }
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    Bag _bag = Make<AttributableContainer>();
    std::vector<std::string> _events;
};

TEST_F(AttributeBag, MergesByExactClassAndFindsSubclasses)
{
    // The bag gets a tick damage of 2 first, then a copy of a plain damage of 9 under the same
    // tag. The copy is not merged into the tick, because merging asks for the same class and not a
    // subclass.
    _bag->InsertAttribute<CharacteristicsTag, TickDamageAttribute>()->SetValue(2);
    const Ref<DamageAttribute> damage = _bag->GetOrAddAttribute<StaticsTag, DamageAttribute>();
    damage->SetValue(9);
    _bag->AddAttribute(CharacteristicsTag(), damage->CopyInstance());

    // Looking up by type accepts subclasses and takes the first match, the tick with 2. Looking up
    // by example finds the 9 of the exact class.
    EXPECT_EQ((_bag->GetValueOr<CharacteristicsTag, DamageAttribute>()), 2);
    EXPECT_EQ(_bag->GetAttribute(CharacteristicsTag(), *damage)->Value(), 9);
    EXPECT_EQ(_bag->GetAttributes<DamageAttribute>(CharacteristicsTag(), IAttributable::Match::Exact).size(), 1u);
    // Nothing is stored under this tag, so the fallback of 7 comes back.
    EXPECT_EQ((_bag->GetValueOr<EffectsTag, DamageAttribute>(7)), 7);
    EXPECT_EQ((_bag->GetOrAddAttribute<StaticsTag, DamageAttribute>()->Value()), 9);

    // Inserting a class that is already there returns the same object with its value reset to 0,
    // and raises no event: three additions are noted, not four.
    EXPECT_EQ((_bag->InsertAttribute<StaticsTag, DamageAttribute>()), damage);
    EXPECT_EQ(damage->Value(), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("+TickDamageAttribute", "+DamageAttribute", "+DamageAttribute"));
}

TEST_F(AttributeBag, ASubclassAheadOfItsClassIsFoundFirstUntilItGoes)
{
    const auto damage = Make<DamageAttribute>();
    damage->SetValue(9);
    _bag->InsertAttribute<CharacteristicsTag, TickDamageAttribute>()->SetValue(2);
    // Health stands between the two damages, so its removal shows that taking out a neighbour does
    // not disturb their order.
    _bag->AddAttribute<CharacteristicsTag, HealthAttribute>();
    _bag->AddAttribute(CharacteristicsTag(), damage);
    // The copy is loaded before anything is removed, so the loop puts it through the same steps
    // and proves that a save keeps the order.
    const Bag loaded = Deserialize<Bag>(Serialize(_bag, SaveProfile::Typed), SaveProfile::Typed);

    for (const Bag& bag : {_bag, loaded}) {
        EXPECT_EQ((bag->GetValueOr<CharacteristicsTag, DamageAttribute>()), 2);
        bag->RemoveAttribute<CharacteristicsTag, HealthAttribute>();
        EXPECT_EQ((bag->GetValueOr<CharacteristicsTag, DamageAttribute>()), 2);
        bag->RemoveAttribute<CharacteristicsTag, TickDamageAttribute>();
        EXPECT_EQ((bag->GetValueOr<CharacteristicsTag, DamageAttribute>()), 9);
        EXPECT_FALSE((bag->ContainAttribute<CharacteristicsTag, TickDamageAttribute>()));
    }
}

TEST_F(AttributeBag, AnExampleTakesTheFirstAttributeThatCountsItAsItsOwnClassAndIsReported)
{
    _bag->AddAttribute<CharacteristicsTag, DamageAttribute>();
    _bag->AddAttribute<CharacteristicsTag, TickDamageAttribute>();
    // The reference is taken while the tick is stored, so that the end of the test can show what
    // becomes of it after removal.
    const Ref<TickDamageAttribute> cached = _bag->GetAttribute<CharacteristicsTag, TickDamageAttribute>();
    const auto example = Make<TickDamageAttribute>();
    std::vector<Ref<IAttribute>> reported;
    _bag->OnAttributeRemoved.Subscribe(_bag, [&](Tag, IAttribute& attribute) { reported.push_back(&attribute); });
    // Drops the two additions, leaving just removals to compare.
    TakeEvents();

    // The example is not stored itself, so the first attribute that accepts it goes: the plain
    // damage. The second call takes the tick, and the third finds nothing and raises no event.
    _bag->RemoveAttribute(CharacteristicsTag(), example);
    EXPECT_TRUE(IsExactly<TickDamageAttribute>(_bag->GetAttribute<CharacteristicsTag, DamageAttribute>()))
        << "the plain damage ahead of it counts a tick's damage as damage, and goes";
    _bag->RemoveAttribute(CharacteristicsTag(), example);
    _bag->RemoveAttribute(CharacteristicsTag(), example);

    EXPECT_THAT(TakeEvents(), ElementsAre("-TickDamageAttribute", "-TickDamageAttribute"));
    // The event carries the example handed in, not the attribute that was removed. That is why
    // both notes name the tick class although a plain damage went first.
    EXPECT_THAT(reported, ElementsAre(example, example));
    EXPECT_FALSE((_bag->ContainAttribute<CharacteristicsTag, DamageAttribute>()));
    // The tag stays known after its last attribute has gone.
    EXPECT_TRUE(_bag->ContainTag(CharacteristicsTag()));
    // The bag held the last owning pointer, so the old reference is now dead, and using it throws
    // instead of reading freed memory.
    EXPECT_THROW(cached->Value(), Error);
}

TEST_F(AttributeBag, AStoredExampleGoesItselfAndACopyTakesTheFirstThatAcceptsIt)
{
    // A floor's material counts any material as its own.
    const auto floor = Make<FloorMaterialAttribute>();
    const auto plain = Make<MaterialAttribute>();
    _bag->AddAttribute(StaticsTag(), floor);
    _bag->AddAttribute(StaticsTag(), plain);

    // A stored object is recognised as itself, so plain goes even though the floor ahead of it
    // would accept it.
    _bag->RemoveAttribute(StaticsTag(), plain);
    EXPECT_THAT(_bag->GetAttributes<StaticsTag>(), ElementsAre(floor));
    // A new material is not stored, and with no attribute of exactly its class left the call does
    // nothing, although the floor would accept it.
    _bag->RemoveAttribute(StaticsTag(), Make<MaterialAttribute>());
    EXPECT_THAT(_bag->GetAttributes<StaticsTag>(), ElementsAre(floor)) << "none of exactly its class is left";

    _bag->AddAttribute(StaticsTag(), plain);
    // With plain back in the bag an exact match exists, so the copy is let through, but it then
    // takes the first attribute that accepts it, the floor. The event still names the copy's
    // class.
    _bag->RemoveAttribute(StaticsTag(), plain->CopyInstance());
    EXPECT_THAT(_bag->GetAttributes<StaticsTag>(), ElementsAre(plain)) << "the floor's goes first";
    EXPECT_THAT(TakeEvents(), ElementsAre("+FloorMaterialAttribute", "+MaterialAttribute", "-MaterialAttribute",
                                          "+MaterialAttribute", "-MaterialAttribute"));

    const auto damage = Make<DamageAttribute>();
    const auto tick = Make<TickDamageAttribute>();
    _bag->AddAttributes(CharacteristicsTag(), std::vector<std::shared_ptr<IAttribute>>{damage, tick});
    // The damage stands first and would accept a tick, yet the stored tick is the one to go.
    _bag->RemoveAttribute(CharacteristicsTag(), tick);
    EXPECT_THAT(_bag->GetAttributes<CharacteristicsTag>(), ElementsAre(damage))
        << "the tick's own goes, not its base's";
}

TEST_F(AttributeBag, ACommandRemovedByItsFirstHandlerStillReachesTheRest)
{
    // This handler empties the tag while the addition is still being announced. The one after it
    // must still be called, with an attribute that has not been destroyed, even though the bag no
    // longer holds it.
    _bag->OnAttributeAdded.Subscribe(_bag, [this] { _bag->RemoveAttributesAlloc<EffectsTag>(); });
    _bag->OnAttributeAdded.Subscribe(_bag, [this](Tag, IAttribute& it) { Note(it.IsDestroyed() ? "dead" : "alive"); });

    _bag->AddAttribute<EffectsTag, WillRicochetAttribute>();

    EXPECT_THAT(TakeEvents(), ElementsAre("+WillRicochetAttribute", "-WillRicochetAttribute", "alive"));
    EXPECT_THAT(_bag->GetAttributes<EffectsTag>(), IsEmpty());
}

TEST_F(AttributeBag, LookupsAllocateNothing)
{
    if (!CanCountAllocations())
        GTEST_SKIP() << "needs the address sanitizer";
    // The id is too long for a string's inner buffer, so copying it during a lookup would allocate
    // and be counted.
    _bag->AddAttribute<StaticsTag, IdAttribute>("An id that is too long to fit inside a string object");
    _bag->AddAttribute<CharacteristicsTag, HealthAttribute>();
    _bag->AddAttribute<CharacteristicsTag, TickDamageAttribute>();
    // Built outside the lambda so that its own construction is not counted.
    const TickDamageAttribute example;
    const auto lookUp = [&] {
        EXPECT_TRUE((_bag->GetAttribute<CharacteristicsTag, DamageAttribute>()));
        EXPECT_TRUE(_bag->GetAttribute(CharacteristicsTag(), example));
        EXPECT_TRUE(_bag->ContainAttribute(CharacteristicsTag(), example));
        EXPECT_TRUE((_bag->GetOrAddAttribute<CharacteristicsTag, HealthAttribute>()));
        EXPECT_FALSE((_bag->ContainAttribute<CharacteristicsTag, LevelAttribute>()));
        EXPECT_FALSE((_bag->GetAttribute<EffectsTag, WillRicochetAttribute>()));
        EXPECT_FALSE(IdOf(*_bag).empty());
    };
    // This first run pays for the descriptions of the classes, which would otherwise show up in
    // the count below.
    lookUp(); // a class is described once, when it is first met

    EXPECT_EQ(AllocationsDuring(lookUp), 0);
    // A counter-check: this call builds a list, so a count of zero here would mean that the
    // counter does not work.
    EXPECT_GT(AllocationsDuring([&] { _bag->GetAttributes<CharacteristicsTag>(); }), 0);
}

TEST_F(AttributeBag, RoundTripsThroughItsSaveText)
{
    // The short form names classes without their namespaces and gives the level as 7.9. In the
    // save it becomes a value of 7 with a null formula, so the fraction is lost on loading.
    const Bag stack = ParseContent<Bag>(R"({"_attributes": {"StaticsTag": {"IdAttribute": "Coins"},
        "DynamicsTag": {"LevelAttribute": {"_valueFormula": 7.9, "_maxValue": 10}}}})");
    const std::string list = "List`1[[Implementations.Fundamentals.IAttribute, Mergehold]], Engine";
    const std::string expected =
        R"({"$type":"Implementations.Fundamentals.AttributableContainer, Mergehold","_attributes":{"$type":)"
        R"("List`1[[Pair`2[[Implementations.Fundamentals.ITag, Mergehold],[)" +
        list +
        R"(]], Engine]], Engine","$values":[)"
        R"({"Key":{"$type":"Implementations.Fundamentals.StaticsTag, Mergehold"},"Value":{"$type":")" +
        list +
        R"(","$values":[{"$type":"Implementations.Fundamentals.IdAttribute, Mergehold","_value":"Coins"}]}},)"
        R"({"Key":{"$type":"Implementations.Fundamentals.DynamicsTag, Mergehold"},"Value":{"$type":")" +
        list +
        R"(","$values":[{"$type":"Implementations.Fundamentals.LevelAttribute, Mergehold","_value":7,)"
        R"("_valueFormula":null,"_minValue":0,"_minValueFormula":null,"_maxValue":10,"_maxValueFormula":null}]}}]}})";
    EXPECT_EQ(Serialize(stack, SaveProfile::Typed), expected);

    const Bag loaded = Deserialize<Bag>(expected, SaveProfile::Typed);
    // The fixture's bag comes first and has no id, so the search must pass over it to reach the
    // loaded one.
    EXPECT_EQ(FirstOrDefaultById(std::vector{_bag, loaded}, "Coins"), loaded);
    EXPECT_EQ((loaded->GetValueOr<DynamicsTag, LevelAttribute>()), 7);
    // Saving what was loaded must give the same text, so repeated saves do not drift.
    EXPECT_EQ(Serialize(loaded, SaveProfile::Typed), expected);
}

TEST_F(AttributeBag, KeepsAppendedTwinsThroughASaveAndRejectsDamagedTexts)
{
    // Append does not merge, unlike the other ways of adding, so two names can stand side by side
    // under one tag.
    _bag->AppendAttribute(StaticsTag(), Make<NameAttribute>("first"));
    _bag->AppendAttribute(StaticsTag(), Make<NameAttribute>("second"));
    const Bag loaded = Deserialize<Bag>(Serialize(_bag, SaveProfile::Typed), SaveProfile::Typed);
    // The second twin is passed as the stored object itself. Were it matched by class, the first
    // would go and "second" would remain.
    loaded->RemoveAttribute(StaticsTag(), loaded->GetAttributes<StaticsTag>().at(1));
    EXPECT_EQ((loaded->GetValueOr<StaticsTag, NameAttribute>()), "first");

    // The three broken pairs are a null attribute, a null tag and a key whose class is not a tag.
    // Each must throw rather than load in part.
    for (const char* pair : {R"({"Key":{"$type":"StaticsTag"},"Value":[null]})", R"({"Key":null,"Value":[]})",
                             R"({"Key":{"$type":"IdAttribute"},"Value":[]})"}) {
        // The doubled braces are fmt's way of writing single ones.
        EXPECT_THROW(Deserialize<Bag>(fmt::format(R"({{"_attributes":[{}]}})", pair), SaveProfile::Typed), Error)
            << pair;
    }
}

TEST_F(AttributeBag, IntegersClampAndSaturate)
{
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        // In order: equal limits of 0 hold the value at 0 and do not mean unlimited; 8 + 5 = 13
        // stops at 10; with a minimum of 5 above a maximum of 3 the maximum wins; the largest int
        // plus 1 stays put; and -9 less the largest int stops at the smallest instead of wrapping
        // round.
        int value, min, max, added, expected;
    } cases[] = {{0, 0, 0, 5, 0},
                 {8, 0, 10, 5, 10},
                 {0, 5, 3, 4, 3},
                 {kMax, kMin, kMax, 1, kMax},
                 {-9, kMin, kMax, -kMax, kMin}};
    for (const auto& [value, min, max, added, expected] : cases) {
        IntAttribute increased(value, min, max);
        IntAttribute decreased(value, min, max);
        increased.IncreaseValue(added);
        // Taking away the negated amount must match adding it. The last case uses -kMax because
        // the smallest int cannot be negated without overflow.
        decreased.DecreaseValue(-added);
        EXPECT_EQ(increased.Value(), expected) << value << " + " << added;
        EXPECT_EQ(decreased.Value(), expected) << value << " + " << added;
    }
}

TEST_F(AttributeBag, EachKindOfValueAnnouncesItsOwnWrites)
{
    // Works on its own copy of the attribute and joins the notes without a separator, so "changed
    // value" means that OnChanged fired first and OnValueChanged after it, and an empty result
    // means silence.
    const auto heard = [this](auto attribute, const auto& write) {
        Listen(attribute.OnChanged, "changed ");
        Listen(attribute.OnValueChanged, "value");
        write(attribute);
        return fmt::to_string(fmt::join(TakeEvents(), ""));
    };
    // Writes back the value already held, to show which kinds announce a write that changes
    // nothing.
    const auto rewrite = [](auto& attribute) { attribute.SetValue(attribute.Value()); };
    // Does the same by merging an equal copy, a separate path that some kinds treat differently.
    const auto mergeEqual = [](auto& attribute) { attribute.SetInstance(*attribute.CopyInstance()); };

    // A bool announces a direct write of the same value but not an equal merge. The float below
    // does the reverse, so the two paths cannot be unified without changing who gets notified.
    EXPECT_EQ(heard(BoolAttribute(true), rewrite), "changed value");
    EXPECT_EQ(heard(BoolAttribute(true), mergeEqual), "");
    EXPECT_EQ(heard(StringAttribute("a"), rewrite), "");
    EXPECT_EQ(heard(StringAttribute(""), rewrite), "changed value");
    EXPECT_EQ(heard(FloatAttribute(1), rewrite), "");
    EXPECT_EQ(heard(FloatAttribute(1), mergeEqual), "changed value");
    EXPECT_EQ(heard(IntAttribute(), [](auto& it) { it.SetValue(5); }), "changed value");
    // A difference of 0.000001 in one channel counts as the same colour.
    EXPECT_EQ(heard(ColorAttribute(), [](auto& it) { it.SetValue({1e-6f, 0, 0, 0}); }), "");
    // A sprite raises OnValueChanged alone on a rewrite, so listeners to OnChanged do not hear it.
    EXPECT_EQ(heard(SpriteAttribute(), rewrite), "value");
    EXPECT_EQ(heard(SpriteAttribute(), mergeEqual), "");
    // An id accepts the value of a name, whereas the unlock sprite below stays silent when given a
    // plain sprite.
    EXPECT_EQ(heard(IdAttribute(), [](auto& it) { it.SetInstance(NameAttribute("same family")); }), "changed value");
    EXPECT_EQ(heard(UnlockSpriteAttribute(), [](auto& it) { it.SetInstance(SpriteAttribute()); }), "");
}

TEST_F(AttributeBag, EveryRegisteredAttributeCanBeCopied)
{
    int checked = 0;
    // Goes through the registry, so a newly registered attribute is covered without being listed
    // here. Types that cannot be created are skipped.
    for (const Type* type : Type::AllRegistered()) {
        if (!type->IsA(TypeOf<IAttribute>()) || !type->CanCreate())
            continue;
        const auto attribute = Cast<IAttribute>(type->Create());
        // The copy may be of the same class or of a base of it, but not of an unrelated class.
        EXPECT_TRUE(type->IsA(attribute->CopyInstance()->GetType())) << type->Name();
        ++checked;
    }
    // Without this the test would pass even if the loop had found no attribute at all.
    EXPECT_GT(checked, 0);
}

TEST_F(AttributeBag, ACopiedListSharesItsElementsAndOutlastsAReset)
{
    const auto durations = ParseContent<std::shared_ptr<ListedDurationAttribute>>(R"(["DurationAttribute"])");
    const std::shared_ptr<IAttribute> element = durations->Value().at(0);
    // The copy has a list of its own but points to the same element, as the check against element
    // shows.
    const auto copy = Cast<ListedAttribute<IAttribute>>(durations->CopyInstance());

    // Resetting to 3 refills the original with three new durations. The copy must keep its single
    // old element, which it still owns.
    durations->ResetValue(3);

    EXPECT_THAT(copy->Value(), ElementsAre(element));
    EXPECT_EQ(durations->Value().size(), 3u);
    EXPECT_TRUE(IsExactly<DurationAttribute>(durations->Value().back()));
    // A list of another class counts as equal too, so Equals cannot be used to tell lists apart.
    EXPECT_TRUE(durations->Equals(ListedSpriteAttribute()));
}

TEST_F(AttributeBag, CopiesLeaveATemplatesOwnPartsBehind)
{
    // The transform belongs to a particular object in the scene. The copy comes out empty, so it
    // does not point back into the original's parts.
    TransformAttribute muzzle;
    muzzle.SetValue(GameObject::Create("Muzzle")->GetTransform());
    EXPECT_FALSE(CopyOf(muzzle)->Value());
}

} // namespace
} // namespace game
