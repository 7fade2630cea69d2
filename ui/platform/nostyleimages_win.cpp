// Qt Widgets' images for its common and macOS styles (file dialogs, dock widgets, MDI title
// bars, tool bar extensions, media buttons) are left out of the Windows programs, about 360 KB
// (ui/CMakeLists.txt): the Windows style draws with the system's theme and takes its icons
// from the system, and the window uses none of those widgets. QApplication registers the
// images by this function, which then has nothing to register.
int qInitResources_qstyle()
{
    return 1;
}
