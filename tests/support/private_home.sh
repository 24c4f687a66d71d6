# A home folder of its own for what writes preset and settings files: HOME, the XDG folders and
# TMPDIR point into a fresh scratch folder, removed on exit.
#
#   source private_home.sh <name>
#       For the sanitizer scripts: the scratch folder is <name>.XXXXXX in TMPDIR (or /tmp), and
#       $scratch is set for the caller.
#   bash private_home.sh <folder> <command> [argument...]
#       For CTest, which starts every test process this way: runs the command in a scratch folder
#       made inside <folder>, so that test processes side by side share nothing, and exits with
#       the command's status.
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    mkdir -p "$1"
    scratch=$(mktemp -d "$1/home.XXXXXX")
    shift
else
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
fi
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" TMPDIR="$scratch"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_DOCUMENTS_DIR="$HOME/Documents"
mkdir -p "$HOME"

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    "$@"
fi
