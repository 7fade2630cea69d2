# Sourced by the tests that run Basic modules in LibreOffice, headless: a throwaway profile
# whose Basic libraries hold the modules, and one LibreOffice start that runs the driver.
# The sourcing script sets work (its own temporary folder) and soffice, and calls end_office
# when it ends.

# Each LibreOffice start runs in a process group of its own (timeout makes one), which is
# ended when the start takes too long and when the script ends: soffice.bin and whatever it
# started, and no other LibreOffice.
office_group=
end_office() {
    if [ -n "$office_group" ] && kill -0 -- "-$office_group" 2>/dev/null; then
        kill -KILL -- "-$office_group" 2>/dev/null || true
    fi
    office_group=
}

# Runs LibreOffice headless on the profile with the given arguments, ended after $1 seconds.
office() {
    local limit=$1 status=0
    shift
    timeout --kill-after=5 "$limit" "$soffice" --headless --norestore --nologo \
        "-env:UserInstallation=file://$work/profile" "$@" >>"$work/office.log" 2>&1 &
    office_group=$!
    wait "$office_group" || status=$?
    end_office
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "LibreOffice did not end within $limit seconds and was stopped"
        office_log
        return 1
    fi
    return 0
}

# What LibreOffice printed, but for its note that it found no Java.
office_log() {
    grep -v javaldx "$work/office.log" || true
}

# A module as a Basic library element: the code as XML text.
xba() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n'
    printf '<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">\n'
    printf '<script:module xmlns:script="http://openoffice.org/2000/script" script:name="%s" script:language="StarBasic">' "$1"
    tr -d '\r' | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'
    printf '</script:module>\n'
}

# run_modules MODULE_DIR CLASS_DIR LIMIT: the profile as LibreOffice makes it at its first
# start, its Basic libraries then replaced: Standard holds MODULE_DIR/Driver.bas, Checks every
# other MODULE_DIR/*.bas and each CLASS_DIR/*.cls as a VBA class module; then one start runs
# Standard.Driver.Main, ended after LIMIT seconds. Basic in the profile's own libraries runs
# whatever the macro security level. A module that does not compile in the library of the
# running macro opens the Basic IDE and keeps LibreOffice running; one in another library fails
# only the call: so the driver is kept small and the rest goes into Checks.
run_modules() {
    local modules=$1 classes=$2 limit=$3
    local head='<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE library:library PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "library.dtd">'
    office 60 --terminate_after_init || return 1
    local basic=$work/profile/user/basic
    if [ ! -d "$basic/Standard" ]; then
        echo "LibreOffice made no profile in $work/profile"
        return 1
    fi
    mkdir -p "$basic/Checks"
    cat >"$basic/script.xlc" <<'XLC'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE library:libraries PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "libraries.dtd">
<library:libraries xmlns:library="http://openoffice.org/2000/library" xmlns:xlink="http://www.w3.org/1999/xlink">
 <library:library library:name="Standard" library:link="false"/>
 <library:library library:name="Checks" xlink:href="$(USER)/basic/Checks/script.xlb/" xlink:type="simple" library:link="false"/>
</library:libraries>
XLC
    {
        echo "$head"
        echo '<library:library xmlns:library="http://openoffice.org/2000/library" library:name="Standard" library:readonly="false" library:passwordprotected="false">'
        echo ' <library:element library:name="Driver"/>'
        echo '</library:library>'
    } >"$basic/Standard/script.xlb"
    xba Driver <"$modules/Driver.bas" >"$basic/Standard/Driver.xba"
    local file name
    {
        echo "$head"
        echo '<library:library xmlns:library="http://openoffice.org/2000/library" library:name="Checks" library:readonly="false" library:passwordprotected="false">'
        for file in "$modules"/*.bas; do
            name=$(basename "$file" .bas)
            [ "$name" = Driver ] && continue
            echo " <library:element library:name=\"$name\"/>"
            xba "$name" <"$file" >"$basic/Checks/$name.xba"
        done
        for file in "$classes"/*.cls; do
            name=$(basename "$file" .cls)
            echo " <library:element library:name=\"$name\"/>"
            # VBA's class modules are Basic modules with VBA support that are classes.
            { printf 'Option VBASupport 1\r\nOption ClassModule\r\nOption Explicit\r\n'; cat "$file"; } |
                xba "$name" >"$basic/Checks/$name.xba"
        done
        echo '</library:library>'
    } >"$basic/Checks/script.xlb"
    office "$limit" 'macro:///Standard.Driver.Main'
}
