// The command registry and the dispatcher that runs each command its way.
#include "interaction/command_registry.h"

#include <memory>

#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"

namespace orvane {

void CCommandRegistry::Register(int id, RunKind run, std::function<void()> body) {
    m_handlers[id] = CommandHandler{run, std::move(body)};
}

const CommandHandler* CCommandRegistry::Find(int id) const {
    const auto found = m_handlers.find(id);
    return found == m_handlers.end() ? nullptr : &found->second;
}

void RunOneShot(const std::function<void()>& body) {
    InstallMode(std::make_unique<CPickMode>());
    if (body) body();
    WriteSnapshot();
}

bool DispatchCommand(int id) {
    const CommandHandler* handler = Program().m_commands.Find(id);
    if (!handler || !handler->body) return false;
    // Copy first: a body may register commands or replace the handler table.
    const CommandHandler command = *handler;
    if (command.run == RunKind::OneShot)
        RunOneShot(command.body);
    else
        command.body();
    return true;
}

}  // namespace orvane
