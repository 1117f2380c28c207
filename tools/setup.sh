# Set-up shared by ./run and ./test: the Debian packages the build needs,
# then configure (first time only) and build. Sourced, not run.

vitalora_root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)

vitalora_packages=(
  cmake ninja-build g++ lld
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev libqt6sql6-sqlite qt6-qpa-plugins
  qt6-translations-l10n gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgtest-dev poppler-utils python3 xvfb openbox xdotool x11-utils
  fonts-dejavu-core fonts-liberation
)

vitalora_install_packages() {
  local missing=() p
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "setup: dpkg-query not found; this build expects Debian packages" >&2
    return 1
  fi
  for p in "${vitalora_packages[@]}"; do
    if [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) != "install ok installed" ]]; then
      missing+=("$p")
    fi
  done
  ((${#missing[@]} == 0)) && return 0

  echo "setup: installing ${missing[*]}" >&2
  local as_root=()
  if ((EUID != 0)); then
    if command -v sudo >/dev/null 2>&1; then
      as_root=(sudo)
    else
      echo "setup: not root and no sudo; install these by hand: ${missing[*]}" >&2
      return 1
    fi
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# True when every -DNAME=VALUE given already has that value in the cache,
# so a configured tree is not configured again for nothing.
vitalora_cache_has() {
  local cache=build/CMakeCache.txt arg name value
  for arg in "$@"; do
    [[ $arg == -D*=* ]] || return 1
    name=${arg#-D}; name=${name%%=*}; value=${arg#*=}
    grep -qxF -e "$name:PATH=$value" -e "$name:STRING=$value" -e "$name:UNINITIALIZED=$value" \
      -e "$name=$value" "$cache" || return 1
  done
}

# Arguments: extra cmake settings (-DNAME=VALUE) for the configure step.
vitalora_setup() {
  vitalora_install_packages
  cd -- "$vitalora_root"
  if [[ ! -f build/CMakeCache.txt ]] || ! vitalora_cache_has "$@"; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build build
}
