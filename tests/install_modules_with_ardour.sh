#!/usr/bin/env bash
# Installs the built modules with scripts/install-modules.sh into a private home and checks
# where they went and that Ardour finds them there: the VST3 on Ardour's default search path
# (~/.vst3), the VST2 module through the link in the system folder that Ardour searches
# (/usr/local/lib/lxvst, a scratch folder here, given to Ardour in its place).
#
#   install_modules_with_ardour.sh <Velkaron_artefacts/Release folder>
#
# Needs Debian's ardour package. Exit status: 0 when every check passes.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
artefacts=$(realpath "$1")
ardourLib=/usr/lib/ardour7
timeLimit=120

# The modules go below HOME: a private home's.
: "${VELKARON_PRIVATE_HOME:?runs in a private home: through ctest or tests/support/private_home.sh}"
work=$(mktemp -d "$TMPDIR/install_modules.XXXXXX")
unset LXVST_PATH LXVST_PLUGINS VST_PATH VST3_PATH

systemFolder=$work/usr-local-lib-lxvst
VELKARON_LXVST_DIR=$systemFolder bash "$root/scripts/install-modules.sh" "$artefacts"

failures=0
check()
{
    if eval "$2"; then
        echo "ok    $1"
    else
        echo "FAIL  $1"
        failures=$((failures + 1))
    fi
}

module=$HOME/.vst/Velkaron.so
check "the VST3 bundle is in ~/.vst3" '[[ -f $HOME/.vst3/Velkaron.vst3/Contents/x86_64-linux/Velkaron.so ]]'
check "the VST2 module is a file in ~/.vst" '[[ -f $module && ! -L $module ]]'
check "~/.lxvst links to it" '[[ $(readlink -f "$HOME/.lxvst/Velkaron.so") == "$(readlink -f "$module")" ]]'
check "the system folder links to it" '[[ $(readlink -f "$systemFolder/Velkaron.so") == "$(readlink -f "$module")" ]]'

# Ardour trusts a scan only when its cache is newer than the module: date the modules back.
find "$HOME/.vst3" "$module" -exec touch -d "@$(($(date +%s) - 60))" {} +
LD_LIBRARY_PATH=$ardourLib timeout "$timeLimit" "$ardourLib/ardour-vst3-scanner" --force "$HOME/.vst3/Velkaron.vst3" > /dev/null
LD_LIBRARY_PATH=$ardourLib timeout "$timeLimit" "$ardourLib/ardour-vst-scanner" --force "$systemFolder/Velkaron.so" > /dev/null

found()
{
    cat > "$work/find.lua" <<LUA
AudioEngine:set_backend ("None (Dummy)", "", "")
create_session ("$work/session-$1", "session", 48000)
local plugin = ARDOUR.LuaAPI.new_plugin (Session, "$2", ARDOUR.PluginType.$1, "")
print (plugin:isnil () and "NOT-FOUND" or "FOUND")
close_session ()
LUA
    timeout "$timeLimit" /usr/bin/ardour7-lua "$work/find.lua" > "$work/lua-$1.log" 2>&1 || true
    grep -qx FOUND "$work/lua-$1.log"
}

check "Ardour finds the VST3 without configuration" 'found VST3 ABCDEF019182FAEB44766C7448347935'
check "Ardour finds the VST2 module in its system folder" 'LXVST_PATH=$systemFolder found LXVST 1211398453'

[[ $failures -eq 0 ]] || { cat "$work"/lua-*.log >&2 2>/dev/null; exit 1; }
