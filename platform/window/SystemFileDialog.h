#pragma once

#include <optional>
#include <string>

#include "platform/window/TOpenDialog.h"

// The system's explorer-style dialog, modal over the request's owner and
// centred on its monitor's work area. Its DLL is loaded from the system
// folder when the dialog is to come up; the choice fails when it cannot be.
std::optional<ChosenFile> ChooseInSystemDialog(const OpenFileRequest& request);
