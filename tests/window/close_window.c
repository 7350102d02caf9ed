/* Asks a window to close, as a window manager's close button does: close_window <window id>. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "Usage: close_window <window id>\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "No display\n");
        return 1;
    }
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    /* Base 0 accepts decimal as well as hexadecimal ids with a 0x prefix. */
    event.xclient.window = strtoul(argv[1], NULL, 0);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    /* Format 32 makes the receiver read the data as longs, the first of which names the request. */
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    /* With an empty event mask the event goes to the client that created the window. */
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    /* Closing also flushes the queue; without that the event might never leave this process. */
    XCloseDisplay(display);
    return 0;
}
