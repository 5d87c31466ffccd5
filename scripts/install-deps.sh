#!/bin/sh
# Installs the Debian packages Kyrenite needs that are missing; does nothing when all are there.
set -eu

PACKAGES="build-essential cmake make g++ clang llvm libclang-rt-14-dev \
qt6-base-dev qt6-svg-dev libqt6svg6 qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-qpa-plugins libgl-dev libcli11-dev \
libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev gemmi-dev tao-pegtl-dev nlohmann-json3-dev \
fonts-ipafont fonts-ipafont-gothic fonts-ipafont-mincho \
xvfb xauth imagemagick poppler-utils python3 \
desktop-file-utils librsvg2-bin lintian"

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
else
  as_root="sudo"
fi
echo "Installing:$missing"
$as_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
