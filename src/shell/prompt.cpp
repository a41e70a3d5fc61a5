// The prompt line services; the text lives here so every command's prompt survives idle time.
#include "shell/prompt.h"

#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/toolkit.h"

namespace orvane {
namespace {

struct PromptLine {
    std::string text;
    bool anyShown = false;
};

PromptLine g_prompt;

}  // namespace

void ShowPrompt(const std::string& text) {
    g_prompt.text = text;
    g_prompt.anyShown = true;
    Toolkit().SetStatusText(text);
}

void ShowPromptId(int id) {
    ShowPrompt(LoadResourceString(id));
}

void Complain(const std::string& text) {
    ShowPrompt(text);
    Toolkit().Beep();
}

const std::string& PromptText() {
    return g_prompt.text;
}

std::string IdleText() {
    return g_prompt.anyShown ? g_prompt.text : std::string(LoadResourceString(kStrIdle));
}

void ResetPrompt() {
    g_prompt = PromptLine{};
}

}  // namespace orvane
