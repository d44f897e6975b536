#!/usr/bin/env bash
# Installs a built tree into a scratch root and checks it as a user would meet
# it: the file list, a shipped database nobody can write, the desktop entry
# and AppStream metadata (when their validators are installed), the installed
# program making a user's database at its first start and finding it again,
# and the Debian package (when dpkg-deb is installed).
#
#   scripts/check-install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(cd "$(mktemp -d "${TMPDIR:-/tmp}/orvik-install.XXXXXX")" && pwd)
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

# 1. The file list.
expected="usr/bin/orvik
usr/bin/orvik-chart
usr/share/applications/orvik.desktop
usr/share/doc/orvik/LICENSE
usr/share/doc/orvik/README.md
usr/share/doc/orvik/data.md
usr/share/icons/hicolor/scalable/apps/orvik.svg
usr/share/metainfo/org.orvik.orvik.metainfo.xml
usr/share/orvik/Ascendent-hi.txt
usr/share/orvik/Ascendent.txt
usr/share/orvik/Jupiter-hi.txt
usr/share/orvik/Jupiter.txt
usr/share/orvik/Saturn-hi.txt
usr/share/orvik/Saturn.txt
usr/share/orvik/Venus-hi.txt
usr/share/orvik/Venus.txt
usr/share/orvik/orvikatlas.db
usr/share/orvik/orvikdemo.db
usr/share/orvik/readings.sha256
usr/share/orvik/sgntab-hi.txt
usr/share/orvik/sgntab.txt"
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the installed files differ from the expected list (- expected, + installed)"
fi

# The reading files are those the checksum list beside them names.
(cd "$root/usr/share/orvik" && sha256sum --quiet -c readings.sha256) ||
    fail "the installed reading files differ from readings.sha256"

# 2. Nothing in share/ that anybody may write, and no database elsewhere.
writable=$(find "$root/usr/share" -type f -perm /222 -name '*.db*')
[ -z "$writable" ] || fail "writable database in share/: $writable"
[ -z "$(find "$root" -name '*.db*' ! -path '*/usr/share/orvik/*')" ] || fail "a database outside share/orvik/"
cmp -s "$root/usr/share/orvik/orvikdemo.db" "$build/seed/orvikdemo.db" || fail "the shipped database differs from the built one"
cmp -s "$root/usr/share/orvik/orvikatlas.db" "$build/seed/orvikatlas.db" || fail "the shipped atlas differs from the built one"

# 3. The desktop entry and the AppStream metadata.
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/orvik.desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.orvik.orvik.metainfo.xml" ||
        fail "appstreamcli validate"
else
    echo "appstreamcli not installed: AppStream metadata not validated"
fi
grep -qx 'Categories=Education;Science;' "$root/usr/share/applications/orvik.desktop" || fail "desktop categories"

# 4. The installed program with a fresh home folder.
export HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data XDG_RUNTIME_DIR=$scratch/home/runtime
export QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
user_db=$XDG_DATA_HOME/Orvik/orvik.db
seed_sum=$(sha256sum <"$root/usr/share/orvik/orvikdemo.db")
atlas_sum=$(sha256sum <"$root/usr/share/orvik/orvikatlas.db")

# Starts the installed program and waits until it holds the user's database
# (the lock beside the file), then ends it.
start_and_stop() {
    "$root/usr/bin/orvik" 2>"$scratch/orvik.err" &
    program_pid=$!
    for _ in $(seq 1 200); do
        if [ -e "$user_db.lock" ] && kill -0 "$program_pid" 2>/dev/null; then break; fi
        kill -0 "$program_pid" 2>/dev/null || { cat "$scratch/orvik.err" >&2; fail "orvik ended at start"; }
        sleep 0.1
    done
    [ -e "$user_db.lock" ] || fail "orvik did not open $user_db"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

rows() { python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchone()[0])' "$@"; }

start_and_stop
[ -f "$user_db" ] || fail "the first start made no $user_db"
[ "$(stat -c %a "$user_db")" = 600 ] || fail "$user_db is not readable by its owner only"
[ "$(rows "$user_db" 'SELECT count(*) FROM place')" = 0 ] || fail "$user_db holds places the user did not add"
[ ! -e "$(dirname "$user_db")/orvikatlas.db" ] || fail "the atlas was copied beside $user_db"

"$root/usr/bin/orvik-chart" --name Install --date 1/1/2000 --time 12:00 --offset +5:30 \
    --longitude 77:13E --latitude 28:37N --db "$user_db" >/dev/null || fail "orvik-chart --db $user_db"
# The shipped atlas, read from share/orvik/ beside the program's data: a place
# found as people spell it.
atlas_chart=$("$root/usr/bin/orvik-chart" --name Atlas --date 1/1/2000 --time 12:00 --place surat --db "$user_db") ||
    fail "orvik-chart --place surat"
grep -q '"place": "Sūrat"' <<<"$atlas_chart" || fail "orvik-chart found no Sūrat in the installed atlas"
[ "$(rows "$user_db" 'SELECT count(*) FROM house')" = 12 ] || fail "the chart was not stored"
inode=$(stat -c %i "$user_db")

start_and_stop
[ "$(stat -c %i "$user_db")" = "$inode" ] || fail "the second start replaced $user_db"
[ "$(rows "$user_db" 'SELECT count(*) FROM house')" = 12 ] || fail "the second start lost the stored chart"
[ "$(sha256sum <"$root/usr/share/orvik/orvikdemo.db")" = "$seed_sum" ] || fail "the shipped database was changed"
[ "$(sha256sum <"$root/usr/share/orvik/orvikatlas.db")" = "$atlas_sum" ] || fail "the shipped atlas was changed"

# 5. The Debian package.
if command -v dpkg-deb >/dev/null; then
    # The package is made from the tree installed above: packing the build
    # itself would first bring every target of the build up to date.
    (cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" \
        -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$root;." >/dev/null) || fail "cpack"
    deb=$(ls "$scratch"/package/*.deb)
    listing=$(dpkg-deb -c "$deb")
    for f in ./usr/bin/orvik ./usr/bin/orvik-chart ./usr/share/orvik/orvikdemo.db \
        ./usr/share/applications/orvik.desktop ./usr/share/metainfo/org.orvik.orvik.metainfo.xml; do
        grep -q " $f\$" <<<"$listing" || fail "$f is not in $deb"
    done
    grep -q -- '-r--r--r-- .* ./usr/share/orvik/orvikdemo.db$' <<<"$listing" || fail "the packaged database is writable"
    grep -q -- '-r--r--r-- .* ./usr/share/orvik/orvikatlas.db$' <<<"$listing" || fail "the packaged atlas is writable"
    depends=$(dpkg-deb -f "$deb" Depends)
    for p in libqt6widgets6 libqt6sql6-sqlite libsodium23 libswe2.0 swe-basic-data fonts-lohit-deva fonts-dejavu-core; do
        grep -q "$p" <<<"$depends" || fail "Depends lacks $p: $depends"
    done
    echo "package: $(basename "$deb")"
else
    echo "dpkg-deb not installed: package not built"
fi
echo "install checked"
