/*
 * Exercises the reference counting of component objects and the library lock they hold, event
 * sinks, and the registry file. CounterObject registers with a ServerLock and answers for two
 * interface ids. Its destructor sets a caller's flag, so a test can see the moment the object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/component/ComPtr.h"
#include "platform/component/ComponentRegistry.h"
#include "platform/component/ConnectionPoint.h"
#include "platform/component/RefCounted.h"
#include "platform/component/Unknown.h"
#include "platform/system/IniFile.h"

namespace {

namespace component = platform::component;

constexpr component::Guid kIidCounter = component::Guid::fromText("{11111111-2222-3333-4444-555555555555}");

class Counter : public component::Unknown {
public:
    int value = 0;
};

class CounterObject final : public component::RefCounted<Counter> {
public:
    CounterObject(component::ServerLock& lock, bool& destroyed)
        : RefCounted(lock, {component::kIidUnknown, kIidCounter}), destroyed_(destroyed) {}
    ~CounterObject() override { destroyed_ = true; }

private:
    bool& destroyed_;
};

TEST(RefCounted, LivesUntilTheLastReferenceAndHoldsTheLibrary) {
    component::ServerLock lock;
    bool destroyed = false;
    auto first = component::ComPtr<Counter>::adopt(new CounterObject(lock, destroyed));
    first->addRef();
    auto second = first.as<Counter>(kIidCounter);
    ASSERT_TRUE(second);
    // Asking for an id outside the object's list, kIidDispatch here, gives an empty pointer.
    EXPECT_FALSE(first.as<Counter>(component::kIidDispatch));
    // The object outlives the release of first because second still refers to it, and while it
    // lives the lock refuses unloading.
    first.reset();
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(lock.canUnload());
    second.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(lock.canUnload());
}

TEST(ServerLock, ExplicitLocksKeepTheLibraryAndNeverGoNegative) {
    component::ServerLock lock;
    lock.lock();
    EXPECT_FALSE(lock.canUnload());
    lock.unlock();
    // This unlock has no matching lock, yet canUnload is still true afterwards.
    lock.unlock();
    EXPECT_TRUE(lock.canUnload());
}

TEST(ConnectionPoint, ASinkMayUnregisterWhileTheEventIsRaised) {
    component::ConnectionPoint<std::function<void()>> point;
    std::string calls;
    // Captured by reference, so the first sink sees the cookie assigned when the second sink is
    // advised.
    component::ConnectionPoint<std::function<void()>>::Cookie second = 0;
    // The first sink removes the second while the event is raised. The first raise still calls b,
    // so the removal counts from the next raise, giving "aba".
    point.advise([&] {
        calls += "a";
        point.unadvise(second);
    });
    second = point.advise([&] { calls += "b"; });
    point.raise([](const auto& sink) { sink(); });
    point.raise([](const auto& sink) { sink(); });
    EXPECT_EQ(calls, "aba");
}

TEST(ComponentRegistry, WritesReadsAndRemovesEntriesBySection) {
    const auto path = std::filesystem::temp_directory_path() / ("registry-" + std::to_string(::getpid()) + ".ini");
    const component::ComponentRegistry registry(path.string());
    registry.write(component::ComponentRegistry::Section::Class, kIidCounter, "/opt/lib/libCounter.so");
    registry.write(component::ComponentRegistry::Section::Interface, kIidCounter, "Counter");
    EXPECT_EQ(registry.libraryOf(kIidCounter), "/opt/lib/libCounter.so");
    // The Class section is stored under the CLSID heading, keyed by the braced upper-case id text.
    EXPECT_EQ(platform::system::IniFile(path.string()).value("CLSID", kIidCounter.toString()), "/opt/lib/libCounter.so");
    // Removing from one section leaves the same id in the other.
    registry.remove(component::ComponentRegistry::Section::Class, kIidCounter);
    EXPECT_EQ(registry.libraryOf(kIidCounter), std::nullopt);
    EXPECT_EQ(registry.read(component::ComponentRegistry::Section::Interface, kIidCounter), "Counter");
    std::filesystem::remove(path);
}

}  // namespace
