#pragma once
#include <optional>
#include <string>

#include "platform/component/Guid.h"

namespace platform::component {

// The user's component registry, an INI file: which library serves a class, and the
// interfaces and type libraries the libraries describe.
class ComponentRegistry {
public:
    enum class Section { Class, Interface, TypeLibrary };

    // components.ini in the settings folder ($XDG_CONFIG_HOME/corvanel).
    static std::string defaultPath();

    explicit ComponentRegistry(std::string path = defaultPath()) : path_(std::move(path)) {}

    void write(Section section, const Guid& id, const std::string& value) const;
    void remove(Section section, const Guid& id) const;
    std::optional<std::string> read(Section section, const Guid& id) const;

    // The library registered for a class.
    std::optional<std::string> libraryOf(const Guid& clsid) const { return read(Section::Class, clsid); }

private:
    std::string path_;
};

}  // namespace platform::component
