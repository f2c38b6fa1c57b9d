// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bitmap.h"

#include <QImage>
#include <QWidget>

namespace planibus::window {

// An image control: its picture drawn from the top-left corner, shrunk to fit
// without smoothing, its transparent colour showing what lies behind.
class PictureBox final : public QWidget {
    Q_OBJECT

public:
    PictureBox(const pictures::Bitmap& picture, QSize controlSize, QWidget* parent);

    // Lets assistive tools present image controls as pictures. Idempotent.
    static void presentAsGraphics();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage shown_;
};

} // namespace planibus::window
