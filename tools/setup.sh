# Shared by run.sh and test.sh: install what is missing, configure and build.
# Sourced, not run.

ORVALIN_PACKAGES=(build-essential cmake qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libgl-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev python3 fonts-dejavu-core xvfb xauth
  qt6-gtk-platformtheme qt6-translations-l10n xdotool x11-xserver-utils)

orvalin_install_missing() {
  local missing=()
  local pkg
  for pkg in "${ORVALIN_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  # sudo clears the environment, so the setting goes through env.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

orvalin_build() {
  local build_dir=$1
  shift
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  fi
  # Only the progress lines are filtered out; with pipefail (set by the
  # callers) a failed build still fails the function.
  cmake --build "$build_dir" -j "$(nproc)" -- --no-print-directory |
    { grep -v -E '^\[ *[0-9]+%\]|^Consolidate compiler|^Automatic MOC' || true; }
}
