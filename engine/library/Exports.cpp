// The four entry points of an in-process component server; the component layer
// resolves them by name, so they keep C linkage and default visibility.
#include <cstdint>

extern "C" {

__attribute__((visibility("default"))) std::int32_t DllCanUnloadNow() { return 0; }

}
