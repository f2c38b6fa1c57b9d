// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/screen_reader/narration.h"

#include <QLabel>
#include <QWidget>

namespace planibus::window {

namespace {

// Two texts of the window spoken one after the other.
QString sentences(const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    const QChar last = first.back();
    const bool ended = last == QLatin1Char('.') || last == QLatin1Char('?');
    return first + (ended ? QStringLiteral(" ") : QStringLiteral(". ")) + second;
}

// A marker as assistive tools know it: its name and the node it stands on.
QString namedPlace(const QWidget& marker) {
    return marker.accessibleName() + QLatin1Char(' ') + marker.accessibleDescription();
}

} // namespace

void Narration::captionWritten(Controle c) {
    if (c == Controle::consigne)
        instructionWritten_ = true;
}

void Narration::placeWritten(Controle c) {
    if (c == Controle::pt || c == Controle::nom)
        pointAMoved_ = true;
}

QString Narration::take() {
    QString text;
    if (instructionWritten_ && shown(Controle::consigne))
        text = shown(Controle::corr) ? correction() : question();
    else if (pointAMoved_ && shown(Controle::pt))
        text = placeOfA();
    instructionWritten_ = false;
    pointAMoved_ = false;
    return text;
}

QString Narration::question() const {
    QString instruction = caption(Controle::consigne);
    // A reading question asks where A is: telling it would give the answer.
    if (!shown(Controle::coord))
        return instruction;
    return sentences(instruction + QLatin1Char(' ') + caption(Controle::coord), placeOfA());
}

QString Narration::correction() const {
    return sentences(namedPlace(*control_(Controle::corr)), caption(Controle::consigne));
}

QString Narration::placeOfA() const {
    return namedPlace(*control_(Controle::pt));
}

QString Narration::caption(Controle c) const {
    const auto* label = qobject_cast<const QLabel*>(control_(c));
    return label ? label->text() : QString();
}

bool Narration::shown(Controle c) const {
    return !control_(c)->isHidden();
}

} // namespace planibus::window
