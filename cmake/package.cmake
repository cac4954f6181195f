# The Debian package that scripts/package.sh builds with CPack: what "cmake --install" puts
# under /usr, stripped, depending on the packages of the shared libraries the programs use
# (dpkg-shlibdeps finds them) and recommending Python for the demo-board writer. Nothing is
# installed outside /usr and nothing is a conffile, so "dpkg -r" leaves no file behind.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivota)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Kivota sysop <sysop@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "news-bulletin door for BBS callers, with its manager, editor and setup")
set(CPACK_PACKAGE_DESCRIPTION
    "KIVOTA shows a BBS caller the sysop's news bulletins and rebuilds the QWK news files;\nMORVEK manages the bulletins (also from scripts), Tessun edits their text and VELARIN\nwrites the door's configuration.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS python3)
include(CPack)
