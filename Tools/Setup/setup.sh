# shellcheck shell=bash
# What ./check and ./play share: installing packages and building. Source it from the project's root.

# install_packages LIST...: installs what the lists name and the machine lacks.
install_packages() {
    local wanted missing=() package as_root=()
    wanted=$(grep -hEv '^(#|$)' "$@")

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Make sure that your system's versions of these packages are installed:" >&2
        xargs <<<"$wanted" >&2
        return 0
    fi

    for package in $wanted; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Install these packages as root, then try again: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build_preset PRESET FOLDER [TARGET...]
build_preset() {
    local preset=$1 folder=$2
    shift 2
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$folder" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
