#pragma once
// A configuration that passes every rule: the factory defaults with a key.
#include "support/TestSupport.h"

namespace zhelvin::test {

inline T_Command_DEVICE ValidConfig() {
  T_Command_DEVICE config = Defaults();
  config.SetText(R_ks, 1, 1, "KEY");
  return config;
}

}  // namespace zhelvin::test
