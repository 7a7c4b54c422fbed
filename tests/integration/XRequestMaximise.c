/* x_request_maximise WINDOW: asks the window manager to maximise a window,
 * as a task bar or a pager does, with a _NET_WM_STATE client message to the
 * root window. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

enum { NetWmStateAdd = 1, SourceIsPager = 2 };

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: x_request_maximise WINDOW\n");
        return 64;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "x_request_maximise: no display\n");
        return 1;
    }
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = (Window)strtoul(argv[1], NULL, 0);
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = NetWmStateAdd;
    event.xclient.data.l[1] = (long)XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    event.xclient.data.l[2] = (long)XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    event.xclient.data.l[3] = SourceIsPager;
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
