// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/ecran.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace planibus::test {

// A screen that remembers what the logic wrote to each control, the edit
// box's text, and every write and message in order, as lines such as
// "Top pt 310", "Visible coord 1", "Caption coord (3;-2)", "Text ",
// "ShowMessage Non, regardez la reponse...", "Close".
// It holds only what the logic reads back: point A's marker, on the origin
// as at start. Asking for anything the logic has not written fails loudly,
// so no test relies on a window this fake would have to invent.
class RecordingEcran final : public Ecran {
public:
    RecordingEcran();

    int Left(Controle c) const override;
    int Top(Controle c) const override;
    void setLeft(Controle c, int left) override;
    void setTop(Controle c, int top) override;
    void setVisible(Controle c, bool visible) override;
    void setCaption(Controle c, const std::string& caption) override;
    std::string Text() const override { return text_; }
    void setText(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void Close() override;

    // The last value the logic wrote (point A's marker also has its start place).
    bool visible(Controle c) const;
    std::string caption(Controle c) const;

    // What the pupil types, without it being logged as a write of the logic.
    void type(const std::string& text) { text_ = text; }

    // Every write and message so far, in order; the lines starting with a prefix.
    const std::vector<std::string>& log() const { return log_; }
    std::vector<std::string> log(const std::string& prefix) const;
    std::vector<std::string> messages() const;
    void clearLog() { log_.clear(); }

    // Runs while a message box is up, as if the pupil looked at the screen
    // before pressing OK.
    std::function<void(const std::string&)> whileMessageUp;

    bool closed = false;

private:
    void note(const std::string& line) { log_.push_back(line); }

    std::map<Controle, int> left_;
    std::map<Controle, int> top_;
    std::map<Controle, bool> visible_;
    std::map<Controle, std::string> caption_;
    std::string text_;
    std::vector<std::string> log_;
};

} // namespace planibus::test
