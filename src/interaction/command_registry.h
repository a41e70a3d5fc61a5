// The command registry: which handler each command id reaches, and how it runs.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace orvane {

// How a command runs: one-shot (a fresh pick mode, the body, an undo snapshot), its own mode,
// a dialog, a view change, the current mode's undo or redo, or the frame's own work.
enum class RunKind { OneShot, Mode, Dialog, DialogThenMode, View, Undo, Frame };

struct CommandHandler {
    RunKind run = RunKind::OneShot;
    std::function<void()> body;
};

class CCommandRegistry {
public:
    // Registers the handler of id; a later registration of the same id replaces it.
    void Register(int id, RunKind run, std::function<void()> body);
    const CommandHandler* Find(int id) const;
    // A command is enabled when its behaviour is built, that is when it has a handler.
    bool IsEnabled(int id) const { return Find(id) != nullptr; }

private:
    std::unordered_map<int, CommandHandler> m_handlers;
};

// The one way every menu pick, toolbar button and key reaches a handler. An id without a
// handler is ignored. Returns true when a handler ran (also when it ran out of memory, which
// RunWithinMemory reports).
bool DispatchCommand(int id);
// Runs work. An allocation that fails inside it (a design too large for the memory) stops only
// that work: the prompt line says "Not enough memory for <what>..." with the default beep, and
// the program and the model go on. False when work was stopped so.
bool RunWithinMemory(const std::string& what, const std::function<void()>& work);
// The one-shot runner: installs a fresh pick mode, runs body, writes an undo snapshot.
void RunOneShot(const std::function<void()>& body);
// Every command family's handlers, registered into registry at start.
void RegisterAllCommands(CCommandRegistry& registry);

}  // namespace orvane
