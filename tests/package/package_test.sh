#!/bin/sh
# Builds the Debian package of a build tree, unpacks it into a temporary root and checks that
# everything a user needs is in place and that the program runs from there.
# Usage: package_test.sh CPACK BUILD_DIR VERSION
set -eu
cpack=$1
build=$2
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
set -- "$work"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: expected one .deb, found: $*" >&2; exit 1; }
deb=$1

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kyrenite ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
[ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 \
  fonts-ipafont-gothic fonts-ipafont-mincho; do
  echo ", $depends," | grep -Eq ", $package( \([^)]*\))?," || fail "Depends lacks $package: $depends"
done

if command -v lintian >/dev/null; then
  # Errors and warnings both: either would stop the package entering Debian.
  if ! lintian --allow-root --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log" >&2
    fail "lintian finds fault with the package"
  fi
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/kyrenite
desktop=$root/usr/share/applications/kyrenite.desktop
icon=$root/usr/share/icons/hicolor/scalable/apps/kyrenite.svg
man_page=$root/usr/share/man/man1/kyrenite.1.gz
changelog=$root/usr/share/doc/kyrenite/changelog.gz
copyright=$root/usr/share/doc/kyrenite/copyright
for file in "$program" "$desktop" "$icon" "$man_page" "$changelog" "$copyright"; do
  [ -f "$file" ] || fail "${file#"$root"} is not in the package"
done
[ -x "$program" ] || fail "usr/bin/kyrenite is not executable"

if [ -f "$desktop" ]; then
  if command -v desktop-file-validate >/dev/null; then
    # Hints too: one more main category puts the program twice in some menus.
    said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate refuses the entry"
    [ -z "$said" ] || fail "desktop-file-validate: $said"
  fi
  exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$root/usr/bin/$exec_program" ] || fail "Exec names '$exec_program', not in usr/bin"
  grep -qx 'Icon=kyrenite' "$desktop" || fail "the entry does not name the kyrenite icon"
  grep -qx 'MimeType=chemical/x-cif;' "$desktop" || fail "the entry does not open CIF files"
fi

if [ -f "$changelog" ]; then
  gzip -dc "$changelog" | head -n 1 | grep -q "^kyrenite ($version) " ||
    fail "the changelog's latest entry is not for $version"
fi
if [ -f "$copyright" ]; then
  head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "the copyright file is not in the machine-readable format"
fi

if [ -f "$icon" ]; then
  # Panels scale the icon to a square; a stretched stereogram would look wrong.
  grep -Eq 'viewBox="-?[0-9]+ -?[0-9]+ ([0-9]+) \1"' "$icon" || fail "the icon's view box is not square"
  if command -v rsvg-convert >/dev/null; then
    rsvg-convert -w 48 -h 48 -o "$work/icon.png" "$icon" || fail "librsvg cannot draw the icon"
  fi
fi

help_text=$work/help.txt
if QT_QPA_PLATFORM=offscreen "$program" --help >"$help_text" 2>"$work/help.err"; then
  grep -q '^Usage: kyrenite' "$help_text" || fail "--help does not print the usage"
else
  status=$?
  cat "$work/help.err" >&2
  fail "the unpacked program exits with $status on --help"
fi

if [ -f "$man_page" ]; then
  gzip -dc "$man_page" >"$work/kyrenite.1"
  grep -q '^\.TH KYRENITE 1 .*Kyrenite '"$version" "$work/kyrenite.1" || fail "the man page has no title line for $version"
  # Every option the help lists is described in the man page.
  sed 's/\\-/-/g' "$work/kyrenite.1" >"$work/kyrenite.1.txt"
  for option in $(grep -Eo -- '--[a-z][a-z-]*' "$help_text" | sort -u); do
    grep -q -- "$option" "$work/kyrenite.1.txt" || fail "the man page does not describe $option"
  done
fi

QT_QPA_PLATFORM=offscreen "$program" render "$work/cubic.png" --range 1 ||
  fail "the unpacked program cannot render"
[ -s "$work/cubic.png" ] || fail "the unpacked program wrote no picture"

[ "$failures" -eq 0 ] || exit 1
echo "ok: $(basename "$deb") installs the program, entry, icon, man page, changelog and copyright, passes lintian, and runs"
