# shellcheck shell=bash disable=SC2034
# The Debian 12 packages that the other scripts need, and their installation.

library_packages=(
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libfreetype-dev fonts-quicksand libstb-dev
    libbullet-dev librecast-dev libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev
    libsqlite3-dev libcurl4-openssl-dev
)
game_packages=(g++ cmake ninja-build pkgconf ccache mold ca-certificates "${library_packages[@]}")
test_library_packages=(libgtest-dev libgmock-dev libbenchmark-dev)
development_packages=("${test_library_packages[@]}" xvfb xauth xdotool)
check_packages=(clang-format)
fuzz_packages=(clang libclang-rt-dev llvm)
arm64_packages=(g++-aarch64-linux-gnu qemu-user dpkg-dev)

# Prints those of the given packages that are not installed.
missing_packages() {
    local package
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            echo "$package"
    done
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian; going on as if these were installed: $*" >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get update && apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    # One unreachable source fails the update, though the others may have all that is needed.
    "${as_root[@]}" apt-get update >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends -o DPkg::Lock::Timeout=120 "${missing[@]}" >&2
}
