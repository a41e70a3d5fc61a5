// CFakeToolkit: a scripted toolkit for tests. It records prompts, beeps, messages and posted
// commands, and answers dialogs and file dialogs from queues prepared by the test.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/toolkit.h"

namespace orvane::testing {

class CFakeToolkit : public CToolkit {
public:
    // One prepared dialog answer: checks or fills the request, returns the dialog's code.
    using DialogAnswer = std::function<int(CDialogRequest&)>;

    CFakeToolkit() { SetToolkit(this); }
    ~CFakeToolkit() override { SetToolkit(nullptr); }

    void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
    void Beep() override { ++beeps; }
    void SetBusyCursor(bool busy) override { busyCalls.push_back(busy); }
    void MessageBox(const std::string& text, const std::string& caption) override {
        messages.push_back(caption + ": " + text);
    }
    int RunDialog(CDialogRequest& request) override {
        dialogIds.push_back(request.m_dialogId);
        if (dialogAnswers.empty())
            return kDialogCancel;
        DialogAnswer answer = std::move(dialogAnswers.front());
        dialogAnswers.pop_front();
        return answer(request);
    }
    std::optional<std::string> RunFileDialog(const FileDialogRequest& request) override {
        fileDialogs.push_back(request);
        if (request.chosenFilter != nullptr)
            *request.chosenFilter = chosenFilter;
        if (fileAnswers.empty())
            return std::nullopt;
        std::optional<std::string> answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
    std::optional<ColourValue> RunColourDialog(ColourValue initial,
                                               CustomColours& customColours) override {
        colourDialogs.push_back(initial);
        if (colourAnswers.empty())
            return std::nullopt;
        std::optional<ColourValue> answer = colourAnswers.front();
        colourAnswers.pop_front();
        if (answer)
            customColours[0] = *answer;  // as if the user kept it as a custom colour
        return answer;
    }
    std::optional<std::string> RunFontDialog(const std::string& initial) override {
        fontDialogs.push_back(initial);
        if (fontAnswers.empty())
            return std::nullopt;
        std::optional<std::string> answer = fontAnswers.front();
        fontAnswers.pop_front();
        return answer;
    }
    // Every font has the glyphs of glyphs; others are blank with advance blankAdvance.
    std::optional<GlyphOutline> GlyphOutlineOf(const std::string& font,
                                               std::uint32_t code) override {
        glyphRequests.emplace_back(font, code);
        if (const auto found = glyphs.find(code); found != glyphs.end())
            return found->second;
        GlyphOutline blank;
        blank.advance = blankAdvance;
        return blank;
    }
    void PostCommand(int id) override { postedCommands.push_back(id); }
    bool InterruptRequested() override {
        if (interruptAfter < 0)
            return false;
        return interruptAfter-- == 0;
    }
    void OpenHelp(const std::string& path) override { helpPages.push_back(path); }
    void CloseMainWindow() override { ++closeRequests; }
    void SetWindowTitle(const std::string& title) override { windowTitle = title; }

    // The last text shown in the status line, or "" when none.
    std::string LastStatus() const { return statusTexts.empty() ? "" : statusTexts.back(); }

    std::vector<std::string> statusTexts;
    int beeps = 0;
    std::vector<bool> busyCalls;
    std::vector<std::string> messages;
    std::vector<int> dialogIds;
    std::deque<DialogAnswer> dialogAnswers;
    std::vector<FileDialogRequest> fileDialogs;
    std::deque<std::optional<std::string>> fileAnswers;
    int chosenFilter = 0;  // the filter entry a file dialog reports as chosen; 0 unknown
    std::vector<ColourValue> colourDialogs;  // the preset of each colour dialog
    std::deque<std::optional<ColourValue>> colourAnswers;
    std::vector<std::string> fontDialogs;  // the description each font dialog opened on
    std::deque<std::optional<std::string>> fontAnswers;
    std::map<std::uint32_t, GlyphOutline> glyphs;
    std::int32_t blankAdvance = 10;
    std::vector<std::pair<std::string, std::uint32_t>> glyphRequests;
    std::vector<int> postedCommands;
    int interruptAfter = -1;  // >= 0: InterruptRequested answers true on that call (0 = first)
    std::vector<std::string> helpPages;
    int closeRequests = 0;
    std::string windowTitle;  // the last title set, "" before any
};

}  // namespace orvane::testing
