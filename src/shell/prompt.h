// The prompt line: the frame's prompt text, the idle-text rule and the prompt services.
#pragma once

#include <string>

namespace orvane {

// Stores text as the prompt text and shows it in the status line at once.
void ShowPrompt(const std::string& text);
// ShowPrompt of resource string id.
void ShowPromptId(int id);
// ShowPrompt, then the default beep: for refusals such as "No more undo!!!".
void Complain(const std::string& text);

// The current prompt text ("" before the first prompt).
const std::string& PromptText();
// What the status line shows when idle: "Ready" until the first prompt, then the prompt text.
std::string IdleText();
// Forgets every prompt (a fresh program).
void ResetPrompt();

}  // namespace orvane
