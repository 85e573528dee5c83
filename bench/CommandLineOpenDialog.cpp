// The file choice of the benchmark's copy of the editor: the path given as
// the first argument is chosen at once, with no dialog; without one the
// choice counts as cancelled.
#include <cstdlib>

#include "platform/TOpenDialog.h"

bool TOpenDialog::Execute() {
  if (__argc < 2) return false;
  fileName_ = __wargv[1];
  return true;
}
