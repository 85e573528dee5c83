// The one member of std::wstring that GCC 13 and later's headers leave to the
// C++ runtime in C++20 (replace()'s path for a text that overlaps the string's
// own), made in the program as all the others are. Taken from the runtime, it
// brings the runtime's whole copy of the class: the linker keeps every unwind
// table and so every function that has one, about 27 KB the program never
// calls, past the 300 KiB the program keeps to.
#include <string>

#if defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 13
template void std::wstring::_M_replace_cold(wchar_t*, std::wstring::size_type, const wchar_t*,
                                            std::wstring::size_type, std::wstring::size_type);
#endif
