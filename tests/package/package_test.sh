#!/usr/bin/env bash
# Installs into a temporary prefix and builds the Debian package, then checks
# what they hold and that the installed program answers on its command line.
# Usage: package_test.sh BUILD_DIR VERSION
set -uo pipefail
build=$1
version=$2
id=example.quorvel.Timer
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {   # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@" >"$work/out" 2>&1; then echo "ok    $what"; else echo "FAIL  $what"; sed 's/^/      /' "$work/out"; failures=$((failures + 1)); fi
}
# Runs the program where no window can open: any attempt would abort.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }
cli_checks() {   # cli_checks BINARY WHERE
  local bin=$1 where=$2
  check "$where: --version prints the version" bash -c "[ \"\$(env -u DISPLAY QT_QPA_PLATFORM=xcb '$bin' --version)\" = 'Quorvel Timer $version' ]"
  check "$where: --help describes the options" bash -c "env -u DISPLAY QT_QPA_PLATFORM=xcb '$bin' --help | grep -q -- '--version'"
  check "$where: --help shows the file as optional" bash -c "env -u DISPLAY QT_QPA_PLATFORM=xcb '$bin' --help | grep -qF -- '--keep-reading[=FILE]'"
  check "$where: --help-all adds Qt's options" bash -c "env -u DISPLAY QT_QPA_PLATFORM=xcb '$bin' --help-all | grep -q -- '--platform <name' && ! env -u DISPLAY QT_QPA_PLATFORM=xcb '$bin' --help | grep -q -- '--platform'"
  local out rc
  out=$(headless "$bin" stray 2>&1); rc=$?
  check "$where: a stray argument is refused ($rc: $out)" test "$rc" -eq 1 -a -n "$(grep "Unexpected argument 'stray'" <<<"$out")"
  out=$(headless "$bin" --frobnicate 2>&1); rc=$?
  check "$where: an unknown option is refused ($rc: $out)" test "$rc" -eq 1 -a -n "$(grep "Unknown option 'frobnicate'" <<<"$out")"
}

prefix=$work/prefix
check "cmake --install into a prefix" cmake --install "$build" --prefix "$prefix"
for f in bin/quorvel-timer share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/16x16/apps/$id.png \
         share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/48x48/apps/$id.png; do
  check "installed $f" test -s "$prefix/$f"
done
check "icon sizes match their folders" bash -c "for s in 16 32 48; do [ \"\$(file -b '$prefix/share/icons/hicolor/'\$s'x'\$s'/apps/$id.png' | grep -o '[0-9]* x [0-9]*')\" = \"\$s x \$s\" ] || exit 1; done"
check "desktop entry is valid" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "metainfo is valid" appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
cli_checks "$prefix/bin/quorvel-timer" "install tree"

check "cpack builds the Debian package" cpack --config "$build/CPackConfig.cmake" -B "$work/pkg"
deb=$(ls "$work"/pkg/*.deb 2>/dev/null | head -n 1)
if [ -n "$deb" ]; then
  dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
  for f in ./usr/bin/quorvel-timer ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
           ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/icons/hicolor/scalable/apps/$id.svg; do
    check "package holds $f" grep -qx -- "$f" "$work/contents"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  for p in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins fonts-liberation2; do
    check "package depends on $p" grep -q "\b$p\b" <<<"$depends"
  done
  check "package version is $version" test "$(dpkg-deb -f "$deb" Version)" = "$version"
  dpkg-deb -x "$deb" "$work/extracted"
  cli_checks "$work/extracted/usr/bin/quorvel-timer" "package"
fi

if [ "$failures" -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
