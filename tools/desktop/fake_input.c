// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// KWin's fake input (org_kde_kwin_fake_input) for tools/desktop/kwin.py: one
// request a line on standard input, "ok" on standard output once KWin has
// had it. Lines: "move X Y" (the pointer, absolute), "button CODE 1|0",
// "key CODE 1|0" (Linux input codes), "down ID X Y", "up ID", "frame".
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

// Bound by announced() during the first roundtrip; main() checks it before any request uses it.
static struct org_kde_kwin_fake_input* fake = NULL;

// Called once for each global the compositor offers; only the fake input is bound.
static void announced(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
    (void)data;
    // Binds at the lower of the offered version and 4, since asking for more than is offered is a
    // protocol error: 2 gives 2, 6 gives 4.
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0)
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface,
                                version < 4 ? version : 4);
}

// Does nothing, but must exist: libwayland needs a function for each event it delivers.
static void removed(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener listener = {announced, removed};

// Tries each form in turn and takes the first whose values all parse; a line that fits none sends
// nothing. Coordinates become Wayland's fixed-point numbers in 256ths, so 10.5 is sent as 2688.
static void request(const char* line) {
    double x = 0, y = 0;
    unsigned code = 0, state = 0, id = 0;
    if (sscanf(line, "move %lf %lf", &x, &y) == 2)
        org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(x),
                                                        wl_fixed_from_double(y));
    else if (sscanf(line, "button %u %u", &code, &state) == 2)
        org_kde_kwin_fake_input_button(fake, code, state);
    else if (sscanf(line, "key %u %u", &code, &state) == 2)
        org_kde_kwin_fake_input_keyboard_key(fake, code, state);
    else if (sscanf(line, "down %u %lf %lf", &id, &x, &y) == 3)
        org_kde_kwin_fake_input_touch_down(fake, id, wl_fixed_from_double(x),
                                           wl_fixed_from_double(y));
    else if (sscanf(line, "up %u", &id) == 1)
        org_kde_kwin_fake_input_touch_up(fake, id);
    else if (strncmp(line, "frame", 5) == 0)
        org_kde_kwin_fake_input_touch_frame(fake);
}

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "fake_input: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &listener, NULL);
    // Returns once the compositor has answered, by which time its globals have been announced and
    // fake is set if it is on offer.
    wl_display_roundtrip(display);
    if (fake == NULL) {
        fprintf(stderr, "fake_input: the compositor offers no fake input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "planibus-desktops", "measuring Planibus");
    wl_display_roundtrip(display);
    // Holds 127 characters, newline included; a request must fit, as fgets would hand over a
    // longer line in pieces.
    char line[128];
    while (fgets(line, sizeof line, stdin) != NULL) {
        request(line);
        // Makes "ok" wait until the compositor has processed the request; a lost connection ends
        // the program without one.
        if (wl_display_roundtrip(display) < 0)
            return 1;
        puts("ok");
        // Output to a pipe is held back in a buffer, and a caller waiting for its "ok" would wait
        // for ever.
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
