#!/usr/bin/env bash
# Loads a built plug-in module with Ardour's scanners and Ardour's own plug-in
# hosting, and checks what a host sees. Ardour carries its own VST2 and VST3
# interface definitions, so this check does not trust our VST2 header.
#
#   scan_with_ardour.sh [expectations] <Velkaron.so | Velkaron.vst3>
#
# The path may also be the .so inside a VST3 bundle. Expectations default to
# Velkaron's identity; override them to check another plug-in:
#   --name TEXT  --vendor TEXT  --category TEXT  --inputs N  --outputs N
#   --params N  --unique-id N (VST2 only, decimal)  --uid HEX (VST3 only)
#   --version TEXT  --aux-inputs N  --aux-outputs N (VST3 only)
#
# Exit status: 0 all checks pass, 1 a check failed, 2 bad use or Ardour missing.
# Needs Debian's ardour package; ARDOUR_LIB and ARDOUR_LUA override
# /usr/lib/ardour7 and /usr/bin/ardour7-lua.

set -euo pipefail

ardourLib=${ARDOUR_LIB:-/usr/lib/ardour7}
ardourLua=${ARDOUR_LUA:-/usr/bin/ardour7-lua}
scanTimeout=120

die()
{
    echo "scan_with_ardour: $*" >&2
    exit 2
}

usage()
{
    sed -n '6,17s/^# \{0,1\}//p' "$0" >&2
    exit "${1:-2}"
}

declare -A expected=()
modulePath=""

while [[ $# -gt 0 ]]; do
    case $1 in
        --name|--vendor|--category|--version|--unique-id|--uid|--inputs|--outputs|--aux-inputs|--aux-outputs|--params)
            [[ $# -ge 2 ]] || usage
            expected[${1#--}]=$2
            shift 2 ;;
        -h|--help) usage 0 ;;
        -*) echo "unknown option $1" >&2; usage ;;
        *) [[ -z $modulePath ]] || usage; modulePath=$1; shift ;;
    esac
done

[[ -n $modulePath ]] || usage
[[ -e $modulePath ]] || die "no such module: $modulePath"
modulePath=$(realpath "$modulePath")

# The VST3 client builds Name.vst3/Contents/<arch>-linux/Name.so; accept either end.
if [[ $modulePath == *.vst3 && -d $modulePath ]]; then
    format=VST3
elif [[ $modulePath == *.vst3/Contents/*-linux/*.so ]]; then
    format=VST3
    modulePath=${modulePath%/Contents/*}
elif [[ $modulePath == *.so && -f $modulePath ]]; then
    format=VST2
else
    die "not a VST2 module (.so) or VST3 bundle (.vst3): $modulePath"
fi

setDefault()
{
    [[ -n ${expected[$1]+set} ]] || expected[$1]=$2
}

setDefault name Velkaron
setDefault vendor Dravolt

if [[ $format == VST2 ]]; then
    setDefault unique-id 1211398453   # "H4y5"
    setDefault category Effect
    setDefault inputs 4               # main input and sidechain, both stereo
    setDefault outputs 2
    setDefault params 30
else
    setDefault uid ABCDEF019182FAEB44766C7448347935   # as the client forms it from Dvlt and H4y5
    setDefault category Fx
    setDefault version 1.1.1
    setDefault inputs 2
    setDefault aux-inputs 2
    setDefault outputs 2
    setDefault aux-outputs 0
    setDefault params 31              # the 30 and the client's own bypass
fi

scanner=$ardourLib/ardour-vst-scanner
[[ $format == VST3 ]] && scanner=$ardourLib/ardour-vst3-scanner
[[ -x $scanner ]] || die "$scanner not found: install Ardour (apt-get install -y ardour)"
[[ -x $ardourLua ]] || die "$ardourLua not found: install Ardour (apt-get install -y ardour)"

# Ardour writes its caches and settings below HOME and the XDG folders: they are a private home's.
[[ -n ${VELKARON_PRIVATE_HOME:-} ]] \
    || exec bash "$(dirname "$0")/support/private_home.sh" "${TMPDIR:-/tmp}/velkaron-homes" bash "$0" "$@"
workDir=$(mktemp -d "$TMPDIR/scan_with_ardour.XXXXXX")

# Ardour only finds plug-ins on its search paths, and the cache is keyed by the
# exact path scanned, so scan the copy that the session will look up.
if [[ $format == VST2 ]]; then
    mkdir -p "$workDir/lxvst"
    export LXVST_PATH=$workDir/lxvst
    scannedPath=$LXVST_PATH/$(basename "$modulePath")
else
    mkdir -p "$HOME/.vst3"
    scannedPath=$HOME/.vst3/$(basename "$modulePath")
fi
# The session trusts the scan cache only when it is strictly newer than the
# module, which a module linked within the same second is not: date the copy back.
cp -R "$modulePath" "$scannedPath"
find "$scannedPath" -exec touch -d "@$(($(date +%s) - 60))" {} +

echo "Scanning $format module $modulePath"
if ! LD_LIBRARY_PATH=$ardourLib timeout "$scanTimeout" "$scanner" --force --verbose "$scannedPath"; then
    echo "FAIL: $(basename "$scanner") could not load the module" >&2
    exit 1
fi

cacheSuffix=v2i
infoTag=VST2Info
if [[ $format == VST3 ]]; then
    cacheSuffix=v3i
    infoTag=VST3Info
fi
cacheFiles=("$XDG_CACHE_HOME"/ardour7/vst/*."$cacheSuffix")
[[ -f ${cacheFiles[0]} ]] || { echo "FAIL: the scanner wrote no .$cacheSuffix cache file" >&2; exit 1; }

infoElements=$(grep -o "<$infoTag [^>]*>" "${cacheFiles[0]}" || true)
[[ $(grep -c . <<< "$infoElements") -eq 1 ]] \
    || { echo "FAIL: expected one plug-in class in the scan, found:" >&2; echo "$infoElements" >&2; exit 1; }

scannedValue()
{
    sed -n "s/.* $1=\"\([^\"]*\)\".*/\1/p" <<< "$infoElements" \
        | sed 's/&quot;/"/g; s/&apos;/'"'"'/g; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g'
}

failures=0

check()
{
    local what=$1 want=$2 got=$3
    if [[ $want == "$got" ]]; then
        echo "ok    $what = $got"
    else
        echo "FAIL  $what: expected \"$want\", Ardour reports \"$got\""
        failures=$((failures + 1))
    fi
}

check name "${expected[name]}" "$(scannedValue name)"
check category "${expected[category]}" "$(scannedValue category)"
check inputs "${expected[inputs]}" "$(scannedValue n_inputs)"
check outputs "${expected[outputs]}" "$(scannedValue n_outputs)"
check "MIDI inputs" 0 "$(scannedValue n_midi_inputs)"
check "MIDI outputs" 0 "$(scannedValue n_midi_outputs)"

if [[ $format == VST2 ]]; then
    check vendor "${expected[vendor]}" "$(scannedValue creator)"
    check "unique ID" "${expected[unique-id]}" "$(scannedValue id)"
    pluginId=$(scannedValue id)
    pluginType=LXVST
else
    check vendor "${expected[vendor]}" "$(scannedValue vendor)"
    check "class ID" "${expected[uid]}" "$(scannedValue uid)"
    check version "${expected[version]}" "$(scannedValue version)"
    check "aux inputs" "${expected[aux-inputs]}" "$(scannedValue n_aux_inputs)"
    check "aux outputs" "${expected[aux-outputs]}" "$(scannedValue n_aux_outputs)"
    pluginId=$(scannedValue uid)
    pluginType=VST3
fi

# The scanners do not record parameters, so instantiate the plug-in in a
# headless Ardour session (dummy audio engine) and ask the loaded instance.
cat > "$workDir/parameters.lua" <<EOF
AudioEngine:set_backend ("None (Dummy)", "", "")
create_session ("$workDir/session", "session", 48000)
local proc = ARDOUR.LuaAPI.new_plugin (Session, "$pluginId", ARDOUR.PluginType.$pluginType, "")
if proc:isnil () then
    print ("NO-INSTANCE")
else
    local plugin = proc:to_insert ():plugin (0)
    for i = 0, plugin:parameter_count () - 1 do
        print ("PARAMETER " .. i .. " " .. plugin:parameter_label (i))
    end
    print ("PARAMETER-COUNT " .. plugin:parameter_count ())
end
close_session ()
EOF

sessionLog=$workDir/session.log
timeout "$scanTimeout" "$ardourLua" "$workDir/parameters.lua" > "$sessionLog" 2>&1 || true

if grep -q "^PARAMETER-COUNT " "$sessionLog"; then
    grep "^PARAMETER " "$sessionLog" | sed 's/^PARAMETER /      /'
    check parameters "${expected[params]}" "$(sed -n 's/^PARAMETER-COUNT //p' "$sessionLog")"
else
    echo "FAIL  parameters: Ardour could not instantiate the plug-in; its output:"
    sed 's/^/      /' "$sessionLog"
    failures=$((failures + 1))
fi

if [[ $failures -gt 0 ]]; then
    echo "$failures check(s) failed for $modulePath" >&2
    exit 1
fi
echo "All checks passed for $modulePath"
