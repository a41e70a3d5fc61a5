// The program's modal dialogs by resource id.
#pragma once

#include "shell/toolkit.h"

class QWidget;

namespace orvane {

// Runs the dialog that request.m_dialogId names, modal over parent, on request's settings.
// Returns 1 for OK, 2 for Cancel or the dialog's own code; 2 for an id without a dialog.
int RunDialogById(CDialogRequest& request, QWidget* parent);

}  // namespace orvane
