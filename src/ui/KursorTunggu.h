#pragma once
// The wait cursor for as long as a long fill, export or import runs (the scope of one of these).
#include "core/KursorTunggu.h"

namespace Jendela {

using KursorTunggu = App::KursorTunggu;

}  // namespace Jendela
