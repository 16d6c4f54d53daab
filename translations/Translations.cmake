# The program's translations, made and compiled with Qt's own tools.
#
# `cmake --build --preset test --target update_translations` runs lupdate
# over the program's sources: it brings every translatable text into each
# language's .ts file (a new text comes in unfinished), and the English
# plural forms of the texts with a count into trivolo_en.ts. lrelease turns
# the finished translations of the .ts files (an unfinished one, perhaps
# lupdate's guess from a like text, shows in English) into .qm files in the translations folder beside the program,
# which the install puts under share/trivolo/translations; the English plural
# forms are also built into the core, so that the program's English never
# depends on a file being found.
set(TRIVOLO_LANGUAGES de fr es it pt_BR)
set(TRIVOLO_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/translations)
set(TRIVOLO_TS_FILES)
foreach(language IN LISTS TRIVOLO_LANGUAGES)
    list(APPEND TRIVOLO_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/trivolo_${language}.ts)
endforeach()
set(TRIVOLO_ENGLISH_TS ${CMAKE_CURRENT_SOURCE_DIR}/translations/trivolo_en.ts)

file(GLOB_RECURSE TRIVOLO_TRANSLATED_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/core/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/core/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/sound/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sound/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/print/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/print/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/app/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/*.h)
set(TRIVOLO_TRANSLATED_INCLUDES ${CMAKE_CURRENT_SOURCE_DIR}/core ${CMAKE_CURRENT_SOURCE_DIR}/gui
    ${CMAKE_CURRENT_SOURCE_DIR}/sound ${CMAKE_CURRENT_SOURCE_DIR}/print ${CMAKE_CURRENT_SOURCE_DIR}/app)
qt_add_lupdate(trivolo_languages TS_FILES ${TRIVOLO_TS_FILES}
    SOURCES ${TRIVOLO_TRANSLATED_SOURCES} INCLUDE_DIRECTORIES ${TRIVOLO_TRANSLATED_INCLUDES}
    OPTIONS -no-obsolete -locations none)
qt_add_lupdate(trivolo_english_plurals TS_FILES ${TRIVOLO_ENGLISH_TS}
    SOURCES ${TRIVOLO_TRANSLATED_SOURCES} INCLUDE_DIRECTORIES ${TRIVOLO_TRANSLATED_INCLUDES}
    OPTIONS -no-obsolete -locations none -pluralonly)

set_source_files_properties(${TRIVOLO_TS_FILES} ${TRIVOLO_ENGLISH_TS}
    PROPERTIES OUTPUT_LOCATION ${TRIVOLO_TRANSLATIONS_DIR})
qt_add_lrelease(trivolo TS_FILES ${TRIVOLO_TS_FILES} ${TRIVOLO_ENGLISH_TS}
    OPTIONS -silent -nounfinished QM_FILES_OUTPUT_VARIABLE TRIVOLO_QM_FILES)
set(TRIVOLO_ENGLISH_QM ${TRIVOLO_TRANSLATIONS_DIR}/trivolo_en.qm)
qt_add_resources(trivolo_core english_plurals PREFIX /translations BASE ${TRIVOLO_TRANSLATIONS_DIR}
    FILES ${TRIVOLO_ENGLISH_QM})
add_dependencies(trivolo_core trivolo_lrelease)

# The English plural forms are built into the core: not installed.
set(TRIVOLO_INSTALLED_QM_FILES ${TRIVOLO_QM_FILES})
list(REMOVE_ITEM TRIVOLO_INSTALLED_QM_FILES ${TRIVOLO_ENGLISH_QM})
install(FILES ${TRIVOLO_INSTALLED_QM_FILES} DESTINATION ${TRIVOLO_INSTALL_DATADIR}/translations)
