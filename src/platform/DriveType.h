#pragma once
// The kinds of drive the folder dialog tells apart by their pictures.

namespace zhelvin::platform {

enum class DriveType { Removable, Fixed, Network, Cd, Ram };

}  // namespace zhelvin::platform
