# Sourced by the footprint scripts: the window checks' virtual display and
# lock, with software rendering for every web view of the run, the program's
# and the bare ones alike.

source tools/virtual-display.sh
export GDK_BACKEND=x11 WEBKIT_DISABLE_COMPOSITING_MODE=1 WEBKIT_DISABLE_DMABUF_RENDERER=1 LIBGL_ALWAYS_SOFTWARE=1
