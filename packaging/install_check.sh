#!/usr/bin/env bash
# Installs the built program into a fresh prefix and starts the installed qzo
# offscreen with a fresh home: it must come up, put its samples below the
# user's data folder, write nothing below the prefix, and end on SIGTERM with
# status 0 and no socket left; its modules must be where it looks for them and
# find their libraries; the installed desktop entry and AppStream metadata must
# pass their validators.
#   install_check.sh <build folder>
set -euo pipefail
build="$1"
top="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "install_check: $*" >&2
  exit 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

app=io.github.qzo
# The program carries its sample texts; a copy below the prefix would be read by nobody.
[ ! -e "$prefix/share/qzo/sample" ] || fail "share/qzo/sample was installed, but the program never reads it"
for f in bin/qzo lib/qzo/modules/libqzo_network.so lib/qzo/modules/libqzo_charts.so \
  share/qzo/help/index.html share/qzo/help/en/index.html share/man/man1/qzo.1.gz share/qzo/Oracle19c.tpl share/qzo/translations/qzo_en.qm \
  "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml" \
  share/icons/hicolor/48x48/apps/qzo.png share/icons/hicolor/256x256/apps/qzo.png; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
# The modules the program loads on first use find every library they link.
for m in "$prefix"/lib/qzo/modules/*.so; do
  if ldd "$m" | grep -q 'not found'; then
    ldd "$m" >&2
    fail "${m#"$prefix"/} links a library that is not there"
  fi
done
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "the desktop entry is refused"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >/dev/null ||
  fail "the AppStream metadata is refused"

# The command line is answered without a display: with none to connect to, the
# program would end with Qt's complaint instead.
nodisplay() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QZO_CONFIG_DIR="$work/config" timeout 20 \
    "$prefix/bin/qzo" "$@"
}
status=0
nodisplay --help >"$work/help.txt" 2>"$work/help.err" || status=$?
[ "$status" -eq 0 ] && [ ! -s "$work/help.err" ] || fail "qzo --help ended with $status: $(cat "$work/help.err")"
for word in --version /U= /SYSDBA /SYSOPER /CHARSET= /RDS /V= QZO_CONFIG_DIR TERMINAL; do
  grep -q -e "$word" "$work/help.txt" || fail "qzo --help does not name $word"
done
# The usage text speaks the desktop's language, from the installed translation.
# LANGUAGE leads the desktop's languages, except under the C locale, which asks
# for the untranslated texts as it does of every program.
LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8 LANGUAGE=en nodisplay --help | head -n 1 | grep -q '^Usage: qzo' ||
  fail "qzo --help is not in English for LANGUAGE=en"
LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 LANGUAGE=ja nodisplay --help | head -n 1 | grep -q '^使い方: qzo' ||
  fail "qzo --help is not in Japanese for LANGUAGE=ja"
LC_ALL=C LANGUAGE=ja nodisplay --help | head -n 1 | grep -q '^Usage: qzo' ||
  fail "qzo --help is not in English for LC_ALL=C"
[ "$(nodisplay --version)" = "qzo $(sed -n 's/^qzo (\([^)]*\)).*/\1/p;q' "$top/packaging/changelog")" ] ||
  fail "qzo --version does not print the version"
status=0
nodisplay --no-such-option >"$work/bad.txt" 2>"$work/bad.err" || status=$?
[ "$status" -eq 2 ] && [ ! -s "$work/bad.txt" ] && [ "$(wc -l <"$work/bad.err")" -eq 1 ] ||
  fail "an unknown option ended with $status and printed: $(cat "$work/bad.txt" "$work/bad.err")"

# What the prefix holds before the start, with sizes and times.
snapshot() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
before="$(snapshot)"

home="$work/home"
mkdir -p "$home"
# A fresh user: no folder overrides, the standard XDG places below the home.
# Without a runtime folder Qt makes one in the temporary folder, which is the
# check's own.
mkdir -p "$work/tmp"
env -u QZO_CONFIG_DIR -u QZO_DATA_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME \
  -u XDG_STATE_HOME -u XDG_RUNTIME_DIR HOME="$home" TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/qzo" >"$work/qzo.log" 2>&1 &
pid=$!
sample="$home/.local/share/QZO24/sample/procedure.sql"
for _ in $(seq 1 300); do
  [ -e "$sample" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/qzo.log" >&2; fail "the installed qzo ended at its start"; }
  sleep 0.1
done
[ -e "$sample" ] || fail "the installed qzo put no sample below the user's data folder"
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$work/qzo.log" >&2; fail "the installed qzo ended after its start"; }
kill "$pid"
status=0
wait "$pid" 2>/dev/null || status=$?
pid=""
# A service manager's stop is an orderly end: exit status 0, and the socket a
# second start would hand its files to is gone with the program.
[ "$status" -eq 0 ] || { cat "$work/qzo.log" >&2; fail "the installed qzo ended with $status on SIGTERM"; }
left=$(find "$home" -type s)
[ -z "$left" ] || fail "the installed qzo left its socket behind: $left"

[ "$(snapshot)" = "$before" ] || {
  diff <(echo "$before") <(snapshot) >&2 || true
  fail "the installed qzo wrote below its prefix"
}
# Everything it wrote lies in the user's XDG folders.
outside=$(cd "$home" && find . -mindepth 1 -maxdepth 2 -not -path './.local' -not -path './.local/*' \
  -not -path './.config' -not -path './.config/*' -not -path './.cache' -not -path './.cache/*')
[ -z "$outside" ] || fail "the installed qzo wrote outside the XDG folders: $outside"
echo "install_check: installed, started, wrote below the user's folders only"
