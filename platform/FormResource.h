#pragma once

#include <string_view>

// The text of an RCDATA resource of the program file. Throws EFormError when
// there is none of that name.
std::string_view LoadFormResource(const wchar_t* name);
