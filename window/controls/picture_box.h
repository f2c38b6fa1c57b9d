// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/bitmap.h"
#include "pictures/qt/qt_pictures.h"
#include "pictures/qt/stencil.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace planibus::window {

// An image control: its picture drawn from the top-left corner, shrunk to fit
// without smoothing, its transparent colour showing what lies behind. The
// picture is drawn and put in its shown form when first painted, so a control
// hidden at start costs nothing for it.
class PictureBox final : public QWidget {
    Q_OBJECT

public:
    PictureBox(pictures::Bitmap (*picture)(), QSize controlSize, QWidget* parent);

    // Puts the picture in its shown form now, ahead of the first paint.
    void preparePicture();
    bool pictureReady() const { return !shown_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    pictures::Bitmap (*drawPicture_)();
    QSize controlSize_; // the size the picture is shrunk to fit
    bool drawsStencil() const;

    QImage shown_; // null until first painted
    std::optional<pictures::Stencil> stencil_;
};

} // namespace planibus::window
