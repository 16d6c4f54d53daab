#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the installed tree:
# the files and their places, the desktop entry (desktop-file-validate), the
# AppStream metainfo (appstreamcli), the icon sizes and the man page; then
# builds the Debian package and runs lintian on it, which must report no
# errors or warnings. MODULE_DIR is the sound and print modules' folder
# under the prefix. Usage: InstalledTreeTest.sh BUILD_DIR WORK_DIR MODULE_DIR
set -euo pipefail
build=$1
work=$2
module_dir=$3
root=$work/root
id=org.example.Trivolo
fail() { echo "FAILED: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log"

# Exactly these files, nothing else.
expected=$(
  {
    echo usr/bin/trivolo
    echo "usr/$module_dir/libtrivolo_sound.so"
    echo "usr/$module_dir/libtrivolo_print.so"
    echo usr/share/applications/$id.desktop
    echo usr/share/metainfo/$id.metainfo.xml
    echo usr/share/mime/packages/$id.xml
    echo usr/share/icons/hicolor/scalable/apps/$id.svg
    for size in 16 22 24 32 48 64 128 256; do echo usr/share/icons/hicolor/${size}x${size}/apps/$id.png; done
    echo usr/share/man/man1/trivolo.1.gz
    echo usr/share/doc/trivolo/copyright
    echo usr/share/doc/trivolo/changelog.gz
    for name in quizqst.txt trivolo.txt catalog.txt qroar.wav qstart.wav qstart2.wav qright.wav qpain.wav qmoan.wav \
                qend.wav qtimer.wav; do
      echo usr/share/trivolo/$name
    done
    # The results server's schema, for psql.
    echo usr/share/trivolo/sql/trivolo-schema.sql
    # The English plural forms are built into the program.
    for language in de es fr it pt_BR; do echo usr/share/trivolo/translations/trivolo_$language.qm; done
  } | sort
)
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$actual" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$actual") || true)"
[ -x "$root/usr/bin/trivolo" ] || fail "the program is not executable"
"$root/usr/bin/trivolo" --server-schema | cmp -s - "$root/usr/share/trivolo/sql/trivolo-schema.sql" \
  || fail "trivolo --server-schema does not print the installed schema script"

# One identifier: the desktop entry's name, the metainfo's id and file name,
# the icon's name.
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the desktop entry names another icon"
grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo launches another desktop entry"
# Hints too: the entry is to be clean.
report=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) || fail "desktop entry: $report"
[ -z "$report" ] || fail "desktop entry: $report"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
# The bank file types read by the desktop's database as a desktop reads them.
mkdir -p "$work/mime/packages"
cp "$root/usr/share/mime/packages/$id.xml" "$work/mime/packages/"
update-mime-database "$work/mime" || fail "the bank file types do not read"
grep -qx 'text/x-gift:\*.gift' "$work/mime/globs" || fail "no file type for *.gift"
grep -qx 'text/x-aiken:\*.aiken' "$work/mime/globs" || fail "no file type for *.aiken"
grep -qx 'text/x-gift text/plain' "$work/mime/subclasses" || fail "GIFT is no kind of text"

for size in 16 22 24 32 48 64 128 256; do
  info=$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  case $info in
    "PNG image data, $size x $size,"*) ;;
    *) fail "icon ${size}x${size}: $info" ;;
  esac
done

# The man page formats without a warning.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/trivolo.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page: $warnings"

# The Debian package, with its dependencies from the linked libraries.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" \
  || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/package/trivolo_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
  *libqt6core6*libqt6widgets6*) ;;
  *) fail "package dependencies: $depends" ;;
esac
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
[ "$packaged" = "$expected" ] || fail "the package holds other files:
$(diff <(echo "$expected") <(echo "$packaged") || true)"
allow_root=()
[ "$(id -u)" -ne 0 ] || allow_root=(--allow-root)
lintian "${allow_root[@]}" --fail-on error,warning "$deb"
echo "installed tree and package: OK ($deb)"
