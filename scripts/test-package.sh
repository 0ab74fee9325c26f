#!/usr/bin/env bash
# Builds the Debian package, checks what it holds, installs it on this machine and starts the installed
# program once under Xvfb (its window must show the roadmap and close with status 0).
set -euo pipefail
cd "$(dirname "$0")/.."
package=$(bash scripts/build-package.sh)
identifier=$(python3 -c 'import json; print(json.load(open("app-names.json"))["appIdentifier"])')

contents=$(dpkg -c "$package")
for path in ./usr/bin/quorpel-code "./usr/share/applications/$identifier.desktop" \
            "./usr/share/metainfo/$identifier.metainfo.xml" \
            "./usr/share/icons/hicolor/32x32/apps/$identifier.png" \
            "./usr/share/icons/hicolor/128x128/apps/$identifier.png" \
            "./usr/share/icons/hicolor/256x256/apps/$identifier.png"; do
  grep -q " $path\$" <<<"$contents" || { echo "the package lacks $path" >&2; exit 1; }
done
dpkg -f "$package" Depends | grep -q "fonts-noto-color-emoji" || { echo "the package does not depend on the emoji font" >&2; exit 1; }
desktop-file-validate "build/shell/packaging/$identifier.desktop"
appstreamcli validate --no-net "build/shell/packaging/$identifier.metainfo.xml"

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends --reinstall "./$package"

cd shell/tests/desktop
QUORPEL_INSTALLED_PROGRAM=/usr/bin/quorpel-code xvfb-run -a -s "-screen 0 1920x1200x24" \
  python3 -m unittest -v package_test
