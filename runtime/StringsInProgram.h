// Every source of the Windows build is compiled after this header (-include).
// std::string and std::wstring are made in each program from the headers, as
// GCC 12's C++20 headers do for the whole class, never taken from the static
// C++ runtime: its copy of a class comes in one piece (the linker keeps every
// unwind table of it and so every function), and GCC 16's C++20 headers, which
// leave both classes to the runtime, make a -Os caller call a unified
// constructor the runtime does not export. -1 is libstdc++'s own setting for
// "no explicit instantiation declarations in basic_string"; the rest of the
// library keeps them.
#include <bits/c++config.h>
#undef _GLIBCXX_EXTERN_TEMPLATE
#define _GLIBCXX_EXTERN_TEMPLATE -1
