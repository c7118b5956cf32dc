#pragma once
#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

namespace platform::db {

// The value a field of this type and size stores for `v`: a number typed as text
// ("0,5" or "0.5") becomes that number and an empty text NULL; text that is not a
// number (Error 3421) or longer than the field (Error 3163) is refused.
Value toFieldValue(const Field& field, Value v);

// A text cut to the first `size` characters of a Text field, so that it fits; any other
// value unchanged.
Value cutToField(const Field& field, Value v);

}  // namespace platform::db
