// CProgram: the program-wide single instances, created and destroyed in one place.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/interrupt.h"
#include "interaction/command_registry.h"
#include "interaction/interaction_mode.h"
#include "interaction/kept_settings.h"
#include "interaction/mouse_routing.h"
#include "interaction/point_input.h"
#include "model/gem_library.h"
#include "model/object_list.h"
#include "shell/toolkit.h"

namespace orvane {

// Construction installs the instance as current (object list, gem library, command registry,
// interrupt state), empties the prompt line and installs the pick mode; destruction uninstalls
// it. One lives at a time: the running program's, or a test's.
class CUndoRing;

class CProgram {
public:
    CProgram();
    ~CProgram();
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    // The values a dialog (or a command) keeps for the run of the program: one Settings
    // instance per type, made with its defaults on first use.
    template <typename Settings>
    Settings& KeptDialogSettings() {
        return m_keptSettings.Get<Settings>();
    }

    CObjectList m_objects;
    CGemLibrary m_gems;
    CCommandRegistry m_commands;
    std::unique_ptr<CInteractionMode> m_currentMode;
    std::unique_ptr<CInteractionMode> m_parkedMode;
    // The object the current mode builds or edits (drawn by the feedback passes), or none.
    CModelObject* m_editedObject = nullptr;
    PointInputState m_pointInput;
    MouseRoutingState m_mouseRouting;
    // The interrupt flag of the drawing passes and long operations, and the button-held flag.
    CInterruptState m_interrupt;
    int m_feedbackKind = 0;  // the kind of the last DrawFeedback, for EraseFeedback

    // Hooks that later layers fill: the undo ring's snapshot writer and redo dropper, the
    // backup writer, and the views' redraw. Empty hooks do nothing.
    std::function<void()> m_writeSnapshot;
    std::function<void()> m_dropRedo;
    std::function<void()> m_writeBackup;
    std::function<void()> m_undoStep;
    std::function<void()> m_redoStep;
    std::function<void()> m_redrawAll;
    std::function<void(CModelObject&)> m_redrawObject;

    // The snapshot ring behind the undo hooks once StartUndoHistory has run.
    std::unique_ptr<CUndoRing> m_undoRing;
    // The open design's file: empty while untitled, so every fresh program starts untitled.
    std::string m_documentPath;

private:
    CKeptSettings m_keptSettings;
};

// The current program; it must exist.
CProgram& Program();

// Writes an undo snapshot of the model (after every change).
void WriteSnapshot();
// One step back (with redo, forward) through the undo snapshots: Undo and Redo of every mode
// that has no edits of its own to step through. Does nothing before the undo history runs.
void StepUndoRing(bool redo);
// Redraws every viewport / one object in every viewport.
void RedrawAll();
void RedrawObject(CModelObject& object);
// Installs a fresh pick mode, writes the backup when level > 10, then PurgeObjects(level).
void ResetModel(int level);

}  // namespace orvane
