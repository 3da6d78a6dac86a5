// Small fixture services for the container tests. Each records what happens to it in a Journal that the
// test registers as an existing instance, so services reach it like any other dependency.
#pragma once

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/task/TaskSource.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace DiFixture {

using Voskari::DependencyInjection::Abstraction::IServiceProvider;

struct Journal
{
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

struct IA
{
    virtual ~IA() = default;
    virtual char Name() const = 0;
};
struct IB
{
    virtual ~IB() = default;
    virtual char Tag() const = 0;
};
struct IMissing
{
    virtual ~IMissing() = default;
};

// Two bases, so IB sits at a non-zero offset inside the object.
class Both final : public IA, public IB
{
public:
    explicit Both(Journal* journal) : _journal(journal) { _journal->Add("Both created"); }
    char Name() const override { return 'a'; }
    char Tag() const override { return 'b'; }
    Engine::Task<void> WaitForLoading()
    {
        _journal->Add("Both loading");
        return Engine::CompletedTask();
    }

private:
    Journal* _journal;
    MORVESSA_CONSTRUCT(Journal);
};

struct IDep
{
    virtual ~IDep() = default;
};
struct IUser
{
    virtual ~IUser() = default;
};

class Dep final : public IDep
{
public:
    explicit Dep(Journal* journal) : _journal(journal) { _journal->Add("Dep created"); }
    ~Dep() override { _journal->Add("Dep destroyed"); }

private:
    void Initialization() { _journal->Add("Dep init"); }
    Journal* _journal;
    MORVESSA_CONSTRUCT(Journal);
    MORVESSA_INIT(Initialization);
};

class SecondDep final : public IDep
{
public:
    explicit SecondDep(Journal* journal) { journal->Add("SecondDep created"); }
    MORVESSA_CONSTRUCT(Journal);
};

class User final : public IUser
{
public:
    User(Journal* journal, IDep* dep, IMissing* missing) : journal(journal), dep(dep), missing(missing)
    {
        journal->Add("User created");
    }
    ~User() override { journal->Add("User destroyed"); }

    Journal* journal;
    IDep* dep;
    IMissing* missing;
    IServiceProvider* initProvider = nullptr;
    IMissing* initMissing = reinterpret_cast<IMissing*>(this); // a non-null marker, overwritten by init
    IDep* initDep = nullptr;

private:
    void Initialization(IServiceProvider* provider, IMissing* unregistered, IDep* registered)
    {
        journal->Add("User init");
        initProvider = provider;
        initMissing = unregistered;
        initDep = registered;
    }
    MORVESSA_CONSTRUCT(Journal, IDep, IMissing);
    MORVESSA_INIT(Initialization);
};

// Property injection: private pointer members, one whose type is not registered.
struct IWithProperties
{
    virtual ~IWithProperties() = default;
};
class WithProperties : public IWithProperties
{
public:
    WithProperties() = default;
    IDep* Dependency() const { return _dep; }
    IMissing* Missing() const { return _missing; }
    IServiceProvider* Provider() const { return _provider; }
    static IMissing* Marker() { return reinterpret_cast<IMissing*>(0x10); }

private:
    IDep* _dep = nullptr;
    IMissing* _missing = Marker(); // keeps its value: nothing resolves it
    IServiceProvider* _provider = nullptr;
    MORVESSA_CONSTRUCT();
    MORVESSA_INJECT(_dep, _missing, _provider);
};
// Registered as an existing instance; inherits the property declaration.
class RegisteredWithProperties final : public WithProperties
{};

// Cycle fixtures: each takes the other's abstraction.
struct ICycleA
{
    virtual ~ICycleA() = default;
};
struct ICycleB
{
    virtual ~ICycleB() = default;
};
class CycleA final : public ICycleA
{
public:
    CycleA(Journal* journal, ICycleB*) { journal->Add("CycleA created"); }
    MORVESSA_CONSTRUCT(Journal, ICycleB);
};
class CycleB final : public ICycleB
{
public:
    CycleB(Journal* journal, ICycleA*) { journal->Add("CycleB created"); }
    MORVESSA_CONSTRUCT(Journal, ICycleA);
};
// Registered as its own abstraction, with an argument: it opens and closes a chain of its own.
class Solo final
{
public:
    explicit Solo(Journal* journal) { journal->Add("Solo created"); }
    MORVESSA_CONSTRUCT(Journal);
};

// Loading fixtures: the test opens each gate when it likes.
template <char Id>
class Loader final
{
public:
    explicit Loader(Journal* journal) : _journal(journal) {}
    Engine::Task<void> WaitForLoading()
    {
        _journal->Add(std::string("load start ") + Id);
        gate.emplace();
        co_await gate->GetTask();
        _journal->Add(std::string("load end ") + Id);
    }
    std::optional<Engine::TaskSource<void>> gate; // made when loading starts

private:
    void Initialization() { _journal->Add(std::string("init ") + Id); }
    Journal* _journal;
    MORVESSA_CONSTRUCT(Journal);
    MORVESSA_INIT(Initialization);
};

// Failures at each step.
struct IFailing
{
    virtual ~IFailing() = default;
};
class ThrowsInConstructor final : public IFailing
{
public:
    explicit ThrowsInConstructor(Journal*) { throw std::runtime_error("constructor failed"); }
    MORVESSA_CONSTRUCT(Journal);
};
class FailsLoading final : public IFailing
{
public:
    FailsLoading() = default;
    Engine::Task<void> WaitForLoading() { return Engine::Task<void>::FromError("loading failed"); }
    MORVESSA_CONSTRUCT();
};
class ThrowsInInit final : public IFailing
{
public:
    ThrowsInInit() = default;

private:
    void Initialization() { throw std::runtime_error("initialisation failed"); }
    MORVESSA_CONSTRUCT();
    MORVESSA_INIT(Initialization);
};

// A scene component registered without an instance, under two abstractions.
class Ticker final : public Engine::Component, public IA, public IB
{
public:
    char Name() const override { return 't'; }
    char Tag() const override { return 'u'; }

private:
    void Initialization(Journal* journal) { journal->Add("Ticker init"); }
    MORVESSA_INIT(Initialization);
};

// Injection along a chain of classes: the base's declaration and the derived one's add up.
class InjectingBase
{
public:
    IDep* BaseDependency() const { return _baseDep; }
    IServiceProvider* BaseProvider() const { return _baseProvider; }

private:
    IDep* _baseDep = nullptr; // private: listed in the base's declaration, so injected all the same
    IServiceProvider* _baseProvider = nullptr;
    MORVESSA_INJECT(_baseDep, _baseProvider);
};
class InjectingDerived : public InjectingBase
{
public:
    InjectingDerived() = default;
    Journal* DerivedJournal() const { return _journal; }

private:
    Journal* _journal = nullptr;
    MORVESSA_CONSTRUCT();
    MORVESSA_INJECT_EXTENDS(InjectingBase, _journal);
};
// One level further down, adding nothing: it inherits the whole chain.
class InjectingLeaf final : public InjectingDerived
{
public:
    InjectingLeaf() = default;
    MORVESSA_CONSTRUCT();
};
// A second plain declaration below the base's: visiting it would not compile.
class TwoInjectionRoots final : public InjectingBase
{
    Journal* _journal = nullptr;
    MORVESSA_INJECT(_journal);

public:
    Journal* Unused() const { return _journal; }
};

// A scene component registered as an instance, with a property that a failed build must take back.
class Watcher final : public Engine::Component
{
public:
    IDep* Dependency() const { return _dep; }
    void Preset(IDep* dep) { _dep = dep; }

private:
    IDep* _dep = nullptr;
    MORVESSA_INJECT(_dep);
};

// Transients.
struct ITransient
{
    virtual ~ITransient() = default;
};
class Transient final : public ITransient
{
public:
    Transient(Journal* journal, IUser* user) : journal(journal), user(user) { journal->Add("Transient created"); }
    ~Transient() override { journal->Add("Transient destroyed"); }
    Journal* journal;
    IUser* user;                // a transient argument: a new object per Transient
    IDep* injectedDep = nullptr; // filled by property injection

private:
    MORVESSA_CONSTRUCT(Journal, IUser);
    MORVESSA_INJECT(injectedDep);
};
class PlainTransient final : public IUser
{
public:
    PlainTransient() = default;
};
class ThrowingTransient final : public ITransient
{
public:
    explicit ThrowingTransient(Journal*) { throw std::runtime_error("transient failed"); }
    MORVESSA_CONSTRUCT(Journal);
};
// Asks for its own abstraction in its constructor.
class SelfTransient final : public ITransient
{
public:
    explicit SelfTransient(ITransient* self) : self(self) {}
    ITransient* self;
    MORVESSA_CONSTRUCT(ITransient);
};
class ComponentTransient final : public Engine::Component, public ITransient
{
public:
    Journal* initJournal = nullptr;
    IDep* injectedDep = nullptr;

private:
    void Initialization(Journal* journal) { initJournal = journal; }
    MORVESSA_INJECT(injectedDep);
    MORVESSA_INIT(Initialization);
};

} // namespace DiFixture
