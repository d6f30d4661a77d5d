// The floor: the bare dialog and nothing else.
#include "bench/exe/BareDialog.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return quillo::bench::RunBareDialog(instance);
}
