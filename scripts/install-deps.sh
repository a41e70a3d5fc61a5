#!/usr/bin/env bash
# Installs the Debian 12 packages Orvane needs to build, run and test, when any is missing.
# Usage: scripts/install-deps.sh [run|test|bench|sanitize|fuzz]...
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libgmock-dev libpng-dev libcgal-dev lib3mf-dev libzip-dev)
# npm packages installed globally: the independent G-code reader the NC tests check programs with.
npm_packages=()
for need in "$@"; do
    case "$need" in
        run) packages+=(fonts-noto-cjk qt6-translations-l10n) ;;
        test) packages+=(fonts-dejavu-core admesh python3-ezdxf desktop-file-utils shared-mime-info
                         libxml2-utils clang-format assimp-utils)
              # A machine with its own Node.js keeps it: Debian's npm would conflict with it.
              command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
              npm_packages+=(gcode-toolpath@3.0.0) ;;
        bench) packages+=(libbenchmark-dev libsisl-dev valgrind povray imagemagick python3
                          cura-engine cura) ;;
        # clang with its sanitizer and libFuzzer runtimes, and llvm-symbolizer for readable stacks.
        sanitize | fuzz) packages+=(clang libclang-rt-14-dev llvm) ;;
        *) echo "install-deps: unknown set '$need'" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
for package in "${npm_packages[@]}"; do
    if ! npm ls -g --depth=0 "${package%@*}" >/dev/null 2>&1; then
        "${as_root[@]}" npm install -g --no-audit --no-fund "$package"
    fi
done
