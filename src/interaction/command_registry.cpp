// The command registry and the dispatcher that runs each command its way.
#include "interaction/command_registry.h"

#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>

#include "interaction/command_table.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// The command's menu text for messages, such as "Export...", or its id when no menu shows it.
std::string CommandName(int id) {
    const MenuItem* item = FindMenuCommand(id);
    if (item == nullptr)
        return "command " + std::to_string(id);
    return PlainMenuText(MenuItemText(*item, CurrentLanguage()));
}

}  // namespace

void CCommandRegistry::Register(int id, RunKind run, std::function<void()> body) {
    m_handlers[id] = CommandHandler{run, std::move(body)};
}

const CommandHandler* CCommandRegistry::Find(int id) const {
    const auto found = m_handlers.find(id);
    return found == m_handlers.end() ? nullptr : &found->second;
}

void RunOneShot(const std::function<void()>& body) {
    InstallMode(std::make_unique<CPickMode>());
    if (body)
        body();
    WriteSnapshot();
}

bool RunWithinMemory(const std::string& what, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {  // a container asked for more than it can ever hold
    }
    char text[512];
    std::snprintf(text, sizeof text, LoadResourceString(kStrNotEnoughMemoryFor), what.c_str());
    Complain(text);
    return false;
}

bool DispatchCommand(int id) {
    const CommandHandler* handler = Program().m_commands.Find(id);
    if (!handler || !handler->body)
        return false;
    // Copy first: a body may register commands or replace the handler table.
    const CommandHandler command = *handler;
    RunWithinMemory(CommandName(id), [&] {
        if (command.run == RunKind::OneShot)
            RunOneShot(command.body);
        else
            command.body();
    });
    return true;
}

}  // namespace orvane
