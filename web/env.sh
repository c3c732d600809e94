# Sourced by the web scripts: where the browser build's libraries are cached, and what Debian's
# emcc needs when the machine's node is not Debian's own (it looks for its JS modules there).
export QF_WEB_CACHE="${QF_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillfen-web}"
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
