# Sourced by the scripts: installs the Debian packages they need when missing.

# FLTK's static library needs the X and font libraries' own -dev packages.
RUN_PACKAGES="cmake ninja-build g++ libfltk1.3-dev libx11-dev libxext-dev libxft-dev libfontconfig-dev
    libxrender-dev libxcursor-dev libxfixes-dev libxinerama-dev fonts-dejavu-core"
TEST_PACKAGES="$RUN_PACKAGES libgtest-dev googletest g++-mingw-w64-i686-posix wine wine32:i386
    xvfb xdotool x11-xserver-utils python3 python3-xlib imagemagick clang libclang-rt-14-dev unzip"

# require_packages PACKAGE...: installs the missing ones with apt-get when root;
# otherwise prints the exact commands to run and stops.
require_packages() {
    missing=""
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            missing="$missing $package"
        fi
    done
    [ -n "$missing" ] || return 0

    add_i386=""
    case "$missing" in
        *:i386*) dpkg --print-foreign-architectures | grep -qx i386 || add_i386=yes ;;
    esac
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages:$missing" >&2
        echo "Install them with:" >&2
        [ -z "$add_i386" ] || echo "  sudo dpkg --add-architecture i386" >&2
        echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
        exit 1
    fi
    [ -z "$add_i386" ] || dpkg --add-architecture i386
    apt-get update
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
}
