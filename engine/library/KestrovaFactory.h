#pragma once
#include "platform/component/ClassFactory.h"
#include "platform/component/RefCounted.h"

namespace engine {

// The class factory of Kestrova: each object gets its own user interface services.
class KestrovaFactory final : public platform::component::RefCounted<platform::component::ClassFactory> {
public:
    explicit KestrovaFactory(platform::component::ServerLock& lock);
    void* createInstance(const platform::component::Guid& iid) override;
    void lockServer(bool lock) override;

private:
    platform::component::ServerLock& lock_;
};

}  // namespace engine
