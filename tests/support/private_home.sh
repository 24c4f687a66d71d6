# A home folder of its own for what writes preset and settings files: HOME, the XDG folders and
# TMPDIR point into a fresh scratch folder, removed on exit.
#
#   source private_home.sh <name>
#       For the sanitizer scripts: the scratch folder is <name>.XXXXXX in TMPDIR (or /tmp), and
#       $scratch is set for the caller.
#   bash private_home.sh <folder> [--without-home] <command> [argument...]
#       For CTest, which starts every test process this way: runs the command in a scratch folder
#       made inside <folder>, so that test processes side by side share nothing, and exits with
#       the command's status. VELKARON_PRIVATE_HOME names the scratch folder, for the test
#       programs to check. With --without-home there is no home folder and HOME is unset.
#       Nothing the command starts outlives the launcher, however it ends: stopped by a signal,
#       it stops the command first; killed, its guard or the kernel does. A scratch folder whose
#       launcher was killed is removed by the next launcher that starts.
#       The command reads the launcher's standard input, so that a debugger started through it by
#       hand takes its commands from the terminal or a pipe. At a terminal, Ctrl-C interrupts the
#       command as it would a program run without the launcher: an interrupt is passed on to the
#       command's process group, and the launcher ends when the command does. Anywhere else an
#       interrupt stops the command as a hang-up or a termination does.

# Points HOME, the XDG folders and TMPDIR into $scratch.
enterScratchHome()
{
    export HOME="$scratch/home" TMPDIR="$scratch"
    export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
    export XDG_STATE_HOME="$HOME/.local/state" XDG_DOCUMENTS_DIR="$HOME/Documents"
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -p -m 700 "$HOME" "$XDG_RUNTIME_DIR"
}

# Removes a scratch folder, also one in which a test that was stopped had made a folder immutable
# (HostileFiles::UnwritableFolder, run as root).
removeScratch()
{
    rm -rf "$1" 2> /dev/null || { chattr -R -i "$1" 2> /dev/null; rm -rf "$1"; }
}

if [[ ${BASH_SOURCE[0]} != "$0" ]]; then
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    trap 'removeScratch "$scratch"' EXIT
    enterScratchHome
    return
fi

set -uo pipefail
# The programs take the folders as they are given: whole paths, whatever the working folder.
homes=$1
[[ $homes == /* ]] || homes=$PWD/$homes
shift
withoutHome=false
if [[ ${1:-} == --without-home ]]; then
    withoutHome=true
    shift
fi
[[ -d $homes ]] || mkdir -p "$homes"

# Each scratch folder is locked for as long as anything of its run lives, so a folder that is not
# locked was left by a killed run. The lock on the homes folder keeps a new scratch folder from
# being swept before it is locked.
exec {homesLock}< "$homes"
flock "$homesLock"
for left in "$homes"/home.*; do
    [[ -d $left ]] && flock -n "$left" bash -c "$(declare -f removeScratch); removeScratch \"\$1\"" sweep "$left"
done
scratch=$(mktemp -d "$homes/home.XXXXXX")
exec {scratchLock}< "$scratch"
flock "$scratchLock"
exec {homesLock}<&-
trap 'removeScratch "$scratch"' EXIT

enterScratchHome
export VELKARON_PRIVATE_HOME="$scratch"
if $withoutHome; then
    rm -r "$HOME"
    export XDG_CONFIG_HOME="$scratch/.config" XDG_CACHE_HOME="$scratch/.cache" XDG_STATE_HOME="$scratch/.local/state"
    unset HOME XDG_DATA_HOME XDG_DOCUMENTS_DIR
fi

# The guard outlives a killed launcher: on a time-out ctest kills the launcher with all that
# descends from it, so the guard leaves the launcher's family. Told the command, it stops the
# command's process group and removes the scratch folder when the launcher goes without saying
# it is done.
guard="$(declare -f removeScratch)"'
read -r command || exit
read -r finished && exit
kill -KILL -- -"$command" "$command"
removeScratch "$1"'
exec {toGuard}> >(exec setsid -f bash -c "$guard" guard "$scratch" > /dev/null 2>&1)

# The command leads a session and process group of its own, so that what it starts is stopped
# with it; the kernel stops the command itself the moment the launcher dies. Started in the
# background, it would read /dev/null and ignore interrupts: it gets the launcher's input, or
# /dev/null where that is closed, and takes interrupts as a program in the foreground does.
[[ -e /dev/fd/0 ]] || exec < /dev/null
setsid setpriv --pdeathsig KILL -- env --default-signal=INT "$@" {toGuard}>&- <&0 &
command=$!
echo "$command" >&"$toGuard"

# Stops what is left of the command's session: asked first, as a display server, for one, removes
# its lock files when asked, then killed. A zombie is gone: only its parent's wait is missing.
stopSession()
{
    kill -0 -- -"$command" 2> /dev/null || return 0
    kill -TERM -- -"$command" 2> /dev/null
    for _ in {1..20}; do
        ps -o stat= --sid "$command" | grep -qv '^Z' || break
        sleep 0.1
    done
    kill -KILL -- -"$command" 2> /dev/null
}

stopCommand()
{
    stopSession
    wait "$command"
    echo done >&"$toGuard"
    exit "$1"
}
trap 'stopCommand 129' HUP
trap 'stopCommand 143' TERM
# In a session of its own, the command hears no Ctrl-C typed at the launcher's terminal: it is
# passed on, for a debugger to stop its program rather than be stopped.
if [[ -t 0 ]]; then
    trap 'kill -INT -- -"$command" 2> /dev/null' INT
else
    trap 'stopCommand 130' INT
fi

# An interrupt passed on ends the wait early, with no process named.
until wait -p ended "$command"; status=$?; [[ -v ended ]]; do
    :
done
# What the command started and left running goes with it.
stopSession
echo done >&"$toGuard"
exit "$status"
