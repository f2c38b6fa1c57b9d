// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/bitmap.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The one place where pictures become Qt images.
namespace planibus::pictures {

// Every pixel opaque, colours as stored.
QImage toImage(const Bitmap& picture);

// The picture with its transparent colour fully transparent (alpha 0), every
// other pixel opaque.
QImage toTransparentImage(const Bitmap& picture);
QPixmap toTransparentPixmap(const Bitmap& picture);

// The transparent picture as an image control of `control` size shows it: shrunk
// to shownSize() without smoothing, to be drawn from the control's top-left corner.
// Kept in the form it is drawn from: a 1-bit picture stays 1 bit per pixel, its
// transparent colour clear in the colour table; any other is premultiplied ARGB.
QImage toShownImage(const Bitmap& picture, Size control);

// The icons, opaque. Pixmaps and icons need a QGuiApplication.
QIcon windowQIcon();
QIcon applicationQIcon();

} // namespace planibus::pictures
