/*
 * Keeps the registry as an INI file with one section per Section value and one key per identifier
 * in its text form. Each call opens the file afresh, so nothing is cached between calls and every
 * change is saved at once.
 */
#include "platform/component/ComponentRegistry.h"

#include "platform/system/Folders.h"
#include "platform/system/IniFile.h"

namespace platform::component {

namespace {

const char* sectionName(ComponentRegistry::Section section) {
    switch (section) {
    case ComponentRegistry::Section::Class: return "CLSID";
    case ComponentRegistry::Section::Interface: return "Interface";
    case ComponentRegistry::Section::TypeLibrary: return "TypeLib";
    }
    // Reached only when section holds a value outside the enumerators, which then falls back to
    // the class section.
    return "CLSID";
}

}  // namespace

std::string ComponentRegistry::defaultPath() { return system::configFolder() + "/components.ini"; }

void ComponentRegistry::write(Section section, const Guid& id, const std::string& value) const {
    system::IniFile ini(path_);
    ini.setValue(sectionName(section), id.toString(), value);
    ini.save();
}

void ComponentRegistry::remove(Section section, const Guid& id) const {
    system::IniFile ini(path_);
    // The file is saved only when a key was actually removed.
    if (ini.remove(sectionName(section), id.toString()))
        ini.save();
}

std::optional<std::string> ComponentRegistry::read(Section section, const Guid& id) const {
    return system::IniFile(path_).value(sectionName(section), id.toString());
}

}  // namespace platform::component
