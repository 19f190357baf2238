# Sourced by the build scripts (with the checkout's root as the current folder): every
# compilation goes through ccache when it is installed. DRAVO_CCACHE=0 turns it off.
#
# One cache serves every checkout on the machine, a CI clone in another folder too: paths
# inside the checkout are hashed relative to its root (CCACHE_BASEDIR), and the compiler's
# working folder, which debug information records, is left out of the hash
# (CCACHE_NOHASHDIR). The cache folder and its settings are named here, while HOME is
# still the user's: debhelper gives the package build a home folder of its own.
if [ "${DRAVO_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null 2>&1; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR=$PWD
    export CCACHE_NOHASHDIR=1
    if [ -z "${CCACHE_CONFIGPATH:-}" ]; then
        if [ -n "${CCACHE_DIR:-}" ]; then
            CCACHE_CONFIGPATH=$CCACHE_DIR/ccache.conf
        elif [ -d "$HOME/.ccache" ]; then
            CCACHE_CONFIGPATH=$HOME/.ccache/ccache.conf
        else
            CCACHE_CONFIGPATH=${XDG_CONFIG_HOME:-$HOME/.config}/ccache/ccache.conf
        fi
        export CCACHE_CONFIGPATH
    fi
    CCACHE_DIR=$(ccache -k cache_dir)
    export CCACHE_DIR
fi
# For cmake's configure step: also applies to a build folder configured before.
ccache_flags=()
if [ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
    ccache_flags=(-DCMAKE_C_COMPILER_LAUNCHER="$CMAKE_C_COMPILER_LAUNCHER"
                  -DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER")
fi
