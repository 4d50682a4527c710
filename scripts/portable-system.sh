# The libraries the portable folder takes from the system (read by make-portable.sh and
# check-portable.sh): the C library (glibc), the X11, xcb, XKB and Wayland client
# libraries, OpenGL and EGL (the machine's drivers), and fontconfig with FreeType and
# expat. Everything else the program and its plugins need travels in the folder.
# shellcheck disable=SC2034
portable_system='^(ld-linux.*|libc|libm|libdl|libpthread|librt|libresolv|libutil|libanl|libmvec)\.so'
portable_system+='|^lib(X11|X11-xcb|Xau|Xdmcp|Xext|Xrender|Xi|Xfixes|Xcursor|Xrandr|SM|ICE|xcb.*|xkbcommon.*|xshmfence)\.so'
portable_system+='|^libwayland-.*\.so'
portable_system+='|^lib(GL|GLX|GLdispatch|EGL|OpenGL|gbm|drm)\.so'
portable_system+='|^lib(fontconfig|freetype|expat)\.so'
