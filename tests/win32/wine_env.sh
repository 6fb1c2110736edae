# Sourced by the Windows tests' scripts: the environment in which wine runs the program in a test
# prefix made by make_prefix.sh.
#
#   wine_env PREFIX WINEARCH     exports it
#   windows_path FILE            the file's path as the program sees it (on drive Z:)

wine_env() {
    local prefix=$1 arch=$2
    export WINEPREFIX=$prefix WINEARCH=$arch WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
    export LOCPATH=$prefix/quellmar/locale LANG=zh_CN.UTF-8 FONTCONFIG_FILE=$prefix/quellmar/fonts.conf
    unset LC_ALL LANGUAGE WAYLAND_DISPLAY
}

windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s\n' "${path//\//\\}"
}
