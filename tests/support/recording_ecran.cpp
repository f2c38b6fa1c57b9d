// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/recording_ecran.h"

#include "exercise/grille.h"

#include <stdexcept>

namespace planibus::test {

// Plays the screen for the exercise's logic and keeps a record of what it does. Each setter stores
// its value in a map for that property, then adds a line to one shared log. Readers look the value
// up and throw if nothing was written, except for the place of pt, which is seeded here. Clearing
// the log leaves the stored values as they are.
RecordingEcran::RecordingEcran() {
    left_[Controle::pt] = grille::origineLeft;
    top_[Controle::pt] = grille::origineTop;
}

namespace {

// Uses find and throws, because a default such as 0 or false would pass for a value the logic had
// written.
template <typename Value>
Value written(Controle c, const std::map<Controle, Value>& values, const char* what) {
    const auto found = values.find(c);
    if (found == values.end())
        throw std::logic_error(std::string(what) + " of " + nomDe(c) + " was never written");
    return found->second;
}

} // namespace

int RecordingEcran::Left(Controle c) const {
    return written(c, left_, "Left");
}

int RecordingEcran::Top(Controle c) const {
    return written(c, top_, "Top");
}

bool RecordingEcran::visible(Controle c) const {
    return written(c, visible_, "Visible");
}

std::string RecordingEcran::caption(Controle c) const {
    return written(c, caption_, "Caption");
}

void RecordingEcran::setLeft(Controle c, int left) {
    left_[c] = left;
    note("Left " + std::string(nomDe(c)) + " " + std::to_string(left));
}

void RecordingEcran::setTop(Controle c, int top) {
    top_[c] = top;
    note("Top " + std::string(nomDe(c)) + " " + std::to_string(top));
}

void RecordingEcran::setVisible(Controle c, bool visible) {
    visible_[c] = visible;
    note("Visible " + std::string(nomDe(c)) + (visible ? " 1" : " 0"));
}

void RecordingEcran::setCaption(Controle c, const std::string& caption) {
    caption_[c] = caption;
    note("Caption " + std::string(nomDe(c)) + " " + caption);
}

void RecordingEcran::setText(const std::string& text) {
    text_ = text;
    note("Text " + text);
}

// Logged before the hook runs, so the hook finds its message in the log and whatever it triggers
// is logged after it.
void RecordingEcran::ShowMessage(const std::string& text) {
    note("ShowMessage " + text);
    if (whileMessageUp)
        whileMessageUp(text);
}

void RecordingEcran::Close() {
    closed = true;
    note("Close");
}

// Plain text match: end the prefix with a space to stop at a whole name. An empty prefix returns
// every line.
std::vector<std::string> RecordingEcran::log(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : log_)
        if (line.starts_with(prefix))
            lines.push_back(line);
    return lines;
}

std::vector<std::string> RecordingEcran::messages() const {
    std::vector<std::string> texts;
    const std::string prefix = "ShowMessage ";
    for (const std::string& line : log(prefix))
        texts.push_back(line.substr(prefix.size()));
    return texts;
}

} // namespace planibus::test
