// Building the Qt menu bar from menu 128 of the command table.
#pragma once

#include <functional>
#include <map>

class QAction;
class QMenuBar;

namespace orvane {

// Fills bar with every popup, submenu, separator and entry of menu 128 in the running language.
// Each command entry gets one action, stored in actions by id, whose data is the id and whose
// trigger dispatches the id. Its status tip is the entry's plain text, after its submenu's name
// inside a submenu ("Pan: Up"). Every menu calls aboutToShow before it opens.
void BuildMenuBar(QMenuBar* bar, std::map<int, QAction*>& actions,
                  const std::function<void()>& aboutToShow);

}  // namespace orvane
