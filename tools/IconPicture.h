#pragma once

#include "IconFile.h"

namespace quorvel::skin {

// The program's icon: a small copy of the window, its dark title strip with the red
// minimize arrow and the close cross over a framed navy panel holding the three fields,
// which show ten in decimal, hex and binary.
IconImage DrawIcon();

} // namespace quorvel::skin
