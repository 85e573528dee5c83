#pragma once

#include <optional>
#include <string>

#include "platform/TOpenDialog.h"

// The system's explorer-style dialog, modal over the request's owner.
std::optional<std::wstring> ChooseInSystemDialog(const OpenFileRequest& request);
