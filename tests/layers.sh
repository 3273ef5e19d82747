#!/usr/bin/env bash
# Includes point down the layers that ARCHITECTURE.md lists. Prints each one that does not, and fails.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(platform engine core content run menus progression events services scenes app)
game_layers='core|content|run|menus|progression|events|services'
status=0

# complain RULE FINDINGS
complain() {
    [ -n "$2" ] || return 0
    printf '%s:\n%s\n\n' "$1" "$2"
    status=1
}

for folder in *; do
    [[ " ${layers[*]} " == *" $folder "* ]] || complain "Not a layer" "src/$folder"
done

for rank in "${!layers[@]}"; do
    layer=${layers[rank]}
    below=$(IFS='|' && echo "${layers[*]:0:rank+1}")
    findings=$(grep -rn '#include "' "$layer" | grep -vE "#include \"($below)/" || true)
    # Among the game's folders the rule binds headers only.
    if [[ $layer =~ ^($game_layers)$ ]]; then
        findings=$(grep -vE "\.cpp:[0-9]+:#include \"($game_layers)/" <<<"$findings" || true)
    fi
    complain "src/$layer includes what is above it" "$findings"
done

complain "Only the platform and the engine's back ends may see these libraries" "$(
    grep -rnE '#include <(SDL|GLES|EGL|AL/|sndfile|curl/|sqlite3)|#include "engine/render/Gl\.h"' . |
        grep -vE '^\./(platform|engine/render|engine/audio)/' || true
)"

exit $status
