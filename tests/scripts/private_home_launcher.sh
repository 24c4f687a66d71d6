#!/usr/bin/env bash
# The launcher of every test process, with commands that stand in for tests: however it ends,
# nothing it started runs on and its scratch folder goes; a folder left by a killed launcher is
# swept by the next one, and launchers side by side never take each other's folder. The command
# reads the launcher's input, and at a terminal Ctrl-C reaches it, as a debugger needs.
#
#   private_home_launcher.sh <private_home.sh>
set -uo pipefail

launcher=$1
homes=$TMPDIR/homes
mkdir -p "$homes"
failures=0

fail()
{
    echo "FAIL  $*"
    failures=$((failures + 1))
}

# A zombie is gone: it runs no more, and only its parent's wait is missing.
running()
{
    local state
    state=$(ps -o stat= -p "$1") && [[ $state != Z* ]]
}

scratchFolders() { find "$homes" -mindepth 1 -maxdepth 1 -name 'home.*' | wc -l; }

# Waits up to five seconds for a command to succeed.
eventually()
{
    for _ in {1..50}; do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

gone() { ! kill -0 "$1" 2> /dev/null; }
stopped() { ! running "$1"; }
nothingRuns() { stopped "$1" && stopped "$2"; }
noScratchFolder() { [[ $(scratchFolders) -eq 0 ]]; }

# Stops the launcher with a signal, or as ctest does on a time-out: kills it and its children.
stop()
{
    if [[ $1 == tree ]]; then
        kill -KILL $(ps -o pid= --ppid "$2") "$2"
    else
        kill -"$1" "$2"
    fi
}

# Runs the launcher as at a developer's terminal: a pseudo-terminal of its own is its input, and
# what is written to this function's input is typed there.
atTerminal()
{
    SHELL=/bin/bash env --default-signal=INT script -qec "$(printf '%q ' bash "$launcher" "$homes" "$@")" /dev/null \
        > /dev/null
}

# Past starting its command, the launcher sleeps only in waiting for it, its traps set.
asleep() { [[ $(ps -o stat= -p "$1") == S* ]]; }

# Types Ctrl-C once the command has named its launcher in the given file and that one waits.
typeCtrlC()
{
    eventually test -s "$1" && eventually asleep "$(< "$1")"
    printf '\003'
}

# A test that has started a process of its own is stopped as ctest or a user stops the launcher,
# even one that goes on when interrupted, as a debugger does: away from a terminal, an interrupt
# stops the command.
for signal in TERM INT HUP KILL tree; do
    started=$TMPDIR/started.$signal
    env --default-signal=INT bash "$launcher" "$homes" \
        bash -c 'trap "" INT; sleep 300 & echo "$$ $!" > "$1"; wait' _ "$started" &
    launched=$!
    eventually test -s "$started" || { fail "$signal: the command did not start"; continue; }
    read -r command child < "$started"
    stop "$signal" "$launched"
    eventually gone "$launched" || fail "$signal: the launcher runs on"
    kill -KILL "$launched" 2> /dev/null
    eventually nothingRuns "$command" "$child" || fail "$signal: the test's processes run on"
    eventually noScratchFolder || fail "$signal: a scratch folder is left: $(ls "$homes")"
    kill -KILL "$command" "$child" 2> /dev/null
    wait "$launched" 2> /dev/null
done

# What a command leaves running is asked to stop, and may tidy up as a display server does.
server=$TMPDIR/server
bash "$launcher" "$homes" bash -c '
    bash -c '\''trap "touch \"\$1\"; exit" TERM; echo $$ > "$1.pid"; sleep 300 & wait'\'' _ "$1" &
    until [[ -s $1.pid ]]; do sleep 0.05; done' _ "$server"
eventually stopped "$(< "$server.pid")" || fail "a process the command left runs on"
[[ -e $server ]] || fail "a process the command left was not asked to stop"

# The command's status is the launcher's.
status=0
bash "$launcher" "$homes" sh -c 'exit 7' || status=$?
[[ $status -eq 7 ]] || fail "the launcher exits with $status for a command's 7"

# The command reads what the launcher reads, so that a debugger started through it takes its
# commands from a pipe or the terminal.
[[ $(echo typed | bash "$launcher" "$homes" cat) == typed ]] || fail "the command does not read the launcher's pipe"
atTerminal bash -c '[[ -t 0 ]]' < /dev/null || fail "the command does not read the launcher's terminal"

# At a terminal, Ctrl-C reaches the command as it would without the launcher. A command that
# handles it goes on, and its status is the launcher's; one that does not dies of it, not of being
# stopped, which it would note. Either way nothing is left.
for handled in INT TERM; do
    noted=$TMPDIR/noted.$handled
    typeCtrlC "$noted.launcher" | atTerminal bash -c '
        trap "touch \"\$1\"" "$2"
        sleep 30 &
        echo "$!" > "$1.child"
        echo "$PPID" > "$1.launcher"
        wait
        exit 5' _ "$noted" "$handled"
    status=${PIPESTATUS[1]}
    if [[ $handled == INT ]]; then
        [[ $status -eq 5 && -e $noted ]] || fail "Ctrl-C did not interrupt a command that goes on, status $status"
    else
        [[ $status -eq 130 && ! -e $noted ]] || fail "Ctrl-C stopped a command rather than interrupt it, status $status"
    fi
    child=$(< "$noted.child")
    eventually stopped "$child" || fail "Ctrl-C: the command's process runs on"
    eventually noScratchFolder || fail "Ctrl-C: a scratch folder is left: $(ls "$homes")"
    kill -KILL "$child" 2> /dev/null
done

# A folder left by a launcher killed before it could do anything goes with the next launch.
mkdir -p "$homes/home.left/home/Documents"
bash "$launcher" "$homes" true
[[ ! -e $homes/home.left ]] || fail "a folder left by a killed launcher stays"

# Launchers side by side, while one runs on: each keeps its own folder to the end.
held=$TMPDIR/held
bash "$launcher" "$homes" bash -c 'touch "$HOME/mine" && echo "$$ $HOME" > "$1" && exec sleep 300' _ "$held" &
holder=$!
eventually test -s "$held" || fail "the long command did not start"
read -r heldCommand heldHome < "$held"
sideBySide=()
for _ in {1..16}; do
    bash "$launcher" "$homes" bash -c 'touch "$HOME/mine"; sleep 0.$((RANDOM % 5)); [[ -f $HOME/mine ]]' &
    sideBySide+=($!)
done
for launched in "${sideBySide[@]}"; do
    wait "$launched" || fail "a launcher side by side lost its folder"
done
[[ -f $heldHome/mine ]] || fail "a running launcher's folder was swept"
kill -TERM "$holder"
eventually gone "$holder" || fail "the launcher runs on"
kill -KILL "$holder" "$heldCommand" 2> /dev/null
eventually noScratchFolder || fail "scratch folders are left: $(ls "$homes")"

# A homes folder given by a relative path still gives whole paths, as the programs take them.
(cd "$TMPDIR" && bash "$launcher" homes bash -c '[[ $HOME == /* && $TMPDIR == /* && $VELKARON_PRIVATE_HOME == /* ]]') \
    || fail "a relative homes folder gives relative folders"

# Without a home folder: HOME is unset, and there is no home folder to fall back on.
bash "$launcher" "$homes" --without-home bash -c '[[ -z ${HOME+set} && ! -e $VELKARON_PRIVATE_HOME/home ]]' \
    || fail "--without-home leaves a home folder"

[[ $failures -eq 0 ]] || exit 1
echo "The launcher leaves nothing behind"
