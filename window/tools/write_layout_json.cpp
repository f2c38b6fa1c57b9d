// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the window's stored layout as JSON into the file named on the
// command line, for the readers outside the program: the end-to-end tests and
// tools/desktop. One object per control, in stored order (bottom of the stack
// first): its name, kind, rectangle in layout pixels, first visibility, and
// whether its width follows its caption (the stored width is then only where
// it starts).

#include "exercise/ecran.h"
#include "window/layout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdio>

namespace {

using planibus::window::ControlLayout;
using planibus::window::Kind;

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Image:
        return "Image";
    case Kind::Label:
        return "Label";
    case Kind::SpeedButton:
        return "SpeedButton";
    case Kind::PushButton:
        return "PushButton";
    case Kind::EditBox:
        return "EditBox";
    }
    return "";
}

QJsonObject toJson(const ControlLayout& row) {
    return {
        {"name", planibus::nomDe(row.id)},
        {"kind", kindName(row.kind)},
        {"left", row.rect.left()},
        {"top", row.rect.top()},
        {"width", row.rect.width()},
        {"height", row.rect.height()},
        {"visibleAtStart", row.visibleAtStart},
        {"fitsText", row.kind == Kind::Label && row.sizing == planibus::window::Sizing::FitsText},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    QJsonArray controls;
    for (const ControlLayout& row : planibus::window::storedLayout())
        controls.append(toJson(row));
    const QByteArray text = QJsonDocument(QJsonObject{{"controls", controls}}).toJson();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
