// A library laid beside the test program under a name of the declared-call table's kind:
// the library must never load it in place of a system file.
#include <windows.h>

extern "C" __declspec(dllexport) int WINAPI QvPlanted() { return 1; }
