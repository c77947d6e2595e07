# The release archive: the program, its readme and, on Linux, its icon, to be
# unpacked straight into the graphics application's folder. Only the program
# keeps a plain name: the others are named for it, so that they cannot
# overwrite the application's own README.txt or icon.
install(TARGETS Setup RUNTIME DESTINATION .)
configure_file(${PROJECT_SOURCE_DIR}/packaging/QX-Setup-README.txt.in ${PROJECT_BINARY_DIR}/QX-Setup-README.txt @ONLY
               NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/QX-Setup-README.txt DESTINATION .)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(QX_PACKAGE_SYSTEM win32)
else()
    set(CPACK_GENERATOR TGZ)
    set(QX_PACKAGE_SYSTEM linux-${CMAKE_SYSTEM_PROCESSOR})
    install(FILES ${PROJECT_SOURCE_DIR}/ui/icon/Setup.png DESTINATION . RENAME QX-Setup.png)
endif()

set(CPACK_PACKAGE_NAME "QX-Setup")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "QX-Setup-${PROJECT_VERSION}-${QX_PACKAGE_SYSTEM}")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
include(CPack)
