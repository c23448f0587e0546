#pragma once
// The list rows' table lives with the list widget that shows it (the platform layer includes
// nothing from above it); the list logic and the report builders take it from here.
#include "platform/TabelTeks.h"
