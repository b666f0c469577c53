# The Debian 12 packages that each command needs, and the function that installs the missing ones.
# Sourced by play.sh, test.sh, .ci/run and art/build.sh.

GAME_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev
    libbullet-dev librecast-dev libtinygltf-dev libstb-dev libopenal-dev
    libpango1.0-dev libcairo2-dev fontconfig fonts-quicksand fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
    nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libcurl4-openssl-dev ca-certificates
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libcpp-httplib-dev)
CI_PACKAGES=(clang-format clang-tidy xvfb xauth xdotool x11-apps)
ART_PACKAGES=(blender python3-numpy python3-scipy python3-cairo python3-gi python3-gi-cairo gir1.2-pango-1.0 vorbis-tools
              fonts-quicksand fonts-noto-color-emoji)

install_packages() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}), or install sudo and try again." >&2
            return 1
        fi
        as_root=(sudo)
        echo "Installing through sudo: ${missing[*]}"
    else
        echo "Installing: ${missing[*]}"
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
