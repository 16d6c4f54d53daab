# Installing Trivolo as a desktop program (cmake --install) and packaging it
# as a Debian package (cpack -G DEB). Included from the top CMakeLists.txt.

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(TRIVOLO_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(TRIVOLO_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging)

configure_file(${TRIVOLO_PACKAGING_DIR}/${TRIVOLO_APP_ID}.desktop.in
               ${TRIVOLO_GENERATED_DIR}/${TRIVOLO_APP_ID}.desktop @ONLY)
configure_file(${TRIVOLO_PACKAGING_DIR}/${TRIVOLO_APP_ID}.metainfo.xml.in
               ${TRIVOLO_GENERATED_DIR}/${TRIVOLO_APP_ID}.metainfo.xml @ONLY)

# The icon's PNG sizes, made from the SVG.
find_program(TRIVOLO_RSVG_CONVERT rsvg-convert)
if(NOT TRIVOLO_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) makes the icon's PNG sizes; run tools/setup.")
endif()
find_program(TRIVOLO_GZIP gzip REQUIRED)
set(TRIVOLO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(TRIVOLO_ICON_SVG ${TRIVOLO_PACKAGING_DIR}/${TRIVOLO_APP_ID}.svg)
set(TRIVOLO_MADE_FILES)
foreach(size IN LISTS TRIVOLO_ICON_SIZES)
    set(png ${TRIVOLO_GENERATED_DIR}/icons/${size}x${size}/${TRIVOLO_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TRIVOLO_GENERATED_DIR}/icons/${size}x${size}
        COMMAND ${TRIVOLO_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${TRIVOLO_ICON_SVG}
        DEPENDS ${TRIVOLO_ICON_SVG}
        VERBATIM)
    list(APPEND TRIVOLO_MADE_FILES ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The man page and the package's change log, compressed as Debian wants them
# (-n: no name or time stamp, so the same source gives the same bytes).
foreach(pair "trivolo.1;trivolo.1.gz" "changelog;changelog.gz")
    list(GET pair 0 source)
    list(GET pair 1 target)
    add_custom_command(OUTPUT ${TRIVOLO_GENERATED_DIR}/${target}
        COMMAND ${TRIVOLO_GZIP} -9nc ${TRIVOLO_PACKAGING_DIR}/${source} > ${TRIVOLO_GENERATED_DIR}/${target}
        DEPENDS ${TRIVOLO_PACKAGING_DIR}/${source}
        VERBATIM)
    list(APPEND TRIVOLO_MADE_FILES ${TRIVOLO_GENERATED_DIR}/${target})
endforeach()
add_custom_target(trivolo_install_files ALL DEPENDS ${TRIVOLO_MADE_FILES})

install(TARGETS trivolo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound module, which the program opens from here, relative to its own
# folder, when the first cue is to play.
install(TARGETS trivolo_sound LIBRARY DESTINATION ${TRIVOLO_MODULE_INSTALL_DIR})
# The print module beside it, opened at the first Print.
install(TARGETS trivolo_print LIBRARY DESTINATION ${TRIVOLO_MODULE_INSTALL_DIR})
# The sample bank, the cue files, the readme and the catalogue: the data
# folder the installed program finds from its own folder. The readme and the
# catalogue are opened from the Help menu, so they are data, not
# documentation that a system may leave out.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/samples/quizqst.txt
              ${CMAKE_CURRENT_SOURCE_DIR}/data/trivolo.txt
              ${CMAKE_CURRENT_SOURCE_DIR}/data/catalog.txt
        DESTINATION ${TRIVOLO_INSTALL_DATADIR})
# The results server's schema, for the database's administrator to review and
# apply with psql (README: Results in a database server).
install(FILES ${TRIVOLO_SCHEMA_SQL} DESTINATION ${TRIVOLO_INSTALL_DATADIR}/sql)
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/samples/ DESTINATION ${TRIVOLO_INSTALL_DATADIR}
        FILES_MATCHING PATTERN "*.wav")
install(FILES ${TRIVOLO_GENERATED_DIR}/${TRIVOLO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TRIVOLO_GENERATED_DIR}/${TRIVOLO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The GIFT and Aiken file types, which the desktop entry opens in the editor;
# shared-mime-info's trigger adds them to the desktop's database.
install(FILES ${TRIVOLO_PACKAGING_DIR}/${TRIVOLO_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${TRIVOLO_APP_ID}.xml)
install(FILES ${TRIVOLO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TRIVOLO_GENERATED_DIR}/trivolo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TRIVOLO_PACKAGING_DIR}/copyright ${TRIVOLO_GENERATED_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/trivolo)

# cpack -G DEB: a package for /usr whose dependencies come from the shared
# libraries the program links (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME trivolo)
set(CPACK_PACKAGE_VENDOR "The Trivolo developers")
set(CPACK_PACKAGE_CONTACT "The Trivolo developers <trivolo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop quiz program with question banks in plain text")
set(CPACK_PACKAGE_DESCRIPTION
    "Trivolo asks questions drawn at random from a plain-text question bank,\n"
    "with a countdown per question, weighted scoring, sound cues and a verdict,\n"
    "and adds every finished quiz to a comma-separated results log.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Help menu and the settings dialog open text files through xdg-open when
# it is there (else a text editor found on PATH). Qt's own translations give
# its standard dialogs and buttons in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://trivolo.example.org/")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/package)
include(CPack)
