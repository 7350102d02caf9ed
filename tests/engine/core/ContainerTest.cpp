/*
 * Tests a container with two services that need each other. The services write their life steps
 * into a shared diary, which shows the order in which the container starts and disposes of them. A
 * component that collects the services shows when a scene's objects are injected.
 */
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Diary : virtual Object {
    std::vector<std::string> lines;
};

class Service : public IInitializable, public IPostInitializable, public IDisposable {
public:
    // The diary comes from the container, the name from the parameter given at registration.
    void Construct(Diary& diary, std::string name)
    {
        _diary = &diary;
        _name = std::move(name);
    }

    void Initialize() override { Note("initialise"); }
    void PostInitialize() override { Note("post-initialise"); }
    void Dispose() override { Note("dispose"); }

protected:
    void Note(std::string_view step) { _diary->lines.push_back(fmt::format("{} {}", step, _name)); }

private:
    Diary* _diary = nullptr;
    std::string _name;
};

class Egg;

// Takes its egg in a Construct of its own; the one inherited from Service has to be called as
// well, or there would be no diary to write in.
class Hen : public Service {
public:
    void Construct(Egg* laid) { egg = laid; }

    Egg* egg = nullptr;
};

class Egg : public Service {
public:
    void Construct(Ref<Hen> mother) { hen = mother; }

    Ref<Hen> hen;
};

class Coop : public Component {
public:
    // Appends instead of assigning, so that a second injection would show up as four entries.
    void Construct(std::vector<Service*> all) { services.insert(services.end(), all.begin(), all.end()); }

    std::vector<Service*> services;
    std::size_t knownAtWake = 0;

private:
    // Keeps the count at waking, to tell an injection before Awake from one that came later.
    void Awake() override { knownAtWake = services.size(); }
};

REGISTER_TYPES(Service, Hen, Egg, Coop);

class ContainerTest : public EngineTest {
protected:
    ContainerTest()
    {
        ContainerBuilder builder;
        builder.RegisterInstance(_diary);
        // The order of registration is the order in which the services are started and disposed
        // of.
        builder.RegisterEntryPoint<Hen>().WithParameter("name", std::string("hen"));
        builder.RegisterEntryPoint<Egg>().WithParameter("name", std::string("egg"));
        _container = builder.Build();
    }

    std::shared_ptr<Diary> _diary = Make<Diary>();
    // Declared after the diary and so destroyed before it.
    std::shared_ptr<Container> _container;
};

TEST_F(ContainerTest, ServicesInACycleStartInOrderAndAreDisposed)
{
    _container->Start();
    _container->Dispose();

    Hen& hen = _container->Resolve<Hen>();
    EXPECT_EQ(hen.egg->hen, &hen);
    // Both services are initialised before either is post-initialised, and disposal follows the
    // same order, not the reverse.
    EXPECT_THAT(_diary->lines, ElementsAre("initialise hen", "initialise egg", "post-initialise hen",
                                           "post-initialise egg", "dispose hen", "dispose egg"));
    // Coop is a known type, but was not registered with this container.
    EXPECT_THROW(_container->Resolve<Coop>(), Error);
}

TEST_F(ContainerTest, ASceneIsInjectedOnceBeforeItWakes)
{
    GetSystem<Scenes>().SetContainer(_container);
    Scene& scene = GetSystem<Scenes>().Create("Farm");
    const Ref<Coop> coop = GameObject::Create("Coop", scene)->AddComponent<Coop>();

    scene.Wake();
    // The scene has already injected this object while waking, so this call must add nothing.
    _container->Inject(coop->GetGameObject());

    EXPECT_EQ(coop->knownAtWake, 2u);
    EXPECT_THAT(coop->services, ElementsAre(&_container->Resolve<Hen>(), &_container->Resolve<Egg>()));
}

// The pointer is to one of several interfaces of a Hen, so a cast has to find the whole object
// before it can reach another part of it; dynamic_cast serves as the measure.
TEST_F(ContainerTest, CastsCrossUnrelatedInterfaces)
{
    IDisposable* disposable = &_container->Resolve<Hen>();

    EXPECT_EQ(Cast<IPostInitializable>(disposable), dynamic_cast<IPostInitializable*>(disposable));
    EXPECT_EQ(Cast<Object>(disposable), static_cast<Object*>(disposable));
    EXPECT_EQ(Cast<Egg>(disposable), nullptr);
    EXPECT_TRUE(Is<Service>(disposable) && !IsExactly<Service>(disposable));
}

} // namespace
} // namespace engine
