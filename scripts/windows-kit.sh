# Sourced by every script that needs the Qt kit for Windows: where it is, and whether a folder
# is one. The kit is wherever PROPWRIGHT_QT_MINGW points, else in the user's cache; both are
# exported so that CMake and the scripts a script runs see the same place.
qt_mingw_version=6.4.2
export PROPWRIGHT_QT_MINGW=${PROPWRIGHT_QT_MINGW:-$HOME/.cache/propwright/qt6-mingw-$qt_mingw_version}

# The attribution files of the Qt source the kit was built from (qt_attribution.json and the
# licence texts they name), from which the build writes the Windows programs' notices. A kit
# made by scripts/setup-windows.sh carries them; for an older kit, which may be read-only, the
# set-up script keeps them in the user's cache.
if [ -d "$PROPWRIGHT_QT_MINGW/attributions" ]; then
    export PROPWRIGHT_QT_ATTRIBUTIONS=${PROPWRIGHT_QT_ATTRIBUTIONS:-$PROPWRIGHT_QT_MINGW/attributions}
else
    export PROPWRIGHT_QT_ATTRIBUTIONS=${PROPWRIGHT_QT_ATTRIBUTIONS:-$HOME/.cache/propwright/qt-attributions-$qt_mingw_version}
fi

# is_qt_kit DIR: DIR holds a Qt installation that CMake can find.
is_qt_kit() {
    [ -f "$1/lib/cmake/Qt6/Qt6Config.cmake" ]
}
