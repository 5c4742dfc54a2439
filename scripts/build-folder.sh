# shellcheck shell=bash
# Sourced by scripts/start, scripts/test and scripts/bench, from the checkout's top folder.

# Configures the build folder $1 for this checkout, with the cmake options that follow. A folder
# configured for another source folder (the checkout was moved or copied) is configured anew:
# CMake refuses its cache, and what it holds names the other folder.
configure_build_folder() {
  local build="$1"
  shift
  local cache="$build/CMakeCache.txt"
  if [ -f "$cache" ]; then
    local source_dir build_dir
    source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")"
    build_dir="$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")"
    if [ "$(realpath -m -- "${source_dir:-/}")" != "$(realpath -m -- .)" ] ||
      [ "$(realpath -m -- "${build_dir:-/}")" != "$(realpath -m -- "$build")" ]; then
      echo "$build was configured for $source_dir: configuring it anew for $PWD" >&2
      rm -rf -- "$cache" "$build/CMakeFiles"
    fi
  fi
  cmake -S . -B "$build" "$@" >/dev/null
}
