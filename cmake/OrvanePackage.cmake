# The Debian package: `cpack -G DEB` in a build folder after the build. Its dependencies are
# found by dpkg-shlibdeps from the libraries the programs link, plus what Qt loads at run time.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "Orvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "free-form 3D modeller for jewellery design")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Orvane builds jewellery from B-spline curves and surfaces, Boolean bodies,\n"
    "extruded blocks and cut gem stones, shows it in four viewports as wireframe,\n"
    "shading or rendering, and writes STL, DXF, IGES, RIB, SLC slices and G-code.\n"
    "The package includes the headless command-line tool orvane-cli.")
set(CPACK_PACKAGE_CONTACT "Orvane developers <devel@orvane.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugin at run time, so no linked library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The Chinese texts need a CJK font; Qt's own dialogs follow the language with its translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")

include(CPack)
