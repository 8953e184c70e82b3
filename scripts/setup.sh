# Shared by ./play and ./check. Source it from the project's root.

# install_missing_packages [--to-play]
# With --to-play it leaves out the packages below the "# Checking" line of packages.txt, which only ./check needs.
install_missing_packages() {
    local wanted installed missing=() package as_root=() last='$'
    if ! command -v dpkg-query >/dev/null; then
        echo "This system has no Debian packages: install the equivalents of packages.txt yourself." >&2
        return
    fi
    [[ ${1:-} == --to-play ]] && last='/^# Checking/'
    mapfile -t wanted < <(sed -n "1,${last}p" packages.txt | grep '^[^#]')
    # It fails for a package that it has never seen, and still lists the others.
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null) || true
    for package in "${wanted[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    export BRASKLET_ART_CACHE=${BRASKLET_ART_CACHE:-$PWD/build/art-cache}
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "${BRASKLET_JOBS:-$(nproc)}" ${1:+--target} "$@"
}
