# What `cmake --install` puts where (GNUInstallDirs), and the Debian package.
#
#   bin/                 orvik, orvik-chart
#   share/orvik/         the shipped database and the reading files, read-only:
#                        each user's own database is made from the shipped one
#                        in their data folder at the first start
#   share/applications/  orvik.desktop
#   share/icons/hicolor/scalable/apps/orvik.svg
#   share/metainfo/      the AppStream description
#   share/doc/orvik/     the README, the licence, and the place data's source and licence

set(ORVIK_APPSTREAM_ID org.orvik.orvik)
set(ORVIK_RELEASE_DATE 2025-01-01)

install(TARGETS orvik orvik-chart RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ORVIK_RUNTIME_DATA}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/orvik
  PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
install(FILES data/desktop/orvik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/desktop/orvik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(data/desktop/${ORVIK_APPSTREAM_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/generated/${ORVIK_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/${ORVIK_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvik)
install(FILES data/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvik RENAME data.md)

# The Debian package: `cpack --config <build>/CPackConfig.cmake -G DEB`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvik)
set(CPACK_PACKAGE_VENDOR "Orvik")
set(CPACK_PACKAGE_CONTACT "Orvik maintainers <maintainers@users.noreply.c-seed-7c5bdd04.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cast and read horoscopes by the Vedic and KP methods")
set(CPACK_PACKAGE_DESCRIPTION
  "Orvik is a desktop program for astrologers who cast and read horoscopes by the Vedic and the KP\n\
(Krishnamurti Paddhati) methods: chart pictures, star and sub lords, significators, ruling planets,\n\
Vimshottari dasha, divisional charts, Ashtakavarga and the marriage match, in English and Hindi.\n\
Each user's charts live in their own database in their data folder.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY orvik)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link, the Qt SQLite driver they load, the
# fonts for Devanagari and the zodiac glyphs, and the time-zone database.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6, libstdc++6 (>= 12), libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), \
libqt6sql6 (>= 6.4), libqt6sql6-sqlite (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6network6 (>= 6.4), \
libsodium23, libswe2.0, swe-basic-data, fonts-lohit-deva | fonts-noto-core, fonts-dejavu-core, tzdata")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins")
include(CPack)
