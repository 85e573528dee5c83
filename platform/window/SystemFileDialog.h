#pragma once

#include <optional>
#include <string>

#include "platform/window/TOpenDialog.h"

// The system's explorer-style dialog, modal over the request's owner and
// centred on its monitor's work area.
std::optional<ChosenFile> ChooseInSystemDialog(const OpenFileRequest& request);
