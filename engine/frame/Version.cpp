#include "engine/frame/Version.h"
