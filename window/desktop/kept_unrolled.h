// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

class QWindow;
struct xcb_connection_t;

namespace planibus::window {

// While it lives, `window` is kept unrolled: should the window manager roll
// it up to its title bar ("shade" it), it is asked at once to unroll it. Does
// nothing off X11, where no desktop rolls windows up.
class KeptUnrolled final : public QAbstractNativeEventFilter {
public:
    explicit KeptUnrolled(const QWindow& window);
    ~KeptUnrolled() override;
    KeptUnrolled(const KeptUnrolled&) = delete;
    KeptUnrolled& operator=(const KeptUnrolled&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Whether the window manager has the window rolled up now; some also call
    // a rolled-up window hidden, which Qt takes for minimised.
    bool isRolledUp() const;

private:
    void askToUnroll() const;

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
};

} // namespace planibus::window
